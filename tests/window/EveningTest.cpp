// An evening of play in the real window: a new match from the ceremony and
// from the menu of Escape, with nothing of the last match left over; the
// menu that stops the match and lets it go on where it was; quitting only
// on purpose; the options, applied at once and kept for the next start.

#include "ai/ComputerPlayer.h"
#include "app/Application.h"
#include "match/CameraPlacement.h"
#include "app/MatchMenu.h"
#include "app/MenuTexts.h"
#include "app/Options.h"
#include "app/OptionsScreen.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Roster.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "platform/MouseEvent.h"
#include "platform/SoundSystem.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/OverlayRect.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowPixels.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <iostream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Waits run four ticks a frame.
constexpr long long kMsPerFrame = 67;

Ogre::OverlayManager& overlays()
{
    return Ogre::OverlayManager::getSingleton();
}

std::string caption(const std::string& element)
{
    return overlays().getOverlayElement(element)->getCaption();
}

bool overlayShown(const std::string& name)
{
    Ogre::Overlay* o = overlays().getByName(name);
    return o && o->isVisible();
}

// The middle of an overlay element, as fractions of the window.
Ogre::Vector2 middleOfElement(const std::string& element)
{
    Ogre::OverlayElement* e = overlays().getOverlayElement(element);
    return {e->_getDerivedLeft() + e->_getWidth() / 2, e->_getDerivedTop() + e->_getHeight() / 2};
}

// Where a click lands on a value's line of the options: its "<", its text,
// or its ">", as the line is drawn now.
enum ValuePart
{
    kLowerArrow,
    kValueText,
    kRaiseArrow
};

Ogre::Vector2 onValue(const std::string& element, ValuePart part)
{
    const OverlayRect drawn = OverlayRect::of(element);
    const OverlayRect window = OverlayRect::viewport();
    // The arrows are a letter wide at the ends of the drawn line.
    const float x = part == kLowerArrow  ? drawn.left + 4
                    : part == kRaiseArrow ? drawn.right - 4
                                          : (drawn.left + drawn.right) / 2;
    return {x / window.right, (drawn.top + drawn.bottom) / 2 / window.bottom};
}

// Everything a match leaves in the engine, counted: a new match must come
// back to the same counts.
struct Leftovers
{
    std::size_t sceneNodes, entities, particleSystems, overlayCount, textures, sounds;

    static Leftovers now()
    {
        Ogre::SceneManager* scene = app.mSceneMgr;
        std::size_t nodes = 0;
        std::function<void(Ogre::Node*)> count = [&](Ogre::Node* node) {
            ++nodes;
            for (Ogre::Node* child : node->getChildren())
                count(child);
        };
        count(scene->getRootSceneNode());
        std::size_t overlayCount = 0;
        for (auto it = Ogre::OverlayManager::getSingleton().getOverlayIterator();
             it.hasMoreElements(); it.moveNext())
            ++overlayCount;
        auto textureMap = Ogre::TextureManager::getSingleton().getResourceIterator();
        const std::size_t textureCount = std::distance(textureMap.begin(), textureMap.end());
        return {nodes,
                scene->getMovableObjects("Entity").size(),
                scene->getMovableObjects("ParticleSystem").size(),
                overlayCount,
                textureCount,
                std::size_t(app.mSound->mSystem->loadedSoundCount())};
    }

    std::string text() const
    {
        std::ostringstream out;
        out << sceneNodes << " nodes, " << entities << " entities, " << particleSystems
            << " particle systems, " << overlayCount << " overlays, " << textures << " textures, "
            << sounds << " sounds";
        return out.str();
    }
};

class EveningTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mSilentSoundDevice = true;
        WindowedGameTest::SetUp();
    }

    Rendering& match() { return *app.mRendering; }
    Referee& referee() { return *app.mReferee; }

    // Waits run four ticks a frame.
    bool renderUntil(const std::function<bool()>& condition, int maxFrames = 2000)
    {
        return WindowedGameTest::renderUntil(condition, maxFrames, kMsPerFrame);
    }


    // OpenGL scores its winning goal into Direct-X's goal; true once the
    // ceremony is on.
    bool openGLWins()
    {
        referee().mScoreOpenGL = referee().mGoalsToWin - 1;
        match().mfPortiere->setPosition(Ogre::Vector3(25, 20, 38));
        shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
        return renderUntil([] { return gamePhase == GamePhase::kCeremony; });
    }

    // Every figure and the ball on its kick-off spot, every node where its
    // body is.
    void expectTheKickOffFormation()
    {
        for (const RosterEntry& row : Roster::kEntries)
        {
            MovingBody* body = match().*row.member;
            ASSERT_NE(body, nullptr) << row.name;
            EXPECT_EQ(body->getPosition(), row.kickOff) << row.name;
            EXPECT_EQ(body->getNode()->getPosition(), row.kickOff) << row.name;
        }
        EXPECT_EQ(match().mBall->getPosition(), Roster::kBallSpot);
    }

    // A fresh kick-off: 0 : 0, OpenGL to play, the formation, the kick-off
    // announced, nothing of the ceremony or of the menu.
    void expectAFreshKickOff(const std::string& language)
    {
        EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
        EXPECT_FALSE(matchOver);
        EXPECT_EQ(referee().mScoreDirectX, 0);
        EXPECT_EQ(referee().mScoreOpenGL, 0);
        EXPECT_EQ(referee().getAttackingTeam(), "OpenGL");
        expectTheKickOffFormation();
        EXPECT_EQ(app.mSelection->getBody(), match().mcTerzinoDx);
        EXPECT_TRUE(app.mMotion->mMoving.empty());
        ASSERT_NE(app.mHud->mRefereeOverlay, nullptr);
        ASSERT_NE(app.mHud->mScoreOverlay, nullptr);
        ASSERT_NE(app.mHud->mPanelOverlay, nullptr);
        EXPECT_TRUE(app.mHud->mRefereeOverlay->isVisible());
        EXPECT_TRUE(app.mHud->mScoreOverlay->isVisible());
        EXPECT_EQ(caption("Flickpit/Descrizione"),
                  app.mMessages->kickOffText("OpenGL", language));
        EXPECT_EQ(overlays().getOverlayElement("Flickpit/P1")->getMaterialName(), "Score/Zero");
        EXPECT_EQ(overlays().getOverlayElement("Flickpit/P2")->getMaterialName(), "Score/Zero");
        for (const char* gone : {"Flickpit/Final1", "Flickpit/Final2", "Flickpit/Coppa",
                                 "Flickpit/Tasti", "Flickpit/Pausa", "Flickpit/Opzioni"})
            EXPECT_FALSE(overlayShown(gone)) << gone;
        EXPECT_FALSE(app.mSceneMgr->hasParticleSystem("artificio"));
        EXPECT_EQ(app.mSound->mChampions, nullptr);
        EXPECT_NE(app.mSound->mAtmosphere, nullptr);
        EXPECT_EQ(app.mViewport->getCamera(), app.mCamera);
        EXPECT_FLOAT_EQ(app.mCamera->getNearClipDistance(), 1.0f);
    }
};
} // namespace

// From the ceremony, Return brings a new match with the same choices: the
// scene afresh, the score, referee and formation of a kick-off, none of the
// ceremony. Three matches in a row leave the engine with the same things.
TEST_F(EveningTest, ReturnOnTheCeremonyStartsAFreshMatchAgainAndAgain)
{
    enterMatch("ENG");
    ASSERT_TRUE(renderFrames(2));
    std::vector<Leftovers> atKickOff;
    for (int match = 1; match <= 3; ++match)
    {
        SCOPED_TRACE("match " + std::to_string(match));
        atKickOff.push_back(Leftovers::now());
        ASSERT_TRUE(openGLWins());
        ASSERT_TRUE(renderFrames(20));
        EXPECT_TRUE(overlayShown("Flickpit/Final1"));
        EXPECT_TRUE(overlayShown("Flickpit/Tasti")) << "the ceremony says how to go on";
        EXPECT_EQ(caption("Flickpit/Tasti/Testo"),
                  MenuTexts::of(MenuTexts::kCeremonyKeys, "ENG"));
        HudLayoutCheck::expectCeremonyFits("ceremony", "Flickpit/Final1");
        HudLayoutCheck::expectKeyLineFits("ceremony");
        EXPECT_FALSE(OverlayRect::of("Flickpit/Tasti/Box").overlaps(OverlayRect::of("Flickpit/Coppa/Trofeo")))
            << "the key line stays clear of the cup";
        if (match == 1)
            saveScreenshot("evening-ceremony-eng");
        const int whistles = app.mSound->timesStarted("kickoff.mp3");

        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(3));
        expectAFreshKickOff("ENG");
        EXPECT_EQ(app.mSound->timesStarted("kickoff.mp3"), whistles + 1);
        if (match == 1)
            saveScreenshot("evening-rematch-kick-off");
    }
    atKickOff.push_back(Leftovers::now());
    for (std::size_t i = 1; i < atKickOff.size(); ++i)
        EXPECT_EQ(atKickOff[i].text(), atKickOff[0].text()) << "kick-off " << i + 1;

    // The new match is played: a figure is picked and flicked.
    clickAt(screenPointOf(match().mcStopper));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(10));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderUntilShotEnds());
    saveScreenshot("evening-rematch-first-shot");
}

// After a rematch, with the Italian texts, the new match is played by the
// scripted player through the game's own input to its end (first to one
// goal, from the options, to keep the run short).
TEST_F(EveningTest, ASecondMatchPlaysToItsEnd)
{
    enterMatch("ITA");
    app.mOptions.matchLength = 0;
    referee().mGoalsToWin = app.mOptions.goalsToWin();
    ASSERT_TRUE(openGLWins());
    EXPECT_EQ(caption("Flickpit/Tasti/Testo"), MenuTexts::of(MenuTexts::kCeremonyKeys, "ITA"));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    expectAFreshKickOff("ITA");
    EXPECT_EQ(referee().mGoalsToWin, 1) << "the length chosen stays";

    ScriptedPlayer player(*this, 11u);
    ASSERT_TRUE(player.playMatch(6000))
        << player.shotsFired() << " shots, score " << referee().mScoreDirectX << ":"
        << referee().mScoreOpenGL << ", phase " << gamePhase;
    EXPECT_EQ(gamePhase, GamePhase::kCeremony);
    EXPECT_EQ(std::max(referee().mScoreDirectX, referee().mScoreOpenGL), 1);
    EXPECT_EQ(std::min(referee().mScoreDirectX, referee().mScoreOpenGL), 0);
    saveScreenshot("evening-second-ceremony-ita");
    std::cout << player.shotsFired() << " shots in " << player.framesRendered() << " frames\n";
}

// Escape during a shot stops the match under the menu: nothing moves while
// it is up, however long; NO (n) goes on exactly where it was, and the shot
// then runs to its end.
TEST_F(EveningTest, EscapeAsksAndNoGoesOnExactlyWhereTheMatchWas)
{
    enterMatch("ENG");
    clickAt(screenPointOf(match().mcStopper));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(10));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(4));
    ASSERT_EQ(gamePhase, GamePhase::kShot);

    std::vector<Ogre::Vector3> places;
    for (MovingBody* body : match().allBodies())
        places.push_back(body->getNode()->getPosition());
    const Ogre::Vector3 camera = getCameraPosition(app.mCamera);
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(120)) << "one Escape does not quit";
    EXPECT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_TRUE(overlayShown("Flickpit/Pausa"));
    EXPECT_EQ(caption("Flickpit/Pausa/Titolo"), MenuTexts::of(MenuTexts::kMenuTitle, "ENG"));
    saveScreenshot("evening-menu-eng");
    std::vector<Ogre::Vector3> under;
    for (MovingBody* body : match().allBodies())
        under.push_back(body->getNode()->getPosition());
    EXPECT_EQ(under, places) << "the shot stands still under the menu";
    EXPECT_EQ(getCameraPosition(app.mCamera), camera);

    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kShot);
    EXPECT_FALSE(overlayShown("Flickpit/Pausa"));
    ASSERT_TRUE(renderUntilShotEnds());
    EXPECT_TRUE(renderUntilPhase(GamePhase::kChooseFigure));
}

// The menu over the goalkeeper question hides its buttons and gives them
// back; its lines are chosen with the arrows and Return or with a click.
TEST_F(EveningTest, TheMenuIsDrivenByKeysAndPointerInItalian)
{
    enterMatch("ITA");
    clickAt(screenPointOf(match().mcPortiere));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    ASSERT_TRUE(app.mYesButton->isVisible());

    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_FALSE(app.mYesButton->isVisible()) << "the question's buttons wait under the menu";
    EXPECT_EQ(caption("Flickpit/Pausa/Voce0"), MenuTexts::of(MenuTexts::kGoOn, "ITA"));
    EXPECT_EQ(caption("Flickpit/Pausa/Voce3"), MenuTexts::of(MenuTexts::kStartScreens, "ITA"));
    EXPECT_EQ(caption("Flickpit/Pausa/Voce4"), MenuTexts::of(MenuTexts::kQuit, "ITA"));
    HudLayoutCheck::expectMenuFits("menu");
    saveScreenshot("evening-menu-ita");

    // Down to "Rematch", Return: the rematch is asked, NO lit first.
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(app.mMenu->isAsking());
    EXPECT_EQ(caption("Flickpit/Pausa/Titolo"), MenuTexts::of(MenuTexts::kRematchQuestion, "ITA"));
    saveScreenshot("evening-menu-rematch-question-ita");
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(app.mMenu->isAsking()) << "Return on the lit NO";
    EXPECT_EQ(app.mMenu->chosenLine(), MatchMenu::kRematch);

    // A click on the first line goes on: the question's buttons are back.
    clickAt(middleOfElement("Flickpit/Pausa/Barra0"));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    EXPECT_TRUE(app.mYesButton->isVisible());
    EXPECT_TRUE(app.mNoButton->isVisible());
}

// A rematch from the menu, in the middle of an aim: the aim goes with the
// old match and the new one kicks off.
TEST_F(EveningTest, ARematchFromTheMenuClearsTheAimAndKicksOff)
{
    enterMatch("ENG");
    clickAt(screenPointOf(match().mcStopper));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    referee().mScoreDirectX = 2;
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    clickAt(middleOfElement("Flickpit/Pausa/Barra2"));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_TRUE(app.mMenu->isAsking());
    input.tap(KeyCodes::kY, 'y');
    ASSERT_TRUE(renderFrames(3));
    expectAFreshKickOff("ENG");
    EXPECT_FALSE(app.mSceneMgr->hasSceneNode("NewCamera")) << "no aim left over";
    EXPECT_FALSE(app.mCameraPlayer->isAttached());
    saveScreenshot("evening-menu-rematch-kick-off");
}

// Quitting takes a purpose: Escape on the menu, or YES (y); a close request
// quits at once, menu or not.
TEST_F(EveningTest, EscapeTwiceQuits)
{
    enterMatch("ENG");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kEscape);
    EXPECT_FALSE(renderFrames(2)) << "a second Escape quits";
}

TEST_F(EveningTest, YesOnTheMenuQuits)
{
    enterMatch("ITA");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kY, 'y');
    EXPECT_FALSE(renderFrames(2));
}

TEST_F(EveningTest, ACloseRequestQuitsUnderTheMenu)
{
    enterMatch("ENG");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    input.closeWindow();
    EXPECT_FALSE(renderFrames(2));
}

// The options from the menu: every change acts at once and is kept in the
// player's folder; Return goes back to the menu, which goes on.
TEST_F(EveningTest, OptionsFromTheMenuActAtOnceAndAreKept)
{
    enterMatch("ENG");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    clickAt(middleOfElement("Flickpit/Pausa/Barra1"));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kOptionsScreen);
    EXPECT_FALSE(overlayShown("Flickpit/Pausa"));
    HudLayoutCheck::expectOptionsFit("options");
    saveScreenshot("evening-options-eng");

    // Aim speed: fast; aim direction: the figure follows the mouse.
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kRight);
    // Music down by three, effects silent.
    input.tap(KeyCodes::kDown);
    for (int i = 0; i < 3; ++i)
        input.tap(KeyCodes::kLeft);
    input.tap(KeyCodes::kDown);
    for (int i = 0; i < Options::kMaxVolume + 2; ++i)
        input.tap(KeyCodes::kLeft);
    // Match length: first to five (past the end it stays there).
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kRight);
    // Shot guide: from Guide to Full (before the first it stays there).
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kLeft);
    input.tap(KeyCodes::kLeft);
    ASSERT_TRUE(renderFrames(2));
    HudLayoutCheck::expectOptionsFit("options changed");
    saveScreenshot("evening-options-changed-eng");

    const Options& o = app.mOptions;
    EXPECT_EQ(o.aimSpeed, 1);
    EXPECT_TRUE(o.aimFollowsMouse);
    EXPECT_EQ(o.musicVolume, 7);
    EXPECT_EQ(o.effectsVolume, 0);
    EXPECT_EQ(o.goalsToWin(), 5);
    EXPECT_EQ(referee().mGoalsToWin, 5) << "the match's length changes at once";
    EXPECT_FLOAT_EQ(app.mSound->mSystem->gainOf(app.mSound->mAtmosphere), 0.7f)
        << "the music playing turns down at once";
    EXPECT_EQ(caption("Flickpit/Opzioni/Valore0"), "<  fast  >");
    EXPECT_EQ(caption("Flickpit/Opzioni/Valore1"), "<  turns right  >");
    EXPECT_EQ(caption("Flickpit/Opzioni/Valore5"), "<  first to 5  >");
    EXPECT_EQ(o.shotGuide, Options::ShotGuide::kFull);
    EXPECT_EQ(caption("Flickpit/Opzioni/Valore6"), "<  Full  >");
    EXPECT_TRUE(Options::load(Options::kFileName) == o) << "kept in the player's folder";

    // A click on a value's ">" raises it, on its "<" lowers it, on its text
    // moves to the next value, from the last back to the first.
    clickAt(onValue("Flickpit/Opzioni/Valore2", kRaiseArrow));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mOptions.musicVolume, 8);
    clickAt(onValue("Flickpit/Opzioni/Valore2", kLowerArrow));
    ASSERT_TRUE(renderFrames(2));
    clickAt(onValue("Flickpit/Opzioni/Valore2", kLowerArrow));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mOptions.musicVolume, 6);
    EXPECT_EQ(Options::load(Options::kFileName).musicVolume, 6);
    clickAt(onValue("Flickpit/Opzioni/Valore2", kValueText));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mOptions.musicVolume, 7) << "the text moves to the next value";
    clickAt(onValue("Flickpit/Opzioni/Valore5", kValueText));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mOptions.goalsToWin(), 1) << "after the last length, the first";
    clickAt(onValue("Flickpit/Opzioni/Valore1", kValueText));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(app.mOptions.aimFollowsMouse) << "a choice of two changes on its text";
    clickAt(onValue("Flickpit/Opzioni/Valore1", kRaiseArrow));
    clickAt(onValue("Flickpit/Opzioni/Valore5", kRaiseArrow));
    clickAt(onValue("Flickpit/Opzioni/Valore5", kRaiseArrow));
    clickAt(onValue("Flickpit/Opzioni/Valore5", kRaiseArrow));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(app.mOptions.aimFollowsMouse);
    EXPECT_EQ(app.mOptions.goalsToWin(), 5);
    saveScreenshot("evening-options-clicked-eng");

    // Return: back on the menu; NO: back in the match, where the aim now
    // turns the figure right at 90 degrees a window width.
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_TRUE(overlayShown("Flickpit/Pausa"));
    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);

    clickAt(screenPointOf(match().mcStopper));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    Ogre::SceneNode* node = app.mSelection->getBody()->getNode();
    const Ogre::Radian before = node->getOrientation().getYaw();
    input.mouseMove(0.6f, 0.5f, 0.1f, 0.0f);
    ASSERT_TRUE(renderFrames(2));
    const float turned = (node->getOrientation().getYaw() - before).valueDegrees();
    EXPECT_NEAR(turned, -9.0f, 0.01f) << "a tenth of a width to the right turns 9 degrees right";
}

// The options from the start screens: O on the language screen, and a
// click on the key line of the instructions. Escape there goes back, not
// out.
// White pixels (a text's) drawn inside an overlay element's box now.
int whitePixelsIn(const std::string& element)
{
    const WindowPixels pixels = WindowPixels::now();
    const unsigned w = pixels.width, h = pixels.height;
    const OverlayRect r = OverlayRect::of(element);
    int white = 0;
    for (unsigned y = unsigned(std::max(0.0f, r.top)); y < std::min(float(h), r.bottom); ++y)
        for (unsigned x = unsigned(std::max(0.0f, r.left)); x < std::min(float(w), r.right); ++x)
        {
            const unsigned char* p = pixels.at(x, y);
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return white;
}

TEST_F(EveningTest, OptionsFromTheStartScreens)
{
    ASSERT_TRUE(renderFrames(2));
    // The first two frames are all a still screen may draw before it
    // rests: the key line's letters are in them.
    EXPECT_GT(whitePixelsIn("Flickpit/Tasti/Box"), 30) << "the key line is drawn without its text";
    EXPECT_TRUE(overlayShown("Flickpit/Tasti"));
    EXPECT_EQ(caption("Flickpit/Tasti/Testo"), MenuTexts::of(MenuTexts::kStartKeys, "ITA"));
    HudLayoutCheck::expectKeyLineFits("language screen");
    saveScreenshot("evening-language-screen-key-line");
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kO, 'o');
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kOptionsScreen);
    EXPECT_EQ(caption("Flickpit/Opzioni/Titolo"), MenuTexts::of(MenuTexts::kOptionsTitle, "ENG"));
    saveScreenshot("evening-options-from-language-screen");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2)) << "Escape on the options goes back";
    EXPECT_EQ(gamePhase, GamePhase::kLanguageScreen);
    EXPECT_EQ(app.mLanguage, "ENG");

    input.tap(KeyCodes::kReturn);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    clickAt(middleOfElement("Flickpit/Tasti/Box"));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kOptionsScreen);
    // Down to the match length, first to two.
    for (int i = 0; i < OptionsScreen::kMatchLengthRow; ++i)
        input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kLeft);
    // The last line goes back.
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_FALSE(overlayShown("Flickpit/Tasti"));
    EXPECT_EQ(referee().mGoalsToWin, 2);
}

// What the options keep is what the next start plays with.
class KeptOptionsTest : public EveningTest
{
protected:
    std::string runFolder() const override
    {
        const std::string folder = WindowedGameTest::runFolder();
        std::ofstream(folder + "/" + Options::kFileName)
            << "aim_speed=very_fast\naim_direction=follows_mouse\nmusic_volume=4\n"
               "effects_volume=2\ngoals_to_win=1\n";
        return folder;
    }
};

TEST_F(KeptOptionsTest, TheNextStartPlaysWithTheKeptOptions)
{
    EXPECT_FLOAT_EQ(app.mOptions.turnPerWidth(), -180.0f);
    EXPECT_EQ(app.mOptions.musicVolume, 4);
    enterMatch("ENG");
    EXPECT_EQ(referee().mGoalsToWin, 1);
    EXPECT_FLOAT_EQ(app.mSound->mSystem->gainOf(app.mSound->mAtmosphere), 0.4f);
    EXPECT_FLOAT_EQ(app.mSound->mSystem->gainOf(app.mSound->mEffect), 0.2f)
        << "the kick-off whistle";
    ASSERT_TRUE(openGLWins()) << "one goal wins";
    EXPECT_EQ(referee().mScoreOpenGL, 1);
    saveScreenshot("evening-first-to-one-ceremony");
}

// Against the computer, a new match seats a fresh computer for the same
// side: the last one goes with its match. While the computer moves, the
// player's Escape still opens the menu, and the computer waits under it.
TEST_F(EveningTest, ARematchAgainstTheComputerSeatsAFreshComputer)
{
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(1));
    // Against the computer, the player on Direct-X: the computer kicks off.
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(app.mPlayChoice.mode, PlayChoice::Mode::kAgainstComputer);
    ASSERT_NE(app.mComputer, nullptr);
    ASSERT_EQ(app.mSeats->controllerOf("OpenGL"), app.mComputer);

    // The computer's move stands still under the menu.
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kAim; }));
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
    const Ogre::Quaternion turn = app.mSelection->getBody()->getNode()->getOrientation();
    ASSERT_TRUE(renderFrames(120, kMsPerFrame));
    EXPECT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_EQ(app.mSelection->getBody()->getNode()->getOrientation(), turn);

    clickAt(middleOfElement("Flickpit/Pausa/Barra2"));
    input.tap(KeyCodes::kY, 'y');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    ASSERT_NE(app.mComputer, nullptr);
    EXPECT_EQ(app.mSeats->controllerOf("OpenGL"), app.mComputer);
    EXPECT_EQ(app.mSeats->controllerOf("Direct-X"), nullptr);
    // The new computer kicks off: a shot is flicked.
    EXPECT_TRUE(renderUntil([] { return gamePhase == GamePhase::kShot; }, 3000));
}

namespace
{
// The start screens' overlays that are shown now.
bool playersScreenShown()
{
    return overlayShown("Flickpit/Giocatori") && gamePhase == GamePhase::kPlayersScreen;
}
} // namespace

// The ceremony shows the final score under the winner's banner; Escape
// there leaves for the players screen (not out of the game), from which
// another match is chosen and played. Going there and back again leaves
// the engine as the first kick-off had it.
TEST_F(EveningTest, TheCeremonyShowsTheFinalScoreAndEscapeLeadsBackToTheStartScreens)
{
    enterMatch("ENG");
    ASSERT_TRUE(renderFrames(2));
    std::vector<Leftovers> atKickOff;
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        atKickOff.push_back(Leftovers::now());
        referee().mScoreDirectX = 1;
        ASSERT_TRUE(openGLWins());
        ASSERT_TRUE(renderFrames(20));
        EXPECT_TRUE(overlayShown("Flickpit/Risultato"));
        EXPECT_EQ(caption("Flickpit/Risultato/Testo"), "Final score:  Direct-X 1 : 3 OpenGL");
        EXPECT_EQ(caption("Flickpit/Tasti/Testo"), "RETURN: rematch   ESC: start screens");
        // The text is centred on its place (OverlayRect measures it so).
        const OverlayRect score = OverlayRect::of("Flickpit/Risultato/Testo");
        EXPECT_TRUE(OverlayRect::of("Flickpit/Risultato/Box").contains(score)) << score;
        for (const char* other : {"Flickpit/Final1/Striscione", "Flickpit/Coppa/Trofeo",
                                  "Flickpit/Tasti/Box"})
            EXPECT_FALSE(OverlayRect::of("Flickpit/Risultato/Box").overlaps(OverlayRect::of(other)))
                << other;
        if (round == 1)
            saveScreenshot("evening-ceremony-final-score-eng");

        input.tap(KeyCodes::kEscape);
        ASSERT_TRUE(renderFrames(3)) << "Escape on the ceremony does not quit";
        EXPECT_TRUE(playersScreenShown());
        EXPECT_EQ(caption("Flickpit/Tasti/Testo"), MenuTexts::of(MenuTexts::kStartKeys, "ENG"));
        for (const char* gone : {"Flickpit/Final1", "Flickpit/Final2", "Flickpit/Coppa",
                                 "Flickpit/Risultato", "Flickpit/Pausa", "Flickpit/Arbitro",
                                 "Flickpit/Punteggio", "Flickpit/Turno"})
            EXPECT_FALSE(overlayShown(gone)) << gone;
        EXPECT_FALSE(app.mSceneMgr->hasParticleSystem("artificio"));
        EXPECT_FALSE(match().isSceneBuilt());
        EXPECT_EQ(app.mSound->mChampions, nullptr);
        if (round == 1)
            saveScreenshot("evening-ceremony-back-to-players-eng");

        // Two players again: the instructions, then a fresh kick-off.
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
        EXPECT_TRUE(overlayShown("Flickpit/Menu5"));
        if (round == 1)
            saveScreenshot("evening-ceremony-back-to-instructions-eng");
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(3));
        expectAFreshKickOff("ENG");
        if (round == 1)
            saveScreenshot("evening-ceremony-back-kick-off-eng");
    }
    atKickOff.push_back(Leftovers::now());
    for (std::size_t i = 1; i < atKickOff.size(); ++i)
        EXPECT_EQ(atKickOff[i].text(), atKickOff[0].text()) << "kick-off " << i + 1;
}

// The menu's "Back to the start screens" is asked first: NO stays on the
// menu, YES leaves the match for the players screen, where another mode is
// chosen: against the computer, which is then seated for its side.
TEST_F(EveningTest, TheMenuAsksBeforeGoingBackToTheStartScreens)
{
    enterMatch("ITA");
    referee().mScoreOpenGL = 2;
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    HudLayoutCheck::expectMenuFits("menu of five lines");
    clickAt(middleOfElement("Flickpit/Pausa/Barra3"));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_TRUE(app.mMenu->isAsking());
    EXPECT_EQ(caption("Flickpit/Pausa/Titolo"), "Tornare alle schermate iniziali?");
    saveScreenshot("evening-menu-start-screens-question-ita");
    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(app.mMenu->isAsking());
    EXPECT_EQ(app.mMenu->chosenLine(), MatchMenu::kStartScreens);
    EXPECT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_EQ(caption("Flickpit/Pausa/Voce3"), "Torna alle schermate iniziali");

    input.tap(KeyCodes::kReturn);
    input.tap(KeyCodes::kY, 'y');
    ASSERT_TRUE(renderFrames(3));
    EXPECT_TRUE(playersScreenShown());
    EXPECT_FALSE(overlayShown("Flickpit/Pausa"));
    EXPECT_FALSE(match().isSceneBuilt());
    saveScreenshot("evening-menu-back-to-players-ita");

    // Against the computer, the player on Direct-X.
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    EXPECT_EQ(caption("Flickpit/Menu6/Partita"),
              "Tu con Direct-X contro il computer (Medio): vince chi fa per primo 3 gol");
    saveScreenshot("evening-menu-back-instructions-computer-ita");
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(referee().mScoreOpenGL, 0);
    EXPECT_EQ(referee().mScoreDirectX, 0);
    ASSERT_NE(app.mComputer, nullptr);
    EXPECT_EQ(app.mSeats->controllerOf("OpenGL"), app.mComputer);
    EXPECT_EQ(app.mSeats->controllerOf("Direct-X"), nullptr);
    EXPECT_TRUE(renderUntil([] { return gamePhase == GamePhase::kShot; }, 3000))
        << "the computer kicks off";

    // And back once more, from a match against the computer: its computer
    // goes with it.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    clickAt(middleOfElement("Flickpit/Pausa/Barra3"));
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kY, 'y');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(playersScreenShown());
    EXPECT_EQ(app.mComputer, nullptr);
    EXPECT_EQ(app.mSeats->controllerOf("OpenGL"), nullptr);
}
