#include "app/NetworkMatch.h"

#include "app/Application.h"
#include "app/MatchMenu.h"
#include "app/NetworkScreen.h"
#include "app/OptionsScreen.h"
#include "app/NetworkTexts.h"
#include "app/Rematch.h"
#include "app/StartScreens.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "net/NetworkPlay.h"
#include "rules/Referee.h"

#include <OgreLogManager.h>

namespace
{
// The menu of Escape, or the options opened from it, over a match that
// ends or begins anew.
void takeDownThePause()
{
    if (!GamePhase::isMatchPaused(gamePhase))
        return;
    if (app.mMenu)
        app.mMenu->hide();
    if (app.mOptionsScreen)
        app.mOptionsScreen->hide();
}
} // namespace

bool NetworkMatch::service()
{
    if (!app.mNetwork)
        return false;
    const bool came = app.mNetwork->service();
    if (gamePhase == GamePhase::kNetworkScreen)
        NetworkScreen::follow();
    else if (app.mRendering && app.mRendering->isSceneBuilt())
        followMatch();
    return came;
}

void NetworkMatch::followMatch()
{
    NetworkPlay& play = *app.mNetwork;
    if (play.state() == NetworkPlay::State::kEnded)
    {
        backToStartScreens();
        return;
    }
    if (play.rematchAgreed())
    {
        takeDownThePause();
        Rematch::start();
        app.mReferee->mGoalsToWin = play.goalsToWin();
        return;
    }
    if (gamePhase == GamePhase::kCeremony)
        showRematchKeyLine();
}

void NetworkMatch::showRematchKeyLine()
{
    if (!app.mHud)
        return;
    const NetworkPlay& play = *app.mNetwork;
    // Written again only when a wish came.
    static int shown = -1;
    const int wishes = int(play.localWantsRematch()) * 2 + int(play.peerWantsRematch());
    if (app.mHud->isKeyLineVisible() && wishes == shown)
        return;
    shown = wishes;
    if (play.localWantsRematch())
        app.mHud->showKeyLine(NetworkTexts::of(NetworkTexts::kRematchWaiting, app.mLanguage));
    else if (play.peerWantsRematch())
        app.mHud->showKeyLine(NetworkTexts::of(NetworkTexts::kRematchAsked, app.mLanguage));
}

void NetworkMatch::start()
{
    NetworkPlay& play = *app.mNetwork;
    StartScreens::startNetworkMatch();
    app.mSeats->seat(play.remoteSide(), play.remoteController());
    app.mSeats->newMatch();
    app.mReferee->mGoalsToWin = play.goalsToWin();
    Ogre::LogManager::getSingleton().logMessage(
        "Network: the match begins; this computer plays " + play.localSide() + ", first to " +
        std::to_string(play.goalsToWin()));
}

void NetworkMatch::askForRematch()
{
    if (!app.mNetwork)
        return;
    app.mNetwork->wantRematch();
    if (gamePhase == GamePhase::kCeremony)
        showRematchKeyLine();
}

void NetworkMatch::endNetworkPlay()
{
    NetworkPlay* play = app.mNetwork;
    if (!play)
        return;
    if (app.mSeats && app.mSeats->controllerOf(play->remoteSide()) == play->remoteController())
        app.mSeats->seat(play->remoteSide(), nullptr);
    play->leave();
    app.mNetwork = nullptr;
    delete play;
}

// The other computer is gone: the match is cleared, and the network screen
// over the players screen says why.
void NetworkMatch::backToStartScreens()
{
    const std::vector<std::string> why =
        NetworkTexts::ended(*app.mNetwork, "", app.mNetwork->port(), app.mLanguage);
    endNetworkPlay();
    takeDownThePause();
    Rematch::clearLastMatch();
    Rematch::resetMatchState();
    if (app.mHud)
        app.mHud->hideMatchOverlays();
    StartScreens::showPlayersAgain();
    NetworkScreen::openWith(why);
}
