#include "app/Rematch.h"

#include "ai/ComputerPlayer.h"

#include "app/Application.h"
#include "hud/Hud.h"
#include "input/Keyboard.h"
#include "input/Questions.h"
#include "match/AimingRig.h"
#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "sound/SoundManager.h"

#include <Ogre.h>

void Rematch::start()
{
    clearLastMatch();
    resetMatchState();
    app.mRendering->createScene();
    // A side seated by someone else than the start screens stays seated.
    app.mSeats->newMatch();
    app.seatPlayers();
    gamePhase = GamePhase::kChooseFigure;
}

void Rematch::clearLastMatch()
{
    Questions::hideButtons();
    AimingRig::takeDown(Match::shown());
    MotionDriver::emptyTheScene(Match::shown());
    if (app.mHud)
    {
        app.mHud->hideCeremony();
        app.mHud->hideKeyLine();
        app.mHud->hidePanel();
        app.mHud->hideReferee();
        app.mHud->restoreMatchOverlays();
    }
    if (app.mSound)
    {
        app.mSound->releaseChampions();
        app.mSound->releaseAtmosphere();
        app.mSound->releaseEffect();
    }
    // The computer of the last match goes with it; seatPlayers seats a
    // fresh one.
    if (app.mComputer)
    {
        app.mSeats->seat(app.mPlayChoice.computerSide(), nullptr);
        delete app.mComputer;
        app.mComputer = nullptr;
    }
}

void Rematch::resetMatchState()
{
    Match& match = Match::shown();
    *app.mReferee = Referee(match);
    app.mReferee->mGoalsToWin = app.mOptions.goalsToWin();
    *app.mMotion = MotionDriver(match);
    *app.mSyncMovement = SynchronizedMovement(match);
    keeperDefends = true;
    ctrlHeld = false;
    defensiveMove = false;
    matchOver = false;

    // The overview camera back at its home, as the ceremony left it close
    // to the fireworks.
    app.resetOverviewCamera();
}
