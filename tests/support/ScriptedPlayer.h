#pragma once

#include <OgreVector.h>

#include <functional>
#include <utility>
#include <random>
#include <string>

class GameControls;
class MovingBody;

// Plays the match for both sides through the game's own input: it points
// at a figure of the attacking side and clicks it, turns it with the mouse
// towards the ball (or, with the ball selected, towards the goal), stops
// the power marker near a chosen power with Space, and answers the
// questions. Its choices come from a seeded generator, so one seed plays
// one match, the same every time. It plays the real window or a match
// without one alike, through the game's controls.
class ScriptedPlayer
{
public:
    ScriptedPlayer(GameControls& game, unsigned seed);

    // Each drawn frame runs sixteen ticks, so a match passes in few frames;
    // the ticks are the same as at any other frame rate.
    static constexpr int kTicksPerFrame = 16;
    static constexpr long long kMsPerFrame = kTicksPerFrame * 1000 / 60 + 1;

    // Lets the game run kTicksPerFrame ticks a frame.
    void prepare();

    // Plays on tick boundaries instead: the player looks at the match after
    // every tick and, when it has something to do, holds the frame's
    // remaining ticks, so that its input lands between the same two ticks
    // whatever the frame rate. Each drawn frame moves the game's clock on by
    // msBeforeFrame() and may run as many ticks as the game allows.
    void playOnTicks(std::function<long long()> msBeforeFrame);

    // Plays until the ceremony is on screen; at most maxFrames rendered
    // frames. False if the match did not end in time or the loop ended.
    bool playMatch(int maxFrames);

    // Called at the moments worth a picture: "goal", "whistle",
    // "defensive-question", "goalkeeper-question", "ceremony".
    std::function<void(const std::string&)> onMoment;

    int shotsFired() const { return mShots; }
    int framesRendered() const { return mFrames; }
    // Ticks run since playOnTicks, and the tick the ceremony began on (0
    // before it).
    long long ticksPlayed() const { return mTicks; }
    long long ceremonyTick() const { return mCeremonyTick; }

    // One step of play by phase, then a frame; false once the game loop
    // has ended.
    bool step();

private:
    bool render(int frames = 1);
    void act();
    static bool playsNow();
    // Whether the match, as the last tick left it, waits for the player.
    bool hasSomethingToDo();
    bool markerNearTarget(float tolerance);
    void chooseFigure();
    void aim();
    void stopMarker();
    void answerDefensiveQuestion();
    void answerGoalkeeperQuestion();
    void placeGoalkeeper();
    void noticeMoments();

    MovingBody* figureToPlay();
    // Where the selected body should send the ball, pitch-local.
    Ogre::Vector3 target();
    static Ogre::Vector3 attackedGoal();
    Ogre::Vector3 goalCorner();

    GameControls& mGame;
    std::mt19937 mRandom;
    int mShots = 0;
    int mFrames = 0;
    int mTries = 0;
    float mMarkerTarget = 0;
    int mLastScore = 0;
    bool mQuestionSeen = false;
    int mWhistles = 0;
    // Playing on ticks.
    std::function<long long()> mMsBeforeFrame;
    bool mDue = false;
    long long mTicks = 0;
    long long mCeremonyTick = 0;
};
