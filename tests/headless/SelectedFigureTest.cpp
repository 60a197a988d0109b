/*
 * Checks that a SelectedFigure starts with no body and not away, and that after each select it
 * holds the chosen body and reports away as the cases expect: true for the nodes named "fPortiere"
 * and "fLibero", false for "cTerzinoDx" and "PalloneNode".
 */
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

class SelectedFigureTest : public HeadlessOgreTest
{
protected:
    // Makes a scene node under the root with the given name and a MovingBody on it. The fixture's
    // vector owns the body, so the returned pointer stays valid until the fixture is torn down.
    MovingBody* bodyOn(const std::string& nodeName)
    {
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(nodeName);
        bodies.emplace_back(new MovingBody(node, Ogre::Vector3::ZERO, 0, "omino", nodeName, "",
                                           "", ""));
        return bodies.back().get();
    }
    std::vector<std::unique_ptr<MovingBody>> bodies;
};

TEST_F(SelectedFigureTest, StartsEmptyAndRecordsTheSideFromTheNodeName)
{
    SelectedFigure sel;
    EXPECT_EQ(sel.getBody(), nullptr);
    EXPECT_FALSE(sel.isAway());

    struct Case
    {
        const char* node;
        bool away;
    };
    // One SelectedFigure is reused, so each select replaces the body chosen in the previous case.
    for (const Case& c : {Case{"fPortiere", true}, Case{"cTerzinoDx", false},
                          Case{"fLibero", true}, Case{"PalloneNode", false}})
    {
        MovingBody* body = bodyOn(c.node);
        sel.select(body);
        EXPECT_EQ(sel.getBody(), body) << c.node;
        EXPECT_EQ(sel.isAway(), c.away) << c.node;
    }
}
