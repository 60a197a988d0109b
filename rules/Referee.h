#pragma once

#include <OgreVector.h>

#include <string>

// The referee: score, whose turn it is, who touched the ball first and last
// in the running shot, and the events of the shot (outs, foul, forbidden
// contact, goal state). The collision and goal tests report to it while a
// shot runs; the end of the motion reads and clears it.
class Referee
{
public:
    Referee();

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

private:
    // Where the ball's node stands now; zero while there is no ball.
    static Ogre::Vector3 ballPosition();
};
