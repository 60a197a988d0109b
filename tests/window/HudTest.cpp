// The head-up display: the figure card scaled to the window and labelled
// in the match's language, the referee's box and the score board.

#include "app/Application.h"
#include "hud/Hud.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name, false);
}
} // namespace

using HudTest = WindowedGameTest;

TEST_F(HudTest, CardScalesWithTheWindow)
{
    struct Size
    {
        unsigned width, height;
        float cardHeight, cardWidth, textLeft;
    };
    const Size sizes[] = {
        {1024, 768, 84, 250, 78},
        {2048, 1536, 168, 500, 156},
        {800, 600, 65.625f, 195.3125f, 60.9375f},
    };
    for (const Size& s : sizes)
    {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The card reads the size of the window it is drawn in; a render
        // texture of the size stands in for a window of that size.
        Ogre::RenderTarget* target = app.mWindow;
        Ogre::TexturePtr texture;
        if (s.width != app.mWindow->getWidth() || s.height != app.mWindow->getHeight())
        {
            texture = Ogre::TextureManager::getSingleton().createManual(
                "hud-test-" + std::to_string(s.width), "General", Ogre::TEX_TYPE_2D, s.width,
                s.height, 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
            target = texture->getBuffer()->getRenderTarget();
        }
        app.mRenderTarget = target;
        app.mHud->showFigureInfo("OpenGL", "Nello Garbato", "Flickpit/SkinNelGar", "terzino");
        EXPECT_FLOAT_EQ(element("Flickpit/Main")->getHeight(), s.cardHeight);
        EXPECT_FLOAT_EQ(element("Flickpit/Main")->getWidth(), s.cardWidth);
        for (const char* text : {"Flickpit/Nome", "Flickpit/Squadra", "Flickpit/Ruolo"})
            EXPECT_FLOAT_EQ(element(text)->getLeft(), s.textLeft) << text;
        EXPECT_FLOAT_EQ(element("Flickpit/AnotherPanel")->getTop(), 0.005f);
        EXPECT_FLOAT_EQ(element("Flickpit/AnotherPanel")->getLeft(), 0.003f);
    }
    app.mRenderTarget = app.mWindow;
}

TEST_F(HudTest, CardLabelsFollowTheLanguage)
{
    struct Labels
    {
        const char* language;
        const char* team;
        const char* role;
    };
    const Labels labels[] = {{"ITA", "Squadra: Direct-X", "Ruolo: libero"},
                             {"ENG", "Team: Direct-X", "Role: libero"},
                             {"FRA", "Team: Direct-X", "Role: libero"}};
    for (const Labels& l : labels)
    {
        SCOPED_TRACE(l.language);
        app.mLanguage = l.language;
        Ogre::Overlay* panel =
            app.mHud->showFigureInfo("Direct-X", "Tullio Ferrante", "Flickpit/SkinTulFer", "libero");
        EXPECT_EQ(panel, app.mHud->mPanelOverlay);
        EXPECT_FALSE(panel->isVisible()) << "the caller shows the card";
        EXPECT_EQ(element("Flickpit/Nome")->getCaption(), "Tullio Ferrante");
        EXPECT_EQ(element("Flickpit/Squadra")->getCaption(), l.team);
        EXPECT_EQ(element("Flickpit/Ruolo")->getCaption(), l.role);
        EXPECT_EQ(element("Flickpit/AnotherPanel")->getMaterialName(), "Flickpit/SkinTulFer");
    }
}

TEST_F(HudTest, ScoreDigitsAndRefereeText)
{
    struct Score
    {
        int first, second;
        const char* p1;
        const char* p2;
    };
    const Score scores[] = {{0, 0, "Score/Zero", "Score/Zero"},
                            {3, 1, "Score/Tre", "Score/Uno"},
                            {2, 7, "Score/Due", "Score/Tre"},
                            {-1, 2, "Score/Tre", "Score/Due"}};
    for (const Score& s : scores)
    {
        EXPECT_EQ(app.mHud->updateScore(s.first, s.second), app.mHud->mScoreOverlay);
        EXPECT_EQ(element("Flickpit/P1")->getMaterialName(), s.p1);
        EXPECT_EQ(element("Flickpit/P2")->getMaterialName(), s.p2);
    }
    EXPECT_EQ(app.mHud->showRefereeMessage("FOUL!\nTurn switch"), app.mHud->mRefereeOverlay);
    EXPECT_EQ(element("Flickpit/Descrizione")->getCaption(), "FOUL!\nTurn switch");
    EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());
}

TEST_F(HudTest, HidingWhatIsHiddenDoesNothing)
{
    EXPECT_FALSE(app.mHud->isPanelVisible());
    app.mHud->hidePanel();
    app.mHud->hideReferee();
    EXPECT_FALSE(app.mHud->isPanelVisible());
    EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());

    app.mHud->mPanelOverlay->show();
    app.mHud->mRefereeOverlay->show();
    EXPECT_TRUE(app.mHud->isPanelVisible());
    app.mHud->hidePanel();
    app.mHud->hideReferee();
    EXPECT_FALSE(app.mHud->isPanelVisible());
    EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());
    EXPECT_TRUE(renderFrames(1));
}
