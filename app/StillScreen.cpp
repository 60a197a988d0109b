#include "app/StillScreen.h"

#include "app/Application.h"
#include "app/NetworkMatch.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "motion/MotionDriver.h"
#include "platform/GameWindow.h"

#include <algorithm>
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
} // namespace

bool StillScreen::phaseMayRest(int phase)
{
    return std::find(std::begin(kRestingPhases), std::end(kRestingPhases), phase) !=
           std::end(kRestingPhases);
}

bool StillScreen::isStill()
{
    if (!phaseMayRest(gamePhase))
        return false;
    // Under the menu nothing of the match moves, whoever's move it stopped.
    const bool paused = GamePhase::isMatchPaused(gamePhase);
    if (!paused && app.mSeats && !app.mSeats->localPlayerMayAct())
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
        app.mRendering->runDueTicks();
        if (gamePhase != phase)
            break;
    }
    mStillFrames = 0;
}
