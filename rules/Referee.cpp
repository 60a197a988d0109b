#include "rules/Referee.h"

#include "app/Application.h"
#include "app/CameraPlacement.h"
#include "hud/Hud.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"

#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>

#include <utility>

namespace
{
// Where the overview camera watches from between turns.
const Ogre::Vector3 kSideView(30000, 15000, 1);

// The restart spots, pitch-local. A goal line is taken as crossed from
// |z| >= 44, a throw-in is placed only for an out within |z| <= 44.
constexpr float kRestartLine = 44.0f;
constexpr float kThrowInX = 41.8f;
constexpr float kCornerZ = 44.8f;
constexpr float kCornerX = 41.8f;
constexpr float kGoalKickZ = 37.8f;
constexpr float kGoalKickX = 9.8f;

const char* const kOpenGL = "OpenGL";
const char* const kDirectX = "Direct-X";

float sideOf(float x, float distance)
{
    return x > 0 ? distance : -distance;
}
} // namespace

Referee::Referee()
    : mScoreDirectX(0), mScoreOpenGL(0), mEventWhistled(false), mKeepCount(0),
      mAttackingTeam("OpenGL"), mDefendingTeam("Direct-X"), mLastTouch(""), mFirstTouch(""),
      mSideOut(false), mGoalLineOut(false), mFoul(false), mContact(false), mGoalState(0),
      mOutPosition(Ogre::Vector3::ZERO)
{
}

int Referee::getGoalState() const
{
    return mGoalState;
}

void Referee::setGoalState(int state)
{
    mGoalState = state;
}

std::string Referee::getAttackingTeam() const
{
    return mAttackingTeam;
}

std::string Referee::getDefendingTeam() const
{
    return mDefendingTeam;
}

void Referee::swapTurn()
{
    std::swap(mAttackingTeam, mDefendingTeam);
}

Ogre::Vector3 Referee::ballPosition()
{
    if (!app.mRendering || !app.mRendering->mBall)
        return Ogre::Vector3::ZERO;
    return app.mRendering->mBall->getNode()->getPosition();
}

void Referee::markSideOut()
{
    if (mGoalLineOut)
        return;
    mSideOut = true;
    mOutPosition = ballPosition();
}

void Referee::markGoalLineOut()
{
    if (mSideOut)
        return;
    mGoalLineOut = true;
    mOutPosition = ballPosition();
}

bool Referee::isFoul() const
{
    return mFoul;
}

void Referee::checkFoul()
{
    if (mFirstTouch != mAttackingTeam || mFirstTouch.empty())
        mFoul = true;
}

void Referee::noteBallTouch(const std::string& team)
{
    if (mFirstTouch.empty())
        mFirstTouch = team;
    mLastTouch = team;
}

void Referee::setContact(bool contact)
{
    mContact = contact;
}

bool Referee::hasContact() const
{
    return mContact;
}

void Referee::resetForKickOff()
{
    mLastTouch = "";
    mFirstTouch = "";
    mSideOut = false;
    mGoalLineOut = false;
    mFoul = false;
    mContact = false;
    mEventWhistled = false;
    mOutPosition = Ogre::Vector3::ZERO;
    mGoalState = 0;
    mKeepCount = 0;
    mReason = RuleMessages::Reason::None;
    mReasonTeam = "";
}

void Referee::placeBall(const Ogre::Vector3& at)
{
    MovingBody* ball = app.mRendering->mBall;
    ball->getNode()->setPosition(at);
    ball->setPositionOnly(at);
    // The restart spot is where the ball starts from now on.
    ball->restoreOrCommit(false);
}

void Referee::noteRestartTouch()
{
    noteBallTouch(mAttackingTeam);
}

Ogre::Overlay* Referee::show(const std::string& text, const std::string& reasonLine)
{
    mAnnouncedText = text;
    mAnnouncedReason = reasonLine;
    return app.mHud ? app.mHud->showRefereeMessage(text, reasonLine) : nullptr;
}

Ogre::Overlay* Referee::announce(const std::string& text)
{
    return show(text, "");
}

Ogre::Overlay* Referee::announce(const std::string& text, RuleMessages::Reason reason,
                                 const std::string& reasonTeam)
{
    giveReason(reason, reasonTeam);
    return show(text, app.mMessages->reasonText(mReason, mReasonTeam, app.mLanguage));
}

std::string Referee::goalScorers() const
{
    return mConcededBy == kOpenGL ? kDirectX : kOpenGL;
}

std::string Referee::ownGoalBy() const
{
    const std::string& lastTouch = mLastTouch.empty() ? mAttackingTeam : mLastTouch;
    return lastTouch == mConcededBy ? mConcededBy : "";
}

void Referee::announceGoal()
{
    const std::string reasonLine =
        app.mMessages ? app.mMessages->goalReasonText(goalScorers(), ownGoalBy(), app.mLanguage)
                      : "";
    if (Ogre::Overlay* box = show(RuleMessages::kGoalText, reasonLine))
        box->show();
}

int Referee::shotsLeft() const
{
    return kShotsPerTurn - mKeepCount;
}

void Referee::giveReason(RuleMessages::Reason reason, const std::string& team)
{
    mReason = reason;
    mReasonTeam = team;
}

void Referee::whistle()
{
    if (app.mSound)
        app.mSound->playKickOff();
}

void Referee::sendCameraHome()
{
    cameraHome = kSideView;
    gamePhase = GamePhase::kCameraToSide;
    const Ogre::Vector3 from = app.mCamera ? getCameraPosition(app.mCamera) : cameraHome;
    app.mSyncMovement->begin(from, cameraHome);
}

void Referee::forgetTouches()
{
    mFirstTouch = "";
    mLastTouch = "";
}

bool Referee::decideAfterShot()
{
    const std::string& language = app.mLanguage;
    RuleMessages& texts = *app.mMessages;
    bool turnChanged = false;
    Decision decision = Decision::None;

    // The event of the shot: the first that happened wins. A goal counts
    // even when the shot ended before the ball could be slowed.
    using Reason = RuleMessages::Reason;
    giveReason(Reason::None, "");
    if (mGoalState != 0)
    {
        kickOffAfterGoal();
        // The side that did not shoot kicks off: as a rule the side that
        // conceded, unless the shot went into the shooters' own goal.
        giveReason(mConcededBy == mDefendingTeam ? Reason::GoalConceded : Reason::GoalKickOff,
                   mDefendingTeam);
        turnChanged = true;
        decision = Decision::TurnSwitch;
    }
    else if (mFoul)
    {
        announce(texts.foulText(mAttackingTeam, language));
        whistle();
        mEventWhistled = true;
        turnChanged = true;
        decision = Decision::Foul;
        giveReason(Reason::FoulBy, mAttackingTeam);
        mLastTouch = mFirstTouch = mDefendingTeam;
    }
    else if (mGoalLineOut)
    {
        const bool corner = placeGoalLineRestart();
        announce(corner ? texts.cornerText(mAttackingTeam, language)
                        : texts.goalKickText(mAttackingTeam, language));
        whistle();
        mEventWhistled = true;
        giveReason(Reason::OutOff, mLastTouch.empty() ? mAttackingTeam : mLastTouch);
        turnChanged = outByAttackers();
        decision = corner ? Decision::Corner : Decision::GoalKick;
    }
    else if (mSideOut)
    {
        announce(texts.outsideText(mAttackingTeam, language));
        whistle();
        mEventWhistled = true;
        giveReason(Reason::OutOff, mLastTouch.empty() ? mAttackingTeam : mLastTouch);
        placeThrowIn();
        turnChanged = outByAttackers();
        decision = Decision::Outside;
    }

    if (decision == Decision::None)
    {
        decision = turnAfterPlay();
        turnChanged = decision == Decision::TurnSwitch;
    }

    if (turnChanged)
    {
        swapTurn();
        mKeepCount = 0;
    }

    announceDecision(decision);
    mSideOut = false;
    mGoalLineOut = false;
    mFoul = false;
    return turnChanged;
}

void Referee::kickOffAfterGoal()
{
    app.mRendering->resetFormation();
    setGoalState(0);
    resetForKickOff();
    if (Ogre::Overlay* box = announce(app.mMessages->attackTurnText(mAttackingTeam, app.mLanguage)))
        box->show();
    setContact(false);
    sendCameraHome();
    if (someSideHasWon())
        matchOver = true;
}

bool Referee::outByAttackers()
{
    if (mLastTouch == mAttackingTeam)
    {
        mLastTouch = mFirstTouch = mDefendingTeam;
        return true;
    }
    // The defenders put it out: the attacking side takes the restart with
    // a fresh count of shots. The restart's flick is its first touch.
    mKeepCount = 0;
    mFirstTouch = mLastTouch = "";
    return false;
}

Referee::Decision Referee::turnAfterPlay()
{
    const bool noTouch = mFirstTouch.empty();
    const bool defendersLast = mLastTouch != mAttackingTeam;
    const bool thirdShot = mKeepCount > 1;
    using Reason = RuleMessages::Reason;
    if (noTouch)
        giveReason(Reason::NoTouch, "");
    else if (defendersLast)
        giveReason(Reason::OpponentsLast, mLastTouch);
    else if (thirdShot)
        giveReason(Reason::ThirdShot, mAttackingTeam);
    mLastTouch = mFirstTouch = "";
    if (noTouch || defendersLast || thirdShot)
        return Decision::TurnSwitch;
    ++mKeepCount;
    return Decision::Question;
}

void Referee::announceDecision(Decision decision)
{
    const std::string& language = app.mLanguage;
    RuleMessages& texts = *app.mMessages;
    Ogre::Overlay* box = nullptr;
    switch (decision)
    {
    case Decision::Foul:
        box = announce(texts.foulText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::Outside:
        box = announce(texts.outsideText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::GoalKick:
        box = announce(texts.goalKickText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::Corner:
        box = announce(texts.cornerText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::TurnSwitch:
        box = announce(texts.turnSwitchText(mAttackingTeam, language), mReason, mReasonTeam);
        break;
    case Decision::Question:
        // Asked of the defenders: a side played elsewhere shows no buttons,
        // and the line under the question says who decides.
        Questions::showButtons();
        box = show(texts.defenceQuestionText(mAttackingTeam, mDefendingTeam, language),
                   Questions::decidingLine());
        break;
    case Decision::None:
        break;
    }
    if (box)
        box->show();
}

void Referee::placeThrowIn()
{
    if (mOutPosition.x == 0 || mOutPosition.z < -kRestartLine || mOutPosition.z > kRestartLine)
        return;
    placeBall(Ogre::Vector3(sideOf(mOutPosition.x, kThrowInX), mOutPosition.y, mOutPosition.z));
    mOutPosition = Ogre::Vector3::ZERO;
}

bool Referee::placeGoalLineRestart()
{
    Ogre::Vector3 p = mOutPosition;
    // At each end the side whose goal it is defends it: a last touch of its
    // own (or, with none, its own attack) gives the other side a corner.
    struct End
    {
        bool reached;
        const char* owner;
        float sign;
    };
    bool corner = false;
    for (const End& end : {End{p.z >= kRestartLine, kDirectX, 1.0f},
                           End{p.z <= -kRestartLine, kOpenGL, -1.0f}})
    {
        if (!end.reached)
            continue;
        corner = mLastTouch == end.owner || (mLastTouch.empty() && mAttackingTeam == end.owner);
        if (corner)
        {
            p.z = end.sign * kCornerZ;
            p.x = sideOf(p.x, kCornerX);
        }
        else
        {
            p.z = end.sign * kGoalKickZ;
            p.x = sideOf(p.x, kGoalKickX);
        }
    }
    placeBall(p);
    mOutPosition = Ogre::Vector3::ZERO;
    return corner;
}
