// Whole matches played by the scripted player for both sides, through the
// game's own input, until one side has three goals and the ceremony is on
// screen. Each seed plays one match, the same every time.

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <set>
#include <string>

namespace
{
// A bound on a match: shots and camera flights at sixteen ticks a frame.
constexpr int kFramesPerMatch = 8000;
} // namespace

class WholeMatchTest : public WindowedGameTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    // The match is played in a scratch copy of the working folder.
    void SetUp() override
    {
        mVideoMode = "1024 x 768";
        WindowedGameTest::SetUp();
    }
};

TEST_P(WholeMatchTest, PlaysToThreeGoalsAndTheCeremony)
{
    const unsigned seed = GetParam();
    enterMatch(seed % 2 ? "ENG" : "ITA");
    ScriptedPlayer player(*this, seed);
    std::set<std::string> pictured;
    player.onMoment = [&](const std::string& moment) {
        if (pictured.insert(moment).second)
            saveScreenshot("match-seed" + std::to_string(seed) + "-" + moment);
    };
    ASSERT_TRUE(player.playMatch(kFramesPerMatch))
        << "seed " << seed << ": " << player.shotsFired() << " shots, score "
        << app.mReferee->mScoreDirectX << ":" << app.mReferee->mScoreOpenGL << ", phase "
        << gamePhase;
    EXPECT_EQ(gamePhase, GamePhase::kCeremony);
    EXPECT_TRUE(matchOver);
    EXPECT_EQ(std::max(app.mReferee->mScoreDirectX, app.mReferee->mScoreOpenGL), 3);
    EXPECT_LT(std::min(app.mReferee->mScoreDirectX, app.mReferee->mScoreOpenGL), 3);
    const char* banner =
        app.mReferee->mScoreOpenGL == 3 ? "Flickpit/Final1" : "Flickpit/Final2";
    EXPECT_TRUE(Ogre::OverlayManager::getSingleton().getByName(banner)->isVisible());
    std::cout << "seed " << seed << ": " << player.shotsFired() << " shots in "
              << player.framesRendered() << " frames, " << app.mReferee->mScoreDirectX << ":"
              << app.mReferee->mScoreOpenGL << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatchTest, ::testing::Values(3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });
