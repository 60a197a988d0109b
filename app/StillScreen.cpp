#include "app/StillScreen.h"

#include "app/Application.h"
#include "app/NetworkMatch.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "motion/MotionDriver.h"
#include "net/NetworkPlay.h"
#include "platform/GameWindow.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{
// How often a resting screen listens to the other computer.
constexpr int kNetworkListenMs = 20;
// The phases whose screen does not change without input. Every other phase
// is drawn every frame.
const int kRestingPhases[] = {
    GamePhase::kLanguageScreen,     // the language screen
    GamePhase::kPlayersScreen,      // who plays
    GamePhase::kInstructionsScreen, // the instructions
    GamePhase::kChooseFigure,       // the scene waiting for a figure (or the ball) to be picked
    GamePhase::kKeeperQuestion,     // the goalkeeper's question
    GamePhase::kMatchMenu,          // the menu of Escape: the match stands still under it
    GamePhase::kOptionsScreen,      // the options
    GamePhase::kNetworkScreen,      // hosting or joining (the network is listened to meanwhile)
};
// While the other computer is to move, its aim and its goalkeeper's slide
// change the screen only when they come over the network too.
const int kRestingWhileTheOtherComputerActs[] = {GamePhase::kAim, GamePhase::kPlaceKeeper};

bool isOneOf(int phase, const int* first, const int* last)
{
    return std::find(first, last, phase) != last;
}

// The match waits for the other computer: its move, or its word on the
// last shot. The screen changes only when something comes from it.
bool waitsForTheOtherComputer()
{
    NetworkPlay* play = app.mNetwork;
    if (!play || !app.mSeats)
        return false;
    if (play->holdsTheMatch())
        return true;
    const std::string side = Seats::sideToAct(Match::shown());
    return !side.empty() && app.mSeats->controllerOf(side) == play->remoteController();
}
} // namespace

bool StillScreen::phaseMayRest(int phase)
{
    return isOneOf(phase, std::begin(kRestingPhases), std::end(kRestingPhases));
}

bool StillScreen::isStill()
{
    const bool otherComputer = waitsForTheOtherComputer();
    const bool restingPhase =
        phaseMayRest(gamePhase) ||
        (otherComputer && isOneOf(gamePhase, std::begin(kRestingWhileTheOtherComputerActs),
                                  std::end(kRestingWhileTheOtherComputerActs)));
    if (!restingPhase)
        return false;
    // Under the menu nothing of the match moves, whoever's move it stopped.
    const bool paused = GamePhase::isMatchPaused(gamePhase);
    if (!paused && !otherComputer && app.mSeats && !app.mSeats->localPlayerMayAct())
        return false;
    if (!paused && app.mMotion && !app.mMotion->mMoving.empty())
        return false;
    // The window is on its way back from full screen.
    if (GameWindow::isSettling())
        return false;
    return !app.debugViewNeedsEveryFrame();
}

void StillScreen::restAfterFrame()
{
    if (!isStill())
    {
        mStillFrames = 0;
        return;
    }
    if (++mStillFrames <= kFramesBeforeRest)
        return;
    while (isStill())
    {
        // Over the network the other computer is listened to while resting.
        const int wait = app.mRendering->mTicker.msUntilNextTick();
        if (GameWindow::waitForEvent(app.mNetwork ? std::min(wait, kNetworkListenMs) : wait))
            break;
        if (NetworkMatch::service())
            break;
        const int phase = gamePhase;
        const std::uint64_t taken = app.mNetwork ? app.mNetwork->decisionsTaken() : 0;
        app.mRendering->runDueTicks();
        // A tick that took the other computer's pick, aim or slide changed
        // the screen.
        if (gamePhase != phase || (app.mNetwork && app.mNetwork->decisionsTaken() != taken))
            break;
    }
    mStillFrames = 0;
}
