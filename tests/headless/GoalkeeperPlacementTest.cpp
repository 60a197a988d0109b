// Placing a goalkeeper with the mouse: it stays inside its area however
// the mouse moves, and a click puts it down exactly when it touches no
// other body, whatever else rests against what elsewhere on the pitch.

#include "app/Application.h"
#include "input/Mouse.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/SelectedFigure.h"
#include "motion/CollisionManager.h"
#include "motion/MovingBody.h"
#include "platform/MouseEvent.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessMatch.h"

#include <Ogre.h>

namespace
{
class GoalkeeperPlacementTest : public HeadlessMatchTest
{
protected:
    void SetUp() override
    {
        HeadlessMatchTest::SetUp();
        gamePhase = GamePhase::kPlaceKeeper;
    }

    // The goalkeeper being placed, selected as the goalkeeper question's
    // NO leaves it.
    MovingBody* placedKeeper(const char* node, const Ogre::Vector3& at)
    {
        MovingBody* keeper = body(node, "portiere", node[0] == 'f' ? "Direct-X" : "OpenGL", at);
        giveBox(keeper);
        selection.select(keeper);
        return keeper;
    }

    MovingBody* boxed(const char* node, const char* kind, const char* team,
                      const Ogre::Vector3& at)
    {
        MovingBody* b = body(node, kind, team, at);
        giveBox(b);
        return b;
    }

    void press()
    {
        MouseEvent e(0.5f, 0.5f, 0, 0, MouseEvent::BUTTON0_MASK);
        mouse.mousePressed(&e);
    }

    void move(float relX, float relY)
    {
        MouseEvent e(0.5f, 0.5f, relX, relY, 0);
        mouse.mouseMoved(&e);
    }

    Mouse mouse;
};
} // namespace

TEST_F(GoalkeeperPlacementTest, OnlyTheGoalkeeperBeingPlacedDecidesTheClick)
{
    struct Case
    {
        const char* what;
        bool keeperTouches;
    };
    const Case cases[] = {
        {"free, while the other goalkeeper rests on a team-mate far away", false},
        {"touching a figure, while another pair rests elsewhere", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sceneMgr->clearScene();
        bodies.clear();
        gamePhase = GamePhase::kPlaceKeeper;
        referee = Referee(Match::shown());
        MovingBody* keeper = placedKeeper("cPortiere", Ogre::Vector3(0, 0, -40));
        // Resting pairs at the other end of the pitch.
        boxed("fPortiere", "portiere", "Direct-X", Ogre::Vector3(0, 0, 42));
        boxed("fLibero", "omino", "Direct-X", Ogre::Vector3(0.5f, 0, 42));
        boxed("fStopper", "omino", "Direct-X", Ogre::Vector3(5, 0, 30));
        boxed("cPunta", "omino", "OpenGL", Ogre::Vector3(5.5f, 0, 30));
        if (c.keeperTouches)
            boxed("cLibero", "omino", "OpenGL", Ogre::Vector3(0.5f, 0, -40));

        EXPECT_EQ(CollisionManager(Match::shown()).checkGoalkeeperPlacement(), c.keeperTouches);
        EXPECT_EQ(referee.hasContact(), c.keeperTouches);
        press();
        if (c.keeperTouches)
        {
            EXPECT_EQ(gamePhase, GamePhase::kPlaceKeeper) << "the click is refused";
        }
        else
        {
            EXPECT_EQ(gamePhase, GamePhase::kChooseFigure) << "the click puts it down";
            EXPECT_EQ(keeper->mStartPosition, Ogre::Vector3(0, 0, -40));
        }
    }
}

TEST_F(GoalkeeperPlacementTest, TheClickIsJudgedWhereTheGoalkeeperStandsAtTheClick)
{
    MovingBody* keeper = placedKeeper("cPortiere", Ogre::Vector3(0, 0, -40));
    boxed("cLibero", "omino", "OpenGL", Ogre::Vector3(0.5f, 0, -40));
    EXPECT_TRUE(CollisionManager(Match::shown()).checkGoalkeeperPlacement());
    // Slid away since the last tick looked: the click counts at once.
    move(0.1f, 0);
    press();
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_EQ(keeper->getPosition(), Ogre::Vector3(5, 0, -40));
    EXPECT_EQ(keeper->mStartPosition, keeper->getPosition());
}

TEST_F(GoalkeeperPlacementTest, TheGoalkeeperNeverLeavesItsArea)
{
    struct Case
    {
        const char* node;
        Ogre::Vector3 from;
        float relX, relY;
        Ogre::Vector3 to;
    };
    const Case cases[] = {
        // A small motion is followed as it is.
        {"cPortiere", {0, 20, -40}, 0.02f, 0.02f, {1, 20, -39}},
        {"fPortiere", {0, 20, 40}, -0.02f, -0.02f, {-1, 20, 39}},
        // A fast flick of the mouse stops at the area's edges.
        {"cPortiere", {0, 20, -40}, 3.0f, 0.5f, {10, 20, -38}},
        {"cPortiere", {0, 20, -40}, -3.0f, -0.5f, {-10, 20, -43}},
        {"fPortiere", {0, 20, 40}, 3.0f, 0.5f, {10, 20, 43}},
        {"fPortiere", {0, 20, 40}, -3.0f, -0.5f, {-10, 20, 38}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.node) + " moved by " + std::to_string(c.relX) + ", " +
                     std::to_string(c.relY));
        sceneMgr->clearScene();
        bodies.clear();
        MovingBody* keeper = placedKeeper(c.node, c.from);
        move(c.relX, c.relY);
        const Ogre::Vector3 at = keeper->getNode()->getPosition();
        EXPECT_NEAR(at.x, c.to.x, 1e-4f);
        EXPECT_NEAR(at.z, c.to.z, 1e-4f);
        EXPECT_EQ(at.y, c.to.y);
    }
}
