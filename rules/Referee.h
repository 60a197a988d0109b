#pragma once

#include "match/MatchLink.h"
#include "rules/RuleMessages.h"

#include <OgreVector.h>

#include <string>

// The referee: score, whose turn it is, who touched the ball first and last
// in the running shot, and the events of the shot (outs, foul, forbidden
// contact, goal state). The collision and goal tests report to it while a
// shot runs; the end of the motion reads and clears it.
class Referee
{
public:
    explicit Referee(Match& match);

    // 0 play; 1 a goal has just been scored; 2 the ball has been slowed
    // after the goal; back to 0 at the kick-off.
    int getGoalState() const;
    void setGoalState(int state);

    std::string getAttackingTeam() const;
    std::string getDefendingTeam() const;
    void swapTurn();

    // The ball is beyond a side line / a goal line. Whichever out comes
    // first in a shot blocks the other; repeated calls of the same out
    // record the ball's latest place.
    void markSideOut();
    void markGoalLineOut();

    bool isFoul() const;
    // A contact between opposing figures struck by the attacking side: a
    // foul unless the attacking side touched the ball first in this shot.
    void checkFoul();
    void noteBallTouch(const std::string& team);

    void setContact(bool contact);
    bool hasContact() const;

    // Clears the touches, the events and the goal state for a kick-off;
    // scores and turn stay.
    void resetForKickOff();

    // The judgement of a shot that has come to rest: a goal, a foul, an
    // out, or the turn; the ball placed for the restart, the decision
    // announced. True when the turn has passed to the other side.
    bool decideAfterShot();
    // A restart flick of the ball: the side that takes it touches the ball
    // first, so a restart that goes straight out is its own out.
    void noteRestartTouch();
    // A throw-in: the ball on the side line where it went out, unless it
    // went out beyond a goal line's extension.
    void placeThrowIn();
    // A corner or a goal kick at the end where the ball went out; true for
    // a corner.
    bool placeGoalLineRestart();

    // Puts a text into the referee's box, to be shown by showBox. A
    // decision carries its reason, shown on a line of its own under the
    // text.
    void announce(const std::string& text);
    void announce(const std::string& text, RuleMessages::Reason reason,
                  const std::string& reasonTeam);
    // Shows the referee's box with what it was last given.
    void showBox();
    // The goal just scored: the goal cry, and under it the side it counts
    // for and, when the side that conceded touched the ball last, its own
    // goal.
    void announceGoal();
    // The side the goal counts for, and the side that put the ball into its
    // own goal ("" unless it did): the ball's last touch decides, the
    // shooting side's when the ball was touched by nobody.
    std::string goalScorers() const;
    std::string ownGoalBy() const;
    // The referee's whistle.
    void whistle();
    // Sends the overview camera back to the side view.
    void sendCameraHome();
    // What a defensive move's ball did is no part of the next shot.
    void forgetTouches();

    // The pause that lets the goal sink in: four seconds of ticks.
    static constexpr int kGoalPauseTicks = 4 * 60;
    static constexpr int kWinningGoals = 3;
    // The goals that win this match: three unless the options say
    // otherwise. A shorter match chosen while one is played ends at the
    // next goal of a side that has already reached it.
    int mGoalsToWin = kWinningGoals;
    bool someSideHasWon() const
    {
        return mScoreDirectX >= mGoalsToWin || mScoreOpenGL >= mGoalsToWin;
    }

    int mScoreDirectX;
    int mScoreOpenGL;
    bool mEventWhistled;
    int mKeepCount;
    std::string mAttackingTeam;
    std::string mDefendingTeam;
    std::string mLastTouch;
    std::string mFirstTouch;
    bool mSideOut;
    bool mGoalLineOut;
    bool mFoul;
    bool mContact;
    int mGoalState;
    Ogre::Vector3 mOutPosition;
    // Why the last decision went as it did, and the side the reason names.
    RuleMessages::Reason mReason = RuleMessages::Reason::None;
    std::string mReasonTeam;
    // The side whose goal the ball went into last ("" before any goal).
    std::string mConcededBy;
    // The last text the referee announced and the line under it, kept with
    // or without a display.
    std::string mAnnouncedText;
    std::string mAnnouncedReason;
    // The shots the attacking side has left in this turn, the running one
    // included: three at the start of a turn, one on its third shot.
    int shotsLeft() const;
    static constexpr int kShotsPerTurn = 3;

private:
    enum class Decision
    {
        None,
        Foul,
        Outside,
        GoalKick,
        Corner,
        TurnSwitch,
        Question
    };

    // The match this referee judges.
    MatchLink mMatch;
    // Where the ball's node stands now; zero while there is no ball.
    Ogre::Vector3 ballPosition() const;
    void placeBall(const Ogre::Vector3& at);

    void kickOffAfterGoal();
    // After an out: the side that put the ball out loses the turn; an out
    // by the defenders leaves the restart to the attacking side.
    bool outByAttackers();
    // Whether the attacking side keeps the turn for another shot.
    Decision turnAfterPlay();
    void announceDecision(Decision decision);
    void giveReason(RuleMessages::Reason reason, const std::string& team);
    // Puts the text and the line under it into the referee's box.
    void show(const std::string& text, const std::string& reasonLine);
};
