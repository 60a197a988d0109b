/*
 * Builds a second match wired to its own parts, makes its scene on the first trial, copies the
 * real match's state into it and ticks it until the move ends. The destructor clears the selection
 * and the bodies before destroying the scene manager, so nothing points into it.
 */
#include "match/TrialMatch.h"

#include "match/GamePhase.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

namespace
{
bool isMoving(int phase)
{
    return phase == GamePhase::kShot || phase == GamePhase::kDefensiveMove;
}
} // namespace

TrialMatch::TrialMatch(const Match& real) : mReal(real)
{
    mMatch.wire(mRendering, mReferee, mMotion, mSync, mSelection, mMessages);
    mMatch.judgedOnly = true;
}

TrialMatch::~TrialMatch()
{
    if (!mMatch.scene)
        return;
    mSelection.select(nullptr);
    mRendering.dropBodies();
    Ogre::Root::getSingleton().destroySceneManager(mMatch.scene);
}

void TrialMatch::build()
{
    mMatch.scene = Ogre::Root::getSingleton().createSceneManager();
    mMatch.language = mReal.language;
    mMatch.createCameras();
    mRendering.createScene();
}

void TrialMatch::takeStateOfReal()
{
    if (!mMatch.scene)
        build();
    mMatch.takeStateOf(mReal);
}

int TrialMatch::runWhileMoving(const std::function<void()>& afterTick)
{
    mRendering.mAfterTick = afterTick;
    int ticks = 0;
    // Ends as soon as the phase leaves shot and defensive move, or after kMostTicks ticks.
    while (isMoving(mMatch.phase) && ticks < kMostTicks)
    {
        mRendering.tick();
        ++ticks;
    }
    mRendering.mAfterTick = nullptr;
    return ticks;
}
