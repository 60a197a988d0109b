// The view from above (F5) in the real window: the head-up display's boxes
// are drawn smaller there, in the window's corners and over its top edge,
// so that they hide no figure; back in another view they are as before.

#include "app/Application.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Roster.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/OverlayRect.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The boxes of the head-up display during a match.
const char* const kHudBoxes[] = {"Flickpit/Main", "Flickpit/ArbitroBox", "Flickpit/Tabellone",
                                 "Flickpit/TurnoBox"};

// Where a figure shows in the window, in pixels, seen by the overview
// camera: the rectangle round the corners of its box.
OverlayRect figureOnScreen(MovingBody* body)
{
    const Ogre::AxisAlignedBox box = body->getNode()->getAttachedObject(0)->getWorldBoundingBox(true);
    const float w = float(app.mWindow->getWidth()), h = float(app.mWindow->getHeight());
    OverlayRect r;
    r.name = body->getName();
    r.left = r.top = 1e9f;
    r.right = r.bottom = -1e9f;
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        const Ogre::Vector2 at = WindowedGameTest::screenPoint(corner);
        r.left = std::min(r.left, at.x * w);
        r.right = std::max(r.right, at.x * w);
        r.top = std::min(r.top, at.y * h);
        r.bottom = std::max(r.bottom, at.y * h);
    }
    return r;
}

// Every box of the display that hides a figure, named with it.
std::vector<std::string> figuresHidden()
{
    std::vector<std::string> hidden;
    for (const RosterEntry& row : Roster::kEntries)
    {
        const OverlayRect figure = figureOnScreen(app.mRendering->*row.member);
        for (const char* box : kHudBoxes)
            if (OverlayRect::of(box).overlaps(figure))
                hidden.push_back(std::string(box) + " over " + row.name);
    }
    return hidden;
}

float areaOf(const OverlayRect& r)
{
    return (r.right - r.left) * (r.bottom - r.top);
}

class TopViewTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        enterMatch("ENG");
    }

public:
    // A key that glides the overview camera to a view, and the glide.
    void viewWith(int key)
    {
        input.tap(key);
        ASSERT_TRUE(renderFrames(1));
        ASSERT_EQ(gamePhase, GamePhase::kCameraToEnd);
        ASSERT_TRUE(renderUntilPhase(GamePhase::kChooseFigure));
        ASSERT_TRUE(renderFrames(2));
    }

    // The card shows, of a figure at the side.
    void showTheCard()
    {
        pointAt(screenPointOf(app.mRendering->mcAlaDx));
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(app.mHud->isPanelVisible());
    }
};
} // namespace

// From above the boxes hide no figure of the kick-off; in the view behind
// the attacking side they have their full size again.
TEST_F(TopViewTest, TheBoxesHideNoFigureFromAbove)
{
    viewWith(KeyCodes::kF5);
    showTheCard();
    saveScreenshot("top-view-kick-off");
    const std::vector<std::string> hidden = figuresHidden();
    for (const std::string& h : hidden)
        ADD_FAILURE() << h;
    HudLayoutCheck::expectHudFits("top view");
    std::vector<float> smaller;
    for (const char* box : kHudBoxes)
        smaller.push_back(areaOf(OverlayRect::of(box)));

    viewWith(KeyCodes::kF4);
    showTheCard();
    saveScreenshot("top-view-back-behind");
    HudLayoutCheck::expectHudFits("behind");
    for (std::size_t i = 0; i < smaller.size(); ++i)
        EXPECT_LT(smaller[i] * 1.5f, areaOf(OverlayRect::of(kHudBoxes[i]))) << kHudBoxes[i];
}
