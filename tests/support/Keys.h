#pragma once

// The key codes the game acts on, in the classic scan-code numbering that
// the input layer delivers.
namespace keys
{
constexpr int ESCAPE = 1;
constexpr int RETURN = 28;
constexpr int LCONTROL = 29;
constexpr int SPACE = 57;
constexpr int F1 = 59;
constexpr int F2 = 60;
constexpr int F3 = 61;
constexpr int F4 = 62;
constexpr int F5 = 63;
constexpr int Y = 21;
constexpr int N = 49;
constexpr int A = 30;
constexpr int UP = 200;
constexpr int LEFT = 203;
constexpr int RIGHT = 205;
constexpr int DOWN = 208;
} // namespace keys
