#pragma once

// The key codes the game, the debug listener and the tests use, in the
// classic scan-code numbering that the input layer delivers (KeyEvent,
// InputReader::isKeyDown). The function keys F1 to F5 are consecutive.
namespace KeyCodes
{
constexpr int kEscape = 1;
constexpr int kDigit1 = 2;
constexpr int kBackspace = 14;
constexpr int kTab = 15;
constexpr int kW = 17;
constexpr int kR = 19;
constexpr int kT = 20;
constexpr int kY = 21;
constexpr int kO = 24;
constexpr int kP = 25;
constexpr int kReturn = 28;
constexpr int kLeftControl = 29;
constexpr int kA = 30;
constexpr int kS = 31;
constexpr int kD = 32;
constexpr int kF = 33;
constexpr int kK = 37;
constexpr int kZ = 44;
constexpr int kN = 49;
constexpr int kM = 50;
constexpr int kSpace = 57;
constexpr int kF1 = 59;
constexpr int kF2 = 60;
constexpr int kF3 = 61;
constexpr int kF4 = 62;
constexpr int kF5 = 63;
constexpr int kF11 = 87;
constexpr int kSysRq = 183;
constexpr int kUp = 200;
constexpr int kPageUp = 201;
constexpr int kLeft = 203;
constexpr int kRight = 205;
constexpr int kDown = 208;
constexpr int kPageDown = 209;
} // namespace KeyCodes
