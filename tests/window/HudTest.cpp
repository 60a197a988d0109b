// The head-up display: the figure card, the referee's box and the score
// board scaled to the window, the card labelled in the match's language.

#include "app/Application.h"
#include "hud/Hud.h"
#include "match/Roster.h"
#include "match/Seats.h"
#include "match/SideController.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/OverlayRect.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
Ogre::OverlayElement* element(const std::string& name)
{
    // The false asks for an ordinary element, not a template.
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name, false);
}
} // namespace

using HudTest = WindowedGameTest;

namespace
{
struct WindowSize
{
    unsigned width, height;
};

// Windows of the usual shapes, from the smallest screens up.
const WindowSize kWindowSizes[] = {{640, 480},  {800, 600},   {800, 450},  {1024, 768},
                                   {1280, 720}, {1280, 1024}, {2048, 1536}};

const char* const kTeams[] = {"OpenGL", "Direct-X"};
const char* const kLanguages[] = {"ITA", "ENG"};

// Every text the referee's box shows, for both sides in both languages.
std::vector<std::string> everyRefereeText()
{
    RuleMessages& m = *app.mMessages;
    // The goal text is added once; the loops then add ten texts per side and four goalkeeper texts
    // per language, so 1 + 2 × (2 × 10 + 4) = 49 texts in all.
    std::vector<std::string> texts = {RuleMessages::kGoalText};
    for (const char* l : kLanguages)
    {
        for (const char* t : kTeams)
        {
            // Each side is paired with the other one, which the defence question names as well.
            const char* other = std::string(t) == kTeams[0] ? kTeams[1] : kTeams[0];
            for (const std::string& text :
                 {m.kickOffText(t, l), m.foulText(t, l), m.foulContactText(t, l),
                  m.outsideText(t, l), m.goalKickText(t, l), m.cornerText(t, l),
                  m.turnSwitchText(t, l),
                  m.defenceQuestionText(t, other, l), m.attackTurnText(t, l),
                  m.chooseDefenderText(t, l)})
                texts.push_back(text);
        }
        for (const std::string& text : {m.keeperQuestionText(l), m.keeperIllegalText(l),
                                         m.keeperTouchingText(l), m.keeperPlacementText(l)})
            texts.push_back(text);
    }
    return texts;
}

// A side played by the computer or at the other computer, for its names.
struct SideSeatedElsewhere : SideController
{
    // The flag is the only thing that differs: false stands for a side the computer plays and true
    // for one played on another computer.
    explicit SideSeatedElsewhere(bool remote) : remote(remote) {}
    // No action after a tick is needed; this side exists only so the score board and turn box name
    // how it is played.
    void afterTick() override {}
    bool playsOnAnotherComputer() const override { return remote; }
    bool remote;
};

float aspect(const std::string& name)
{
    const OverlayRect r = OverlayRect::of(name);
    // The aspect is the width over the height of the element's rectangle.
    return (r.right - r.left) / (r.bottom - r.top);
}

// A render texture of a window's size with the main camera's view and the
// overlays, drawn when the test says.
class StandInWindow
{
public:
    // The name, for example hud-640x480, labels the texture and every message and picture from
    // this window size.
    explicit StandInWindow(const WindowSize& size)
        : mName("hud-" + std::to_string(size.width) + "x" + std::to_string(size.height))
    {
        mTexture = Ogre::TextureManager::getSingleton().createManual(
            mName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
            size.width, size.height, 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
        // The viewport shows the main camera, so the overlays are drawn over the match as in the
        // real window.
        target()->addViewport(app.mCamera);
        // Auto update is turned off, so the texture is drawn only when draw is called and each
        // check sees exactly the state it has just set.
        target()->setAutoUpdated(false);
    }
    // The texture is removed from the manager when the object goes, so each window size creates
    // and drops its own.
    ~StandInWindow() { Ogre::TextureManager::getSingleton().remove(mTexture); }

    Ogre::RenderTarget* target() { return mTexture->getBuffer()->getRenderTarget(); }
    void draw() { target()->update(); }
    const std::string& name() const { return mName; }

private:
    std::string mName;
    Ogre::TexturePtr mTexture;
};
} // namespace

// The head-up display scaled to windows of every shape: the card, the
// referee's box and the score board inside the window and apart, with
// every figure's card and every referee text inside its box; pictures keep
// their shape. The ceremony's banner and cup likewise.
TEST_F(HudTest, TheHudFitsWindowsOfEveryShape)
{
    SideSeatedElsewhere computer(false);
    SideSeatedElsewhere friendsComputer(true);
    app.mStartOverlay->hide();
    const std::vector<std::string> refereeTexts = everyRefereeText();
    // The card and the referee's photo must keep the width-to-height ratio of their pictures
    // within 2 percent at every window size.
    const float cardAspect = 250.0f / 84.0f;
    const float photoAspect = 96.0f / 112.0f;
    for (const WindowSize& size : kWindowSizes)
    {
        StandInWindow window(size);
        SCOPED_TRACE(window.name());
        // The HUD is fitted to this size before anything is shown, so every check below measures
        // it at this size.
        app.mHud->fitToWindow(size.width, size.height);
        app.mLanguage = "ITA";
        app.mHud->showFigureInfo("Direct-X", "Gianni R. Castaldo", "Flickpit/SkinGiaCas",
                                 "terzino sinistro")
            ->show();
        app.mHud->showRefereeMessage(app.mMessages->defenceQuestionText("OpenGL", "Direct-X", "ITA"))
            ->show();
        app.mHud->updateScore(2, 3)->show();
        app.mHud->showTurn("Direct-X", 2, false);
        // The first drawing of a text may come before its font is loaded.
        window.draw();
        // The second draw is the one that counts, since by then the fonts are loaded and the text
        // has its real size.
        window.draw();
        HudLayoutCheck::expectHudFits(window.name());
        EXPECT_NEAR(aspect("Flickpit/Main"), cardAspect, 0.02f * cardAspect);
        EXPECT_NEAR(aspect("Flickpit/ArbitroFoto"), photoAspect, 0.02f * photoAspect);
        saveScreenshot(window.name(), window.target());

        // Every roster figure's card is checked in both languages, with the role text in the
        // language of the match.
        for (const RosterEntry& figure : Roster::kEntries)
        {
            for (const char* language : kLanguages)
            {
                app.mLanguage = language;
                // Back to the boxes' own widths: a text area keeps the width
                // of the longest line it has drawn.
                app.mHud->fitToWindow(size.width, size.height);
                app.mHud->showFigureInfo(
                    figure.team, figure.name, figure.skin,
                    app.mLanguage == "ITA" ? figure.roleItalian : figure.roleEnglish);
                window.draw();
                HudLayoutCheck::expectHudFits(window.name() + ", card of " + figure.name + " " +
                                              language);
            }
        }
        // Each of the 49 referee texts is shown alone after a fresh fit.
        for (const std::string& text : refereeTexts)
        {
            app.mHud->fitToWindow(size.width, size.height);
            app.mHud->showRefereeMessage(text);
            window.draw();
            HudLayoutCheck::expectHudFits(window.name() + ", referee: " + text);
        }
        // Every decision with every reason under it, and every turn.
        using Reason = RuleMessages::Reason;
        RuleMessages& m = *app.mMessages;
        for (const char* l : kLanguages)
            for (const char* t : kTeams)
            {
                app.mLanguage = l;
                for (const std::string& decision :
                     {m.foulText(t, l), m.foulContactText(t, l), m.outsideText(t, l),
                      m.goalKickText(t, l), m.cornerText(t, l), m.turnSwitchText(t, l)})
                    for (Reason reason :
                         {Reason::NoTouch, Reason::OpponentsLast, Reason::ThirdShot, Reason::OutOff,
                          Reason::FoulBy, Reason::DefenceFoulBy, Reason::GoalConceded,
                          Reason::GoalKickOff})
                    {
                        app.mHud->fitToWindow(size.width, size.height);
                        app.mHud->showRefereeMessage(decision, m.reasonText(reason, t, l));
                        window.draw();
                        HudLayoutCheck::expectHudFits(window.name() + ", referee: " + decision +
                                                      " / " + m.reasonText(reason, t, l));
                    }
                // The shot counts run one past the limit, and the last one is shown with the over
                // flag set.
                for (int shots = 1; shots <= Referee::kShotsPerTurn + 1; ++shots)
                {
                    app.mHud->fitToWindow(size.width, size.height);
                    app.mHud->showTurn(t, shots, shots > Referee::kShotsPerTurn);
                    window.draw();
                    HudLayoutCheck::expectHudFits(window.name() + ", turn of " + t + " " + l);
                }
                // Texts of five lines with a line under them: the goal cry
                // with who scored, the questions a side played elsewhere
                // answers.
                const char* other = std::string(t) == kTeams[0] ? kTeams[1] : kTeams[0];
                // Each pair puts a line under a five-line text, the tallest case the referee's box
                // is checked with.
                const std::pair<std::string, std::string> underFiveLines[] = {
                    {RuleMessages::kGoalText, m.goalReasonText(t, other, l)},
                    {m.defenceQuestionText(other, t, l), m.decidingText(Seats::Who::kFriend, l)},
                    {m.keeperQuestionText(l), m.decidingText(Seats::Who::kComputer, l)}};
                for (const auto& shown : underFiveLines)
                {
                    app.mHud->fitToWindow(size.width, size.height);
                    app.mHud->showRefereeMessage(shown.first, shown.second);
                    window.draw();
                    HudLayoutCheck::expectHudFits(window.name() + ", referee: " + shown.first +
                                                  " / " + shown.second);
                }
                // Who plays each side, against the computer and over the
                // network, on the score board and in the turn box.
                for (SideController* elsewhere : {&computer, &friendsComputer})
                {
                    // The other side is seated with each kind of controller, then unseated so the
                    // next language and side start with the usual seats.
                    app.mSeats->seat(other, elsewhere);
                    for (const char* turn : kTeams)
                    {
                        app.mHud->fitToWindow(size.width, size.height);
                        app.mHud->updateScore(1, 2);
                        app.mHud->showTurn(turn, 1, false);
                        window.draw();
                        HudLayoutCheck::expectHudFits(window.name() + ", seats, turn of " + turn +
                                                      " " + l);
                    }
                    app.mSeats->seat(other, nullptr);
                }
            }
        // One decision with a reason is shown again so the saved picture has both lines.
        app.mHud->showRefereeMessage(m.turnSwitchText("OpenGL", "ITA"),
                                     m.reasonText(Reason::GoalConceded, "OpenGL", "ITA"));
        window.draw();
        saveScreenshot(window.name() + "-reason", window.target());

        for (Ogre::Overlay* hud :
             {app.mHud->mPanelOverlay, app.mHud->mRefereeOverlay, app.mHud->mScoreOverlay,
              app.mHud->mTurnOverlay})
            hud->hide();
        for (const char* banner : {"Flickpit/Final1", "Flickpit/Final2"})
        {
            Ogre::Overlay* bannerOverlay = Ogre::OverlayManager::getSingleton().getByName(banner);
            Ogre::Overlay* cup = Ogre::OverlayManager::getSingleton().getByName("Flickpit/Coppa");
            bannerOverlay->show();
            cup->show();
            window.draw();
            // Each banner is checked together with the cup, then both are hidden before the next
            // banner.
            HudLayoutCheck::expectCeremonyFits(window.name(), banner);
            saveScreenshot(window.name() + "-" + Ogre::StringUtil::split(banner, "/")[1],
                           window.target());
            bannerOverlay->hide();
            cup->hide();
        }
    }
    // The HUD is fitted back to the real window, so later tests see it at the window's size rather
    // than at the last texture's.
    app.mHud->fitToWindow(app.mWindow->getWidth(), app.mWindow->getHeight());
}

TEST_F(HudTest, CardLabelsFollowTheLanguage)
{
    struct Labels
    {
        const char* language;
        const char* team;
        const char* role;
    };
    // French has no labels of its own, so it gets the English ones; only the labels change with
    // the language, not the role text passed in.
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
        // showFigureInfo fills the card and returns its overlay without showing it.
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
    // Values outside 0 to 5, both 7 and -1, map to the five digit picture.
    const Score scores[] = {{0, 0, "Score/Zero", "Score/Zero"},
                            {3, 1, "Score/Tre", "Score/Uno"},
                            {4, 5, "Score/Quattro", "Score/Cinque"},
                            {2, 7, "Score/Due", "Score/Cinque"},
                            {-1, 2, "Score/Cinque", "Score/Due"}};
    for (const Score& s : scores)
    {
        EXPECT_EQ(app.mHud->updateScore(s.first, s.second), app.mHud->mScoreOverlay);
        EXPECT_EQ(element("Flickpit/P1")->getMaterialName(), s.p1);
        EXPECT_EQ(element("Flickpit/P2")->getMaterialName(), s.p2);
    }
    // showRefereeMessage sets the caption and returns the referee overlay without showing it.
    EXPECT_EQ(app.mHud->showRefereeMessage("FOUL!\nTurn switch"), app.mHud->mRefereeOverlay);
    EXPECT_EQ(element("Flickpit/Descrizione")->getCaption(), "FOUL!\nTurn switch");
    EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());
}

TEST_F(HudTest, HidingWhatIsHiddenDoesNothing)
{
    EXPECT_FALSE(app.mHud->isPanelVisible());
    // Hiding panels that are already hidden changes nothing.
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
    // A frame still draws after the hide calls, with both overlays hidden.
    EXPECT_TRUE(renderFrames(1));
}
