// The match scene as the start screens leave it: pitch, scenery, ball and
// both teams, the referee's kick-off text, the score and the sounds.

#include "app/Application.h"
#include "hud/Hud.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Roster.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "sound/SoundManager.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <set>
#include <string>

namespace
{
const Ogre::Vector3 kPitchScale(300, 0.2f, 400);

// Passing false asks for a live element rather than a template of that name.
Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name, false);
}

MovingBody* bodyOf(const std::string& entityName)
{
    // getEntity throws if the scene has no entity of that name, so a wrong name in kExpected fails
    // loudly instead of returning null.
    const Ogre::Any& any =
        app.mSceneMgr->getEntity(entityName)->getUserObjectBindings().getUserAny();
    // Entities without a bound user value yield nullptr here; the scenery test relies on that for
    // its floor, fence and goals.
    return any.has_value() ? Ogre::any_cast<MovingBody*>(any) : nullptr;
}

// One row per body the match scene must hold: its node and entity names, the texts its card shows
// in each language, its team, its skin material and its kick-off place in pitch coordinates.
struct Expected
{
    const char* node;
    const char* entity;
    const char* kind;
    const char* name;
    const char* roleIta;
    const char* roleEng;
    const char* team;
    const char* skin;
    Ogre::Vector3 position;
};

// Written out again here, not taken from the game's table, so that a slip
// in either shows.
const Expected kExpected[] = {
    {"PalloneNode", "pallone", "pallone", "pallone", "", "", "", "pallone", {0.7f, 1600, 0}},
    {"cPortiere", "portiere1", "portiere", "Paolo Ventresca", "portiere", "goalkeeper", "OpenGL", "Flickpit/SkinPaoVen", {0, 20, -38}},
    {"fPortiere", "portiere2", "portiere", "Dario Lombrici", "portiere", "goalkeeper", "Direct-X", "Flickpit/SkinDarLom", {0, 50, 38}},
    {"cCentravanti", "ominoCasa1", "omino", "Nico Bellasalma", "centravanti", "forwarder", "OpenGL", "Flickpit/SkinNicBel", {10, 0, -6}},
    {"cPunta", "ominoCasa2", "omino", "Tonio Di Sabato", "punta", "forwarder", "OpenGL", "Flickpit/SkinTonDis", {-10, 0, -6}},
    {"cAlaDx", "ominoCasa3", "omino", "Leo Pirri", "ala sinistra", "left midfielder", "OpenGL", "Flickpit/SkinLeoPir", {30, 0, -10}},
    {"cAlaSx", "ominoCasa4", "omino", "Sergio Del Fiume", "ala destra", "right midfielder", "OpenGL", "Flickpit/SkinSerDel", {-30, 0, -10}},
    {"cIncontrista", "ominoCasa5", "omino", "Ettore Calabrone", "incontrista", "midfielder", "OpenGL", "Flickpit/SkinEttCal", {-15, 0, -18}},
    {"cTrequartista", "ominoCasa6", "omino", "Fausto Di Renzo", "trequartista", "midfielder", "OpenGL", "Flickpit/SkinFauDir", {15, 0, -18}},
    {"cTerzinoDx", "ominoCasa7", "omino", "Nello Garbato", "terzino sinistro", "left defender", "OpenGL", "Flickpit/SkinNelGar", {28, 0, -30}},
    {"cTerzinoSx", "ominoCasa8", "omino", "Pino Trezza", "terzino destro", "right defender", "OpenGL", "Flickpit/SkinPinTre", {-28, 0, -30}},
    {"cStopper", "ominoCasa9", "omino", "Ciro De Marinis", "stopper", "stopper defender", "OpenGL", "Flickpit/SkinCirDem", {9, 0, -30}},
    {"cLibero", "ominoCasa10", "omino", "Enzo Pellecchia", "libero", "free defender", "OpenGL", "Flickpit/SkinEnzPel", {-9, 0, -30}},
    {"fCentravanti", "ominoOspite1", "omino", "Bruno Ascolese", "centravanti", "forwarder", "Direct-X", "Flickpit/SkinBruAsc", {10, 0, 6}},
    {"fPunta", "ominoOspite2", "omino", "Rocco Fittipaldo", "punta", "forwarder", "Direct-X", "Flickpit/SkinRocFit", {-10, 0, 6}},
    {"fAlaDx", "ominoOspite3", "omino", "Gianni R. Castaldo", "ala destra", "right midfielder", "Direct-X", "Flickpit/SkinGiaCas", {30, 0, 10}},
    {"fAlaSx", "ominoOspite4", "omino", "Livio Zampella", "ala sinistra", "left midfielder", "Direct-X", "Flickpit/SkinLivZam", {-30, 0, 10}},
    {"fIncontrista", "ominoOspite5", "omino", "Sandro Orefice", "incontrista", "midfielder", "Direct-X", "Flickpit/SkinSanOre", {-15, 0, 18}},
    {"fTrequartista", "ominoOspite6", "omino", "Felice Manzo", "trequartista", "midfielder", "Direct-X", "Flickpit/SkinFelMan", {15, 0, 18}},
    {"fTerzinoDx", "ominoOspite7", "omino", "Oreste Bonavita", "terzino destro", "right defender", "Direct-X", "Flickpit/SkinOreBon", {28, 0, 30}},
    {"fTerzinoSx", "ominoOspite8", "omino", "Silvio Carbonara", "terzino sinistro", "left defender", "Direct-X", "Flickpit/SkinSilCar", {-28, 0, 30}},
    {"fStopper", "ominoOspite9", "omino", "Elio Santangelo", "stopper", "stopper defender", "Direct-X", "Flickpit/SkinEliSan", {9, 0, 30}},
    {"fLibero", "ominoOspite10", "omino", "Tullio Ferrante", "libero", "free defender", "Direct-X", "Flickpit/SkinTulFer", {-9, 0, 30}},
};
} // namespace

// Parameterised on the language code; each case enters the match in "ITA" or "ENG".
class MatchSceneTest : public WindowedGameTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(MatchSceneTest, BodiesStandInTheKickOffFormationWithTheirTexts)
{
    const std::string language = GetParam();
    // enterMatch leaves the window on the match scene as the start screens do, so everything below
    // is checked before any turn is played.
    enterMatch(language);

    std::set<MovingBody*> bodies;
    for (const Expected& e : kExpected)
    {
        SCOPED_TRACE(e.node);
        MovingBody* body = bodyOf(e.entity);
        ASSERT_NE(body, nullptr);
        bodies.insert(body);
        EXPECT_EQ(body->getNode()->getName(), e.node);
        // Every body hangs from the pitch node, which is why the world position below is the
        // kick-off place times kPitchScale.
        EXPECT_EQ(body->getNode()->getParentSceneNode(), app.mRendering->mFieldNode);
        EXPECT_EQ(body->getKind(), e.kind);
        EXPECT_EQ(body->getName(), e.name);
        // Only the roles change with the language; names, teams and skins are the same in both
        // cases.
        EXPECT_EQ(body->getRole(), language == "ITA" ? e.roleIta : e.roleEng);
        EXPECT_EQ(body->getTeam(), e.team);
        EXPECT_EQ(body->getSkin(), e.skin);
        EXPECT_EQ(body->getPosition(), e.position);
        // mStartPosition must match the kick-off place too, since it is where bodies are put back
        // later.
        EXPECT_EQ(body->mStartPosition, e.position);
        // At kick-off nothing moves yet: zero speed and no direction.
        EXPECT_EQ(body->getSpeed(), 0.0f);
        EXPECT_EQ(body->getDirection(), Ogre::Vector3::ZERO);
        // The pitch node's scale carries every figure into the world.
        EXPECT_TRUE(body->getNode()->_getDerivedPosition().positionEquals(e.position * kPitchScale,
                                                                          1e-3f));
        // Bodies are seen by the collision query.
        EXPECT_NE(app.mSceneMgr->getEntity(e.entity)->getQueryFlags() & 0xFFFFFF98u, 0u);
    }
    // 23 rows in kExpected: the ball, two goalkeepers and ten outfield figures per side.
    EXPECT_EQ(bodies.size(), 23u);
    // The rendering's own list must hold the same count, so no extra body slipped in outside the
    // table.
    EXPECT_EQ(app.mRendering->allBodies().size(), 23u);
    // mBall must be the very body bound to the "pallone" entity, not a copy.
    EXPECT_EQ(app.mRendering->mBall, bodyOf("pallone"));
    EXPECT_TRUE(app.mRendering->mBall->getNode()->_getDerivedPosition().positionEquals(
        Ogre::Vector3(210, 320, 0), 1e-3f));

    // The first selection: the home side's right back.
    EXPECT_EQ(app.mSelection->getBody(), app.mRendering->mcTerzinoDx);
    // Paired with the body check above: the home side, not the away side, gets the first turn.
    EXPECT_FALSE(app.mSelection->isAway());

    // Any language other than "ENG" expects the Italian caption, matching the two values this
    // suite is instantiated with.
    const std::string kickOff = language == "ENG"
                                    ? "KICK OFF!\nCurrent turn is for\nOpenGL team"
                                    : "CALCIO D'INIZIO!\nTurno d'attacco per la\nsquadra OpenGL";
    EXPECT_EQ(element("Flickpit/Descrizione")->getCaption(), kickOff);
    EXPECT_TRUE(app.mHud->mRefereeOverlay->isVisible());
    EXPECT_TRUE(app.mHud->mScoreOverlay->isVisible());
    EXPECT_FALSE(app.mHud->mPanelOverlay->isVisible());
    // Both score digits start on the zero material, for a score of 0 : 0.
    EXPECT_EQ(element("Flickpit/P1")->getMaterialName(), "Score/Zero");
    EXPECT_EQ(element("Flickpit/P2")->getMaterialName(), "Score/Zero");
    EXPECT_NE(app.mSound->mAtmosphere, nullptr);
    // The kick-off sound is started exactly once; a second start on entering the match would show
    // here.
    EXPECT_EQ(app.mSound->timesStarted("kickoff.mp3"), 1);

    saveScreenshot("match-kickoff-" + std::string(language == "ENG" ? "english" : "italiano"));
}

// Runs the kick-off test twice, once per language, so each caption and role set is checked.
INSTANTIATE_TEST_SUITE_P(Languages, MatchSceneTest, ::testing::Values("ITA", "ENG"));

using MatchScenerySceneTest = WindowedGameTest;

TEST_F(MatchScenerySceneTest, SceneryCarriesNoBodyAndIsLeftOutOfCollisions)
{
    enterMatch("ITA");
    struct Scenery
    {
        const char* entity;
        const char* node;
        Ogre::uint32 flags;
    };
    const Scenery scenery[] = {{"pavimento", "CampoNode", 100},
                               {"staccionata", "StaccNode", 101},
                               {"porta1", "Porta1Node", 102},
                               {"porta2", "Porta2Node", 103}};
    for (const Scenery& s : scenery)
    {
        SCOPED_TRACE(s.entity);
        Ogre::Entity* e = app.mSceneMgr->getEntity(s.entity);
        EXPECT_EQ(e->getQueryFlags(), s.flags);
        EXPECT_EQ(e->getQueryFlags() & 0xFFFFFF98u, 0u);
        // No bound user value means bodyOf would give nullptr: the scenery never takes part as a
        // moving body.
        EXPECT_FALSE(e->getUserObjectBindings().getUserAny().has_value());
        EXPECT_EQ(e->getParentSceneNode()->getName(), s.node);
    }
    EXPECT_EQ(app.mSceneMgr->getEntity("pavimento")->getSubEntity(0)->getMaterialName(),
              "Examples/Pavimento");
    // The same constant the kick-off test multiplies by, so both tests agree on the pitch's size.
    EXPECT_EQ(app.mRendering->mFieldNode->getScale(), kPitchScale);
    EXPECT_EQ(app.mRendering->mFenceNode->getPosition(), Ogre::Vector3(1.8f, -200, 1.5f));
    // The goals sit on the pitch's long axis at z = ±43.8, just behind the goalkeepers' reset
    // lines at ±43.
    EXPECT_EQ(app.mRendering->mGoal1Node->getPosition(), Ogre::Vector3(-0.2f, 0, -43.8f));
    EXPECT_EQ(app.mRendering->mGoal2Node->getPosition(), Ogre::Vector3(-0.2f, 0, 43.8f));
    // The second goal is turned half round about the vertical axis to face the first; the
    // tolerance absorbs float rounding in the quaternion.
    EXPECT_TRUE(app.mRendering->mGoal2Node->getOrientation().equals(
        Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));

    Ogre::Light* light = app.mSceneMgr->getLight("luce1");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_DIRECTIONAL);
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1));
    // The light itself is expected not to be attached.
    EXPECT_FALSE(light->isAttached());

    // The start screens cannot be left twice; asking for the scene again
    // keeps the one there is.
    MovingBody* ball = app.mRendering->mBall;
    app.mRendering->createScene();
    EXPECT_EQ(app.mRendering->mBall, ball);
    // Rendering must still work after the repeated createScene call.
    EXPECT_TRUE(renderFrames(2));
}

TEST_F(MatchScenerySceneTest, ResetFormationPutsTheGoalkeepersOnTheirLines)
{
    enterMatch("ITA");
    Rendering* r = app.mRendering;
    for (MovingBody* body : r->allBodies())
    {
        // Every body is moved to one spot and turned 30°, so resetFormation has to restore both
        // place and orientation to pass.
        body->setPosition(Ogre::Vector3(1, 0, 2));
        body->getNode()->yaw(Ogre::Degree(30));
    }
    r->resetFormation();
    // Goalkeepers go to z = ±43, not their kick-off ±38; the heights 20 and 50 stay as in
    // kExpected.
    EXPECT_EQ(r->mcPortiere->getPosition(), Ogre::Vector3(0, 20, -43));
    EXPECT_EQ(r->mfPortiere->getPosition(), Ogre::Vector3(0, 50, 43));
    // The node follows the body, so the drawn position matches the logical one.
    EXPECT_EQ(r->mcPortiere->getNode()->getPosition(), Ogre::Vector3(0, 20, -43));
    EXPECT_EQ(r->mBall->getPosition(), Ogre::Vector3(0.7f, 1600, 0));
    for (const Expected& e : kExpected)
    {
        SCOPED_TRACE(e.node);
        MovingBody* body = bodyOf(e.entity);
        // Goalkeepers are skipped because their reset place differs from the kick-off place in
        // kExpected.
        if (body->getKind() != "portiere")
        {
            EXPECT_EQ(body->getPosition(), e.position);
        }
        // The formation is every body's start place from now on: a foul in
        // the kick-off's shot puts bodies back here.
        EXPECT_EQ(body->mStartPosition, body->getPosition());
        // Identity orientation shows the 30° yaw applied above was undone for every body.
        EXPECT_EQ(body->getNode()->getOrientation(), Ogre::Quaternion::IDENTITY);
    }
}
