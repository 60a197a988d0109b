/*
 * Fixture that wires the match objects into a fresh scene manager and builds bodies on plain
 * nodes. SetUp saves the application and match state before wiring; TearDown restores it. The
 * `bodies` vector owns every MovingBody made here. placeKickOff also stores the ball and the
 * roster's figures in the rendering's members.
 */
#include "tests/support/HeadlessMatch.h"

#include "match/Roster.h"

#include <Ogre.h>

void HeadlessMatchTest::SetUp()
{
    HeadlessOgreTest::SetUp();
    // Saving comes after the base SetUp but before wireInto, so the saved state is the one from
    // before this test.
    mSaved.save();
    wireInto(sceneMgr);
}

void HeadlessMatchTest::TearDown()
{
    mSaved.restore();
}

MovingBody* HeadlessMatchTest::body(const std::string& nodeName, const std::string& kind,
                                    const std::string& team, const Ogre::Vector3& at,
                                    const Ogre::Vector3& direction, float speed)
{
    // Ogre refuses duplicate node names, so every nodeName must be unique in this test's scene
    // manager.
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(nodeName);
    node->setPosition(at);
    bodies.emplace_back(new MovingBody(node, direction, speed, kind, nodeName, "", team, ""));
    return bodies.back().get();
}

void HeadlessMatchTest::giveBox(MovingBody* b, bool withBody)
{
    Ogre::ManualObject* box = sceneMgr->createManualObject();
    box->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_LINE_LIST);
    // The two corner points of one line set the object's bounds from -0.5 to 0.5 on each axis: a
    // unit cube.
    box->position(-0.5f, -0.5f, -0.5f);
    box->position(0.5f, 0.5f, 0.5f);
    box->end();
    if (withBody)
        box->getUserObjectBindings().setUserAny(Ogre::Any(b));
    b->getNode()->attachObject(box);
}

void HeadlessMatchTest::placeKickOff()
{
    Ogre::SceneNode* root = sceneMgr->getRootSceneNode();
    Ogre::SceneNode* ballNode = root->createChildSceneNode("PalloneNode", Roster::kBallSpot);
    bodies.emplace_back(new MovingBody(ballNode, Ogre::Vector3::ZERO, 0, "pallone", "pallone", "",
                                       "", "pallone"));
    rendering.mBall = bodies.back().get();
    for (const RosterEntry& row : Roster::kEntries)
    {
        Ogre::SceneNode* node = root->createChildSceneNode(row.node, row.kickOff);
        bodies.emplace_back(new MovingBody(node, Ogre::Vector3::ZERO, 0, row.kind, row.name, "",
                                           row.team, row.skin));
        // Each roster row names, through a pointer-to-member, which of the rendering's fields
        // receives its body.
        rendering.*row.member = bodies.back().get();
    }
}
