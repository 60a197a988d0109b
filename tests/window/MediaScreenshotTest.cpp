// Renders the game's media in the real window and keeps the pictures as
// test artifacts (<build>/test-artifacts/media-*.png): the kick-off from the
// overview camera and from behind an aimed figure of either side, the
// head-up display, the start screens and the closing ceremony.

#include "app/Application.h"
#include "match/CameraPlacement.h"
#include "match/Roster.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <chrono>
#include <filesystem>

// Builds the pitch, figures and aiming rig itself from the Roster constants instead of entering a
// match, then saves a screenshot of each view.
class MediaScreenshotTest : public WindowedGameTest
{
protected:
    // The game starts on the language screen; every picture here shows one
    // thing at a time, so that screen goes first.
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        // mStartOverlay may be null; it is only hidden when present.
        if (app.mStartOverlay)
            app.mStartOverlay->hide();
    }

    Ogre::SceneManager* sm() { return app.mSceneMgr; }

    // The pitch, the scenery, the ball and both teams as they line up.
    void buildKickOff()
    {
        // The pitch is a cube mesh flattened and stretched by the pitch scale of its node.
        Ogre::Entity* floor = sm()->createEntity("pavimento", "cube.mesh");
        floor->setMaterialName("Examples/Pavimento");
        field = sm()->getRootSceneNode()->createChildSceneNode("CampoNode");
        field->attachObject(floor);
        field->setScale(Roster::kPitchScale);

        // child hangs every piece under the pitch node, so the Roster scales and positions are in
        // pitch space.
        child("PalloneNode", sm()->createEntity("pallone", "pallone.mesh"), Roster::kBallScale,
              Roster::kBallSpot);
        child("StaccNode", sm()->createEntity("staccionata", "staccionata.mesh"),
              Roster::kFenceScale, Roster::kFencePosition);
        child("Porta1Node", sm()->createEntity("porta1", "porta.mesh"), Roster::kGoalScale,
              Roster::kGoal1Position);
        child("Porta2Node", sm()->createEntity("porta2", "porta.mesh"), Roster::kGoalScale,
              Roster::kGoal2Position)
            ->yaw(Ogre::Degree(180));

        // The first outfield figure created on each side; later rows without a mesh clone it, so
        // such a row needs an earlier "omino" row of its side in kEntries.
        Ogre::Entity* homeFirst = nullptr;
        Ogre::Entity* awayFirst = nullptr;
        for (const RosterEntry& row : Roster::kEntries)
        {
            // The side is read from the node name's first letter: 'f' is away, anything else home.
            const bool away = row.node[0] == 'f';
            Ogre::Entity* e;
            if (row.mesh)
            {
                e = sm()->createEntity(row.entity, row.mesh);
                // Only "omino" rows become the template; goalkeeper rows keep their own mesh and
                // are never cloned.
                if (row.kind == std::string("omino"))
                    (away ? awayFirst : homeFirst) = e;
            }
            else
                e = (away ? awayFirst : homeFirst)->clone(row.entity);
            child(row.node, e, Roster::kFigureScale, row.kickOff);
        }

        Ogre::Light* light = sm()->createLight("luce1");
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* lightNode = sm()->getRootSceneNode()->createChildSceneNode();
        lightNode->attachObject(light);
        // The light points downward and toward +z.
        lightNode->setDirection(Ogre::Vector3(0, -1, 1));
        light->setDiffuseColour(0.25f, 0.25f, 0.25f);
        light->setSpecularColour(0.2f, 0.2f, 0.2f);
    }

    Ogre::SceneNode* child(const char* name, Ogre::Entity* e, const Ogre::Vector3& scale,
                           const Ogre::Vector3& position)
    {
        // Requires field from buildKickOff; the name must be unused in the scene manager.
        Ogre::SceneNode* n = field->createChildSceneNode(name);
        n->attachObject(e);
        n->setScale(scale);
        n->setPosition(position);
        return n;
    }

    // The aiming rig hung on a figure as the mouse builds it, with the
    // player camera behind the figure and the marker at `markerX`.
    void aimWith(const char* nodeName, float markerX)
    {
        Ogre::SceneNode* n = sm()->getSceneNode(nodeName);
        const bool away = nodeName[0] == 'f';
        // Skipping the side letter, "cPortiere" and "fPortiere" both compare as "Portiere".
        const bool keeper = std::string(nodeName + 1) == "Portiere";
        // These node and entity names are fixed, so a second aimWith needs the previous rig
        // destroyed first, as the two-sided test does.
        Ogre::SceneNode* camNode = n->createChildSceneNode("NewCamera");
        Ogre::SceneNode* power = n->createChildSceneNode("Power");
        Ogre::SceneNode* marker = n->createChildSceneNode("SegnaForza");
        Ogre::SceneNode* arrow = n->createChildSceneNode("FrecciaPlayer");
        marker->setScale(1, 1.2f, 1);
        power->setScale(0.5f, 0.5f, 0.5f);
        power->setPosition(0, 50, 0);
        if (away)
        {
            power->yaw(Ogre::Degree(180));
            arrow->setPosition(0, 7, -3);
            // The away marker sits one unit lower, at y 49 against 50 for home, with the power
            // gauge yawed half round.
            marker->setPosition(markerX, 49, -2);
        }
        else
        {
            arrow->yaw(Ogre::Degree(180));
            arrow->setPosition(0, 7, 3);
            marker->setPosition(markerX, 50, -2);
        }
        arrow->attachObject(sm()->createEntity("freccia", "freccia.mesh"));
        power->attachObject(sm()->createEntity("energia", "energia.mesh"));
        marker->attachObject(sm()->createEntity("forza", "forza.mesh"));
        // An Ogre movable object can have only one parent, so the camera is detached from any
        // earlier node before being attached here.
        if (app.mCameraPlayer->isAttached())
            app.mCameraPlayer->detachFromParent();
        camNode->attachObject(app.mCameraPlayer);
        // Behind the figure along its side's axis: cTerzinoDx gets (0, 1000, -2500), fCentravanti
        // (0, 1000, 2500), a goalkeeper 2000 instead of 2500.
        const Ogre::Vector3 offset(0, 1000, (away ? 1 : -1) * (keeper ? 2000 : 2500));
        setCameraPosition(app.mCameraPlayer, offset);
        // Turned half round for the home side, as the mouse does.
        if (away == cameraTurned)
        {
            // cameraTurned starts false: a first home aim yaws 180° and sets it true; a later away
            // aim yaws -180° back and clears it, so turns never add up.
            cameraYaw(app.mCameraPlayer, Ogre::Degree(away ? -180.0f : 180.0f));
            cameraTurned = !away;
        }
        app.mViewport->setCamera(app.mCameraPlayer);
    }

    void show(const char* overlay)
    {
        Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName(overlay);
        // A fatal assertion inside this helper ends only the helper; the test goes on and fails at
        // the end.
        ASSERT_NE(o, nullptr) << overlay;
        o->show();
    }
    void hide(const char* overlay)
    {
        Ogre::OverlayManager::getSingleton().getByName(overlay)->hide();
    }
    Ogre::OverlayElement* element(const char* name)
    {
        return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
    }

    void shoot(const std::string& name)
    {
        // Three frames are rendered first so that the overlay and scene changes appear in the
        // picture; the saved file must then exist.
        ASSERT_TRUE(renderFrames(3));
        EXPECT_TRUE(std::filesystem::exists(saveScreenshot("media-" + name)));
    }

    Ogre::SceneNode* field = nullptr;
    // Whether the player camera currently stands turned half round; read and flipped only by
    // aimWith.
    bool cameraTurned = false;
};

TEST_F(MediaScreenshotTest, KickOffFromTheOverviewCamera)
{
    buildKickOff();
    shoot("kickoff-overview");
}

TEST_F(MediaScreenshotTest, AimingFromBehindAHomeAndAnAwayFigure)
{
    buildKickOff();
    aimWith("cTerzinoDx", 12.5f);
    shoot("aim-home");

    // The same rig on the other side: the strong end stays on the right.
    sm()->destroyEntity("freccia");
    sm()->destroyEntity("energia");
    sm()->destroyEntity("forza");
    // Destroys the four rig nodes under the home figure, freeing their names for the away rig.
    sm()->getSceneNode("cTerzinoDx")->removeAndDestroyAllChildren();
    aimWith("fCentravanti", -12.5f);
    shoot("aim-away");
}

TEST_F(MediaScreenshotTest, AimingWithTheHomeGoalkeeper)
{
    buildKickOff();
    // Marker at x 0: centred between the two ends.
    aimWith("cPortiere", 0);
    shoot("aim-keeper");
}

TEST_F(MediaScreenshotTest, HeadUpDisplayOverTheMatch)
{
    buildKickOff();
    // The card of an away figure, the longest referee message (five lines)
    // and a score of 2 : 1.
    element("Flickpit/Nome")->setCaption("Gianni R. Castaldo");
    element("Flickpit/Squadra")->setCaption("Squadra: Direct-X");
    element("Flickpit/Ruolo")->setCaption("Ruolo: terzino sinistro");
    element("Flickpit/AnotherPanel")->setMaterialName("Flickpit/SkinGiaCas");
    element("Flickpit/Descrizione")
        ->setCaption("Current turn is for\nOpenGL team\n\nDoes Direct-X want to move\na player "
                     "in defensive position?");
    element("Flickpit/P1")->setMaterialName("Score/Due");
    element("Flickpit/P2")->setMaterialName("Score/Uno");
    show("Flickpit/PanelOverlay");
    show("Flickpit/Arbitro");
    show("Flickpit/Punteggio");
    shoot("hud");

    // The widest line of all, the frame statistics, the other card.
    element("Flickpit/Descrizione")
        ->setCaption("FOUL!\nYou touched an enemy\nplayer. Turn switch to Direct-X team");
    element("Flickpit/Nome")->setCaption("Paolo Ventresca");
    element("Flickpit/Squadra")->setCaption("Team: OpenGL");
    element("Flickpit/Ruolo")->setCaption("Role: goalkeeper");
    element("Flickpit/AnotherPanel")->setMaterialName("Flickpit/SkinPaoVen");
    element("Flickpit/P1")->setMaterialName("Score/Tre");
    element("Flickpit/P2")->setMaterialName("Score/Zero");
    // Pairs of debug-overlay element and caption, filled in before the overlay is shown.
    const char* stats[][2] = {{"Core/AverageFps", "Average FPS: 59.9"},
                              {"Core/CurrFps", "Current FPS: 60"},
                              {"Core/BestFps", "Best FPS: 61.2 14 ms"},
                              {"Core/WorstFps", "Worst FPS: 48.5 22 ms"},
                              {"Core/NumTris", "Triangle Count: 61234"},
                              {"Core/DebugText", "Wrote screenshot_1.png"}};
    for (const auto& s : stats)
        element(s[0])->setCaption(s[1]);
    show("Core/DebugOverlay");
    shoot("hud-statistics");
}

TEST_F(MediaScreenshotTest, StartScreens)
{
    // Pairs of start-screen overlay and screenshot name.
    const char* screens[][2] = {{"Flickpit/Menu4", "start-italiano"},
                                {"Flickpit/Menu", "start-english"},
                                {"Flickpit/Menu5", "start-instructions-english"},
                                {"Flickpit/Menu6", "start-instructions-italiano"}};
    for (const auto& s : screens)
    {
        show(s[0]);
        shoot(s[1]);
        // Each screen is hidden after its shot so the next one appears alone.
        hide(s[0]);
    }
}

TEST_F(MediaScreenshotTest, CeremonyWithBannerCupAndFireworks)
{
    for (const char* winner : {"Flickpit/Final1", "Flickpit/Final2"})
    {
        // Emptying the scene on each pass also destroys the previous pass's particle system, so
        // the name "artificio" can be used again.
        sm()->destroyAllEntities();
        sm()->clearScene();
        // The camera stands 25 units out on z looking at the origin, where the fireworks node is
        // created.
        setCameraPosition(app.mCamera, Ogre::Vector3(0, 0, 25));
        cameraLookAt(app.mCamera, Ogre::Vector3(0, 0, 0));
        app.mCamera->setNearClipDistance(0.1f);
        app.mCamera->setFarClipDistance(5000);
        app.mViewport->setCamera(app.mCamera);
        show(winner);
        show("Flickpit/Coppa");
        Ogre::ParticleSystem* fireworks =
            sm()->createParticleSystem("artificio", "Flickpit/erruption");
        sm()->getRootSceneNode()->createChildSceneNode()->attachObject(fireworks);
        // Let the first bursts open up.
        const auto start = std::chrono::steady_clock::now();
        // Rendering for 900 ms of wall time, not a frame count, lets the particles develop the
        // same amount whatever the frame rate.
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(900))
            ASSERT_TRUE(renderFrames(1));
        // Index 14 is the digit in "Flickpit/Final1" or "Flickpit/Final2": 1 names the OpenGL
        // picture, 2 the Direct-X one.
        shoot(std::string("ceremony-") + (winner[14] == '1' ? "opengl" : "directx"));
        // Only the banner is hidden; the cup is shown again on the next pass anyway.
        hide(winner);
    }
}
