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
// A match with the other computer has begun and not yet ended: it is
// followed on every screen, the ceremony's and the menu's too.
bool gMatchOn = false;
// The notice of the side this computer plays is up.
bool gSideNoticeShown = false;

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
    if (gMatchOn)
        followMatch();
    else if (gamePhase == GamePhase::kNetworkScreen)
        NetworkScreen::follow();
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
        showSideNotice();
        return;
    }
    if (gamePhase == GamePhase::kCeremony)
        showRematchKeyLine();
    else if (gSideNoticeShown && play.shotsOfThisMatch() > 0)
        hideSideNotice();
}

// From the kick-off until its shot has come to rest the key line says
// that the match is over the network and which side this computer plays.
void NetworkMatch::showSideNotice()
{
    if (!app.mHud)
        return;
    app.mHud->showKeyLine(NetworkTexts::yourSide(app.mNetwork->localSide(), app.mLanguage));
    gSideNoticeShown = true;
}

void NetworkMatch::hideSideNotice()
{
    gSideNoticeShown = false;
    if (app.mHud)
        app.mHud->hideKeyLine();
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
    gMatchOn = true;
    showSideNotice();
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
    gMatchOn = false;
    gSideNoticeShown = false;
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
