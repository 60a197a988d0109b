#include "input/Questions.h"

#include "app/Application.h"
#include "app/CameraPlacement.h"
#include "hud/Hud.h"
#include "input/Mouse.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <CEGUI/CEGUI.h>
#include <Overlay/OgreOverlay.h>

namespace
{
const Ogre::Vector3 kSideView(30000, 15000, 1);
bool gQuestionOpen = false;
}

namespace
{
// Who answers the question: the player here unless the side asked is
// seated with the computer or the other computer.
Seats::Who whoAnswers()
{
    return app.mSeats ? app.mSeats->whoPlays(Questions::askedSide()) : Seats::Who::kYou;
}
} // namespace

std::string Questions::askedSide()
{
    if (!app.mReferee)
        return "";
    return gamePhase == GamePhase::kKeeperQuestion ? app.mReferee->getAttackingTeam()
                                                   : app.mReferee->getDefendingTeam();
}

std::string Questions::decidingLine()
{
    return app.mMessages ? app.mMessages->decidingText(whoAnswers(), app.mLanguage) : "";
}

void Questions::showButtons()
{
    gQuestionOpen = true;
    if (!app.mYesButton || !app.mNoButton)
        return;
    const bool answeredHere = whoAnswers() == Seats::Who::kYou;
    app.mYesButton->setText(app.mLanguage == "ENG" ? "Yes" : "Si");
    app.mYesButton->setVisible(answeredHere);
    app.mNoButton->setVisible(answeredHere);
}

void Questions::hideButtons()
{
    gQuestionOpen = false;
    if (!app.mYesButton || !app.mNoButton)
        return;
    app.mYesButton->setVisible(false);
    app.mNoButton->setVisible(false);
}

bool Questions::isOpen()
{
    return gQuestionOpen;
}

void Questions::answer(bool yes)
{
    if (!gQuestionOpen)
        return;
    // The goalkeeper question is the attacking side's, the defensive one
    // the defending side's.
    const std::string side = Seats::sideToAct();
    hideButtons();
    if (gamePhase == GamePhase::kKeeperQuestion)
        yes ? goalkeeperShoots() : goalkeeperIsPlaced();
    else
        yes ? defendersMove() : attackersPlayOn();
    Decision answered;
    answered.kind = Decision::Kind::kAnswer;
    answered.yes = yes;
    Decisions::taken(answered, side);
}

bool Questions::answerKey(char ch)
{
    if (!gQuestionOpen || (ch != 'y' && ch != 'n'))
        return false;
    answer(ch == 'y');
    return true;
}

void Questions::goalkeeperShoots()
{
    keeperDefends = false;
    if (app.mHud)
        app.mHud->hideReferee();
    if (app.mSelection->getBody())
        app.mMouse->prepareShot(app.mSelection);
}

void Questions::goalkeeperIsPlaced()
{
    keeperDefends = true;
    // A goalkeeper that a shot carried out of its area starts its
    // placement on the area's nearest edge.
    if (MovingBody* keeper = app.mSelection->getBody())
        keeper->getNode()->setPosition(
            Mouse::insideGoalkeeperArea(keeper->getNode()->getPosition(), app.mSelection->isAway()));
    if (app.mHud)
        app.mHud->showRefereeMessage(app.mMessages->keeperPlacementText(app.mLanguage))->show();
    gamePhase = GamePhase::kPlaceKeeper;
}

void Questions::defendersMove()
{
    const std::string defenders = app.mReferee->getDefendingTeam();
    if (app.mHud)
        app.mHud->showRefereeMessage(app.mMessages->chooseDefenderText(defenders, app.mLanguage))
            ->show();
    app.mReferee->swapTurn();
    defensiveMove = true;
    app.mReferee->setContact(false);
    cameraHome = kSideView;
    gamePhase = GamePhase::kCameraToSide;
    app.mSyncMovement->begin(getCameraPosition(app.mCamera), cameraHome);
}

void Questions::attackersPlayOn()
{
    const std::string attackers = app.mReferee->getAttackingTeam();
    if (app.mHud)
        app.mHud->showRefereeMessage(app.mMessages->attackTurnText(attackers, app.mLanguage))
            ->show();
}
