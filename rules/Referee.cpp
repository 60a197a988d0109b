/*
 * Applies the turn rules of the match after each shot. Callbacks record outs, touches, goals and
 * contact through the setters. decideAfterShot then picks one event, in the order goal, foul,
 * goal-line out, side out, and otherwise judges from the touches and the shot count whether the
 * attackers keep the turn. It places the ball for restarts, swaps the attacking and defending team
 * names, counts kept shots, and passes texts to the match view. The rendering, messages, view and
 * camera sync are all reached through mMatch.
 */
#include "rules/Referee.h"

#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/RuleMessages.h"

#include <OgreSceneNode.h>

#include <utility>

namespace
{
// Where the overview camera watches from between turns.
const Ogre::Vector3 kSideView(30000, 15000, 1);

// The restart spots, pitch-local. A goal line is taken as crossed from
// |z| >= 44, a throw-in is placed only for an out within |z| <= 44.
constexpr float kRestartLine = 44.0f;
// The throw-in is placed on the x line at ±41.8, on the side where the ball went out.
constexpr float kThrowInX = 41.8f;
constexpr float kCornerZ = 44.8f;
constexpr float kCornerX = 41.8f;
constexpr float kGoalKickZ = 37.8f;
constexpr float kGoalKickX = 9.8f;

const char* const kOpenGL = "OpenGL";
const char* const kDirectX = "Direct-X";

float sideOf(float x, float distance)
{
    // An x of exactly 0 counts as the negative side.
    return x > 0 ? distance : -distance;
}
} // namespace

Referee::Referee(Match& match)
    : mScoreDirectX(0), mScoreOpenGL(0), mEventWhistled(false), mKeepCount(0),
      mAttackingTeam("OpenGL"), mDefendingTeam("Direct-X"), mLastTouch(""), mFirstTouch(""),
      mSideOut(false), mGoalLineOut(false), mFoul(false), mContact(false), mGoalState(0),
      mOutPosition(Ogre::Vector3::ZERO), mMatch(match)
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

Ogre::Vector3 Referee::ballPosition() const
{
    const Rendering* bodies = mMatch->rendering;
    if (!bodies || !bodies->mBall)
        return Ogre::Vector3::ZERO;
    return bodies->mBall->getNode()->getPosition();
}

void Referee::markSideOut()
{
    // Only the first out of a shot is kept. The other kind is ignored until decideAfterShot clears
    // both flags.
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
    // A foul is marked when the defenders touched the ball first, or when nothing was touched at
    // all.
    if (mFirstTouch != mAttackingTeam || mFirstTouch.empty())
        mFoul = true;
}

void Referee::noteBallTouch(const std::string& team)
{
    // The first touch is kept until the touches are cleared, while the last touch is updated on
    // every call.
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
    MovingBody* ball = mMatch->rendering->mBall;
    ball->getNode()->setPosition(at);
    ball->setPositionOnly(at);
    // The restart spot is where the ball starts from now on.
    ball->restoreOrCommit(false);
}

void Referee::noteRestartTouch()
{
    // The restart flick is recorded as the attackers' first touch, so checkFoul does not count it
    // as a foul.
    noteBallTouch(mAttackingTeam);
}

void Referee::show(const std::string& text, const std::string& reasonLine)
{
    mAnnouncedText = text;
    mAnnouncedReason = reasonLine;
    mMatch->view().refereeFills(text, reasonLine);
}

void Referee::announce(const std::string& text)
{
    show(text, "");
}

void Referee::announce(const std::string& text, RuleMessages::Reason reason,
                       const std::string& reasonTeam)
{
    giveReason(reason, reasonTeam);
    show(text, mMatch->messages->reasonText(mReason, mReasonTeam, mMatch->language));
}

void Referee::showBox()
{
    mMatch->view().refereeBoxShown();
}

std::string Referee::goalScorers() const
{
    // Only the text "OpenGL" makes Direct-X the scorers, and any other value makes OpenGL the
    // scorers. For example, conceded by "Direct-X" means scored by "OpenGL".
    return mConcededBy == kOpenGL ? kDirectX : kOpenGL;
}

std::string Referee::ownGoalBy() const
{
    // With no touch recorded, the attackers count as the last to touch. It is an own goal only
    // when that side is also the side that conceded.
    const std::string& lastTouch = mLastTouch.empty() ? mAttackingTeam : mLastTouch;
    return lastTouch == mConcededBy ? mConcededBy : "";
}

void Referee::announceGoal()
{
    RuleMessages* texts = mMatch->messages;
    const std::string reasonLine =
        texts ? texts->goalReasonText(goalScorers(), ownGoalBy(), mMatch->language) : "";
    show(RuleMessages::kGoalText, reasonLine);
    showBox();
}

int Referee::shotsLeft() const
{
    // mKeepCount counts the shots the attackers have kept in this turn.
    return kShotsPerTurn - mKeepCount;
}

void Referee::giveReason(RuleMessages::Reason reason, const std::string& team)
{
    mReason = reason;
    mReasonTeam = team;
}

void Referee::whistle()
{
    mMatch->view().whistled();
}

void Referee::sendCameraHome()
{
    Match& match = *mMatch;
    match.cameraHome = kSideView;
    match.phase = GamePhase::kCameraToSide;
    // Without a camera, the sync runs from the home spot to itself.
    const Ogre::Vector3 from = match.camera ? getCameraPosition(match.camera) : match.cameraHome;
    match.sync->begin(from, match.cameraHome);
}

void Referee::forgetTouches()
{
    mFirstTouch = "";
    mLastTouch = "";
}

bool Referee::decideAfterShot()
{
    const std::string& language = mMatch->language;
    RuleMessages& texts = *mMatch->messages;
    bool turnChanged = false;
    Decision decision = Decision::None;

    // The event of the shot: the first that happened wins. A goal counts
    // even when the shot ended before the ball could be slowed.
    using Reason = RuleMessages::Reason;
    // Clearing the reason first keeps the previous shot's reason from being shown with this
    // decision.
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
        // The defenders are recorded as touching, so after the swap the new attackers already hold
        // the first touch.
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

    // Only a shot with no goal, foul or out is judged by the touches and the shot count.
    if (decision == Decision::None)
    {
        decision = turnAfterPlay();
        turnChanged = decision == Decision::TurnSwitch;
    }

    if (turnChanged)
    {
        swapTurn();
        // The new attackers start their turn with a count of zero.
        mKeepCount = 0;
    }

    announceDecision(decision);
    // The event flags are cleared here. The touches are left as each branch set them.
    mSideOut = false;
    mGoalLineOut = false;
    mFoul = false;
    return turnChanged;
}

void Referee::kickOffAfterGoal()
{
    mMatch->rendering->resetFormation();
    setGoalState(0);
    resetForKickOff();
    announce(mMatch->messages->attackTurnText(mAttackingTeam, mMatch->language));
    showBox();
    setContact(false);
    sendCameraHome();
    if (someSideHasWon())
        mMatch->matchOver = true;
}

bool Referee::outByAttackers()
{
    if (mLastTouch == mAttackingTeam)
    {
        // The attackers put the ball out, so the defenders take over. Recording them as touching
        // gives them the first touch after the swap.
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
    // The count starts at 0 and rises with each kept shot: shots one and two raise it to 1 and 2,
    // and the third shot, seeing 2, always ends the turn.
    const bool thirdShot = mKeepCount > 1;
    using Reason = RuleMessages::Reason;
    // Only one reason is given, in the order no touch, then defenders last, then third shot.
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
    const std::string& language = mMatch->language;
    RuleMessages& texts = *mMatch->messages;
    switch (decision)
    {
    case Decision::Foul:
        announce(texts.foulText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::Outside:
        announce(texts.outsideText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::GoalKick:
        announce(texts.goalKickText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::Corner:
        announce(texts.cornerText(mAttackingTeam, language), mReason, mReasonTeam);
        whistle();
        break;
    case Decision::TurnSwitch:
        announce(texts.turnSwitchText(mAttackingTeam, language), mReason, mReasonTeam);
        break;
    case Decision::Question:
        // Asked of the defenders; the view says who decides under it.
        mAnnouncedText = texts.defenceQuestionText(mAttackingTeam, mDefendingTeam, language);
        mAnnouncedReason = "";
        mMatch->questionOpen = true;
        mMatch->view().questionAsked(mAnnouncedText);
        // A question returns before the box is shown and leaves questionOpen set on the match for
        // the defenders to answer.
        return;
    case Decision::None:
        return;
    }
    showBox();
}

void Referee::placeThrowIn()
{
    // An x of 0 means no out position was marked. An out beyond either goal line gets no throw-in.
    // Example: (50, 0, -20) is placed at (41.8, 0, -20).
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
    // z at or above 44 is the Direct-X end, and at or below -44 the OpenGL end. Example: (-12, 0,
    // 46) with a last touch by Direct-X gives a corner at (-41.8, 0, 44.8). With a last touch by
    // OpenGL it gives a goal kick at (-9.8, 0, 37.8).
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
    // When neither end is reached, the ball goes back to the marked spot unchanged and a goal kick
    // is reported.
    placeBall(p);
    mOutPosition = Ogre::Vector3::ZERO;
    return corner;
}
