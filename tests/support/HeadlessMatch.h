#pragma once

#include "motion/MovingBody.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/MatchObjects.h"
#include "tests/support/SavedMatchState.h"

#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

// Test fixture: a match without a display or sound. The referee, the
// motion driver, the rendering's bodies, the rule messages, the
// synchronized movement and the selection are the test's own and reached
// through the application object on the fresh scene manager, as the frame
// loop reaches them. Whatever of the application object and the match
// state the test changes is put back afterwards.
class HeadlessMatchTest : public HeadlessOgreTest, protected MatchObjects
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A body on a plain node of its own, named after the node.
    MovingBody* body(const std::string& nodeName, const std::string& kind, const std::string& team,
                     const Ogre::Vector3& at, const Ogre::Vector3& direction = Ogre::Vector3::ZERO,
                     float speed = 0);

    // A unit box on the body's node that the intersection query sees,
    // carrying the body (or nothing, as the aiming rig's entities do).
    void giveBox(MovingBody* b, bool withBody = true);

    // The ball and every figure of the roster on plain nodes at their
    // kick-off places, resting, and known to the rendering.
    void placeKickOff();

    std::vector<std::unique_ptr<MovingBody>> bodies;

private:
    SavedMatchState mSaved;
};
