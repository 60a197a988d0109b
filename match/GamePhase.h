#pragma once

// The values of `gamePhase`: the stage of the match or of the start screens.
namespace GamePhase
{
constexpr int kChooseFigure = 1;     // the attacking side picks a figure
constexpr int kAim = 2;              // the selected figure is turned with the mouse
constexpr int kPower = 3;            // the power marker sweeps
constexpr int kShot = 4;             // a shot is in motion
constexpr int kPlaceKeeper = 6;      // the goalkeeper is slid with the mouse
constexpr int kDefensiveMove = 7;    // a defensive move is in motion
constexpr int kKeeperQuestion = 20;  // shoot with the goalkeeper, or move it?
constexpr int kLanguageScreen = 30;
constexpr int kGoalPause = 90;       // the goal sinks in before the kick-off
constexpr int kInstructionsScreen = 31;
constexpr int kPlayersScreen = 32;   // who plays: two players, or one against the computer
constexpr int kCameraToSide = 95;    // overview camera flies to the side view
constexpr int kCameraTurnToFigure = 97;
constexpr int kCameraToFigure = 98;
constexpr int kCameraToEnd = 99;     // overview camera flies behind the attacking end
constexpr int kCeremony = 100;
constexpr int kMatchMenu = 40;       // the match stands still under the menu of Escape
constexpr int kOptionsScreen = 41;   // the options, from a start screen or the menu
constexpr int kNetworkScreen = 42;   // host or join a match over the network

// The start screens, before any match.
constexpr bool isStartScreen(int phase)
{
    return phase == kLanguageScreen || phase == kPlayersScreen || phase == kInstructionsScreen;
}

// The menu of Escape or the options opened from it: the match waits.
constexpr bool isMatchPaused(int phase)
{
    return phase == kMatchMenu || phase == kOptionsScreen;
}

// Every value the phase may hold.
constexpr int kAll[] = {kChooseFigure,   kAim,           kPower,          kShot,
                        kPlaceKeeper,    kDefensiveMove, kKeeperQuestion, kLanguageScreen,
                        kPlayersScreen,  kInstructionsScreen, kGoalPause, kCameraToSide,
                        kCameraTurnToFigure, kCameraToFigure, kCameraToEnd, kCeremony,
                        kMatchMenu,      kOptionsScreen, kNetworkScreen};
} // namespace GamePhase
