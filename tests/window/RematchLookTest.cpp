// A new match looks exactly like the first: the ball at the kick-off of a
// rematch, from the menu of Escape and from the ceremony, is drawn with
// the same pixels as at the first kick-off (it once came back black: the
// emptied scene had lost its light).

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/WindowPixels.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Waits run four ticks a frame.
constexpr long long kMsPerFrame = 67;
// The square of pixels around the ball's middle that is compared.
constexpr int kHalfSide = 10;
// What a redraw of the same scene may differ by, in a colour channel.
constexpr int kSameColour = 8;

// The pixels of a square around a point of the window (fractions), RGB.
struct PixelSquare
{
    std::vector<int> rgb;

    static PixelSquare around(const Ogre::Vector2& at)
    {
        const WindowPixels pixels = WindowPixels::now();
        const int w = int(pixels.width), h = int(pixels.height);
        const int cx = int(at.x * w), cy = int(at.y * h);
        PixelSquare square;
        for (int y = cy - kHalfSide; y <= cy + kHalfSide; ++y)
            for (int x = cx - kHalfSide; x <= cx + kHalfSide; ++x)
            {
                const int px = std::clamp(x, 0, w - 1), py = std::clamp(y, 0, h - 1);
                const unsigned char* p = pixels.at(unsigned(px), unsigned(py));
                square.rgb.insert(square.rgb.end(), {p[0], p[1], p[2]});
            }
        return square;
    }

    // The largest difference of one channel of one pixel.
    int differenceFrom(const PixelSquare& other) const
    {
        int most = 0;
        for (std::size_t i = 0; i < rgb.size() && i < other.rgb.size(); ++i)
            most = std::max(most, std::abs(rgb[i] - other.rgb[i]));
        return most;
    }

    int brightness() const
    {
        long sum = 0;
        for (int c : rgb)
            sum += c;
        return rgb.empty() ? 0 : int(sum / long(rgb.size()));
    }
};

class RematchLookTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mSilentSoundDevice = true;
        WindowedGameTest::SetUp();
    }

public:
    Rendering& match() { return *app.mRendering; }

    // The ball as the kick-off shows it, the pointer out of the way.
    PixelSquare ballAtKickOff(const std::string& screenshot)
    {
        pointAt({0.98f, 0.98f});
        EXPECT_TRUE(renderFrames(3));
        EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
        saveScreenshot(screenshot);
        return PixelSquare::around(screenPointOf(match().mBall));
    }

    void rematchFromTheMenu()
    {
        input.tap(KeyCodes::kEscape);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
        input.tap(KeyCodes::kDown);
        input.tap(KeyCodes::kDown);
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(2));
        input.tap(KeyCodes::kY, 'y');
        ASSERT_TRUE(renderFrames(3));
    }

    void rematchFromTheCeremony()
    {
        Referee& referee = *app.mReferee;
        referee.mScoreOpenGL = referee.mGoalsToWin - 1;
        match().mfPortiere->setPosition(Ogre::Vector3(25, 20, 38));
        shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
        ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kCeremony; }, 2000,
                                kMsPerFrame));
        ASSERT_TRUE(renderFrames(5));
        saveScreenshot("rematch-look-ceremony");
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(3));
    }
};
} // namespace

// The ball of the first kick-off, then of a rematch from the menu, then of
// a rematch from the ceremony: the same pixels each time.
TEST_F(RematchLookTest, TheBallOfEveryNewMatchLooksAsTheFirst)
{
    enterMatch("ENG");
    const PixelSquare first = ballAtKickOff("rematch-look-first-kick-off");
    // The square holds the ball, lit: not the dark of an unlit one.
    ASSERT_GT(first.brightness(), 60);

    struct Way
    {
        const char* name;
        std::function<void(RematchLookTest*)> rematch;
    };
    const Way ways[] = {
        {"menu", [](RematchLookTest* t) { t->rematchFromTheMenu(); }},
        {"ceremony", [](RematchLookTest* t) { t->rematchFromTheCeremony(); }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        way.rematch(this);
        if (HasFatalFailure())
            return;
        const PixelSquare again =
            ballAtKickOff(std::string("rematch-look-kick-off-after-") + way.name);
        EXPECT_LE(again.differenceFrom(first), kSameColour)
            << "brightness " << again.brightness() << " against " << first.brightness()
            << " at the first kick-off";
    }
}
