#include "app/MatchView.h"

#include "app/Application.h"
#include "app/MenuTexts.h"
#include "app/NetworkMatch.h"
#include "app/WindowFit.h"
#include "hud/Hud.h"
#include "input/AimLine.h"
#include "input/AimPointer.h"
#include "input/ClearView.h"
#include "input/Keyboard.h"
#include "input/Questions.h"
#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "platform/PointerMode.h"
#include "platform/WindowInput.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
// The overview camera looks (nearly) straight down on the pitch: the view
// of F5, or a glide ending there.
constexpr float kStraightDown = 0.95f;

// The ceremony is watched from close by, straight at the fireworks.
const Ogre::Vector3 kCeremonyCamera(0, 0, 25);
constexpr float kCeremonyNearClip = 0.1f;
constexpr float kCeremonyFarClip = 5000.0f;

// A figure's own look, and its see-through look while it is aimed.
const char* const kFigureMaterial = "Flickpit/Omino";
const char* const kVeiledFigureMaterial = "Flickpit/OminoVelato";

bool seenFromAbove()
{
    return app.mViewport && app.mCamera && app.mViewport->getCamera() == app.mCamera &&
           app.mCamera->getDerivedDirection().y < -kStraightDown;
}

Ogre::Entity* entityOf(MovingBody* body)
{
    Ogre::SceneNode* node = body->getNode();
    if (node->numAttachedObjects() == 0)
        return nullptr;
    return dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
}

void unveilEveryFigure()
{
    if (!app.mRendering)
        return;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        Ogre::Entity* figure = entityOf(body);
        if (figure && figure->getNumSubEntities() > 0 &&
            figure->getSubEntity(0)->getMaterialName() == kVeiledFigureMaterial)
            figure->setMaterialName(kFigureMaterial);
    }
}

void unloadTexture(const std::string& name)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    // A texture the match never loaded is left alone.
    if (textures.getByName(name, Ogre::RGN_AUTODETECT))
        textures.unload(name, Ogre::RGN_AUTODETECT);
}
} // namespace

bool MatchView::frameStarted(const Ogre::FrameEvent&)
{
    // The frame's input comes before its ticks: a key or a click lands
    // before the simulation moves on, wherever the engine happens to keep
    // this listener among the event processors.
    WindowInput::pumpForFrame();
    // What came from the other computer lands between two frames, as the
    // player's own input does.
    NetworkMatch::service();
    // A new window size is followed before the frame is drawn.
    WindowFit::followWindow();
    if (app.mRendering)
        app.mRendering->runDueTicks();
    // Aiming and placing the goalkeeper follow the mouse's own motion,
    // which the window's edge does not stop.
    PointerMode::setRelative(gamePhase == GamePhase::kAim ||
                             gamePhase == GamePhase::kPlaceKeeper);
    AimPointer::follow();
    ClearView::follow();
    if (app.mHud)
        app.mHud->drawSmaller(seenFromAbove() || ClearView::isAiming());
    return true;
}

bool MatchView::frameEnded(const Ogre::FrameEvent&)
{
    return !app.mKeyboard->mQuit;
}

void MatchView::kickOff(const std::string& attackers)
{
    if (app.mHud)
    {
        app.mHud->showRefereeMessage(app.mMessages->kickOffText(attackers, app.mLanguage))->show();
        app.mHud->updateScore(0, 0)->show();
    }
    if (app.mSound)
    {
        app.mSound->playAtmosphere();
        app.mSound->playKickOff();
    }
}

void MatchView::refereeFills(const std::string& text, const std::string& reasonLine)
{
    if (app.mHud)
        app.mHud->showRefereeMessage(text, reasonLine);
}

void MatchView::refereeBoxShown()
{
    if (app.mHud && app.mHud->mRefereeOverlay)
        app.mHud->mRefereeOverlay->show();
}

void MatchView::refereeBoxHidden()
{
    if (app.mHud)
        app.mHud->hideReferee();
}

void MatchView::questionAsked(const std::string& text)
{
    // A side played elsewhere shows no buttons, and the line under the
    // question says who decides.
    Questions::showButtons();
    if (app.mHud)
        app.mHud->showRefereeMessage(text, Questions::decidingLine())->show();
}

void MatchView::questionClosed()
{
    Questions::hideButtons();
}

void MatchView::figureCardHidden()
{
    if (app.mHud)
        app.mHud->hidePanel();
}

void MatchView::whistled()
{
    if (app.mSound)
        app.mSound->playKickOff();
}

void MatchView::goalScored(int scoreDirectX, int scoreOpenGL)
{
    if (app.mSound)
        app.mSound->playGoal();
    if (app.mHud)
        app.mHud->updateScore(scoreDirectX, scoreOpenGL)->show();
}

void MatchView::scoreChanged(int scoreDirectX, int scoreOpenGL)
{
    if (app.mHud)
        app.mHud->updateScore(scoreDirectX, scoreOpenGL);
}

void MatchView::rigBuilt(MovingBody* body)
{
    // The aimed figure is seen through.
    Ogre::Entity* figure = entityOf(body);
    if (!app.mHud || !figure || body->getKind() == "pallone")
        return;
    figure->setMaterialName(kVeiledFigureMaterial);
}

void MatchView::rigTakenDown()
{
    AimLine::remove();
    mShotGuide.remove();
    unveilEveryFigure();
}

void MatchView::watch(Ogre::Camera* camera)
{
    if (app.mViewport && camera)
        app.mViewport->setCamera(camera);
}

void MatchView::ticked()
{
    // What the player watches follows the match every tick: whose turn it
    // is beside the score, and the shot guide (or the aim line) while a
    // body is aimed. At the
    // ceremony the match's overlays are gone.
    if (!app.mHud || !app.mRendering || !app.mRendering->isSceneBuilt() ||
        gamePhase == GamePhase::kCeremony)
        return;
    const Referee& referee = *app.mReferee;
    app.mHud->showTurn(referee.getAttackingTeam(), referee.shotsLeft(), defensiveMove);
    if (mShotGuide.follow())
        AimLine::remove();
    else
        AimLine::follow();
}

void MatchView::ceremonyBegins(int scoreDirectX, int scoreOpenGL)
{
    // Without a display the match ends on the empty pitch: no banner, cup,
    // fireworks or music.
    if (!app.mHud)
        return;

    Hud* hud = app.mHud;
    hud->hideReferee();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (Ogre::Overlay** overlay :
         {&hud->mRefereeOverlay, &hud->mPanelOverlay, &hud->mScoreOverlay, &hud->mTurnOverlay})
    {
        if (*overlay)
            overlays.destroy(*overlay);
        *overlay = nullptr;
    }
    for (const char* texture : Hud::kMatchTextures)
        unloadTexture(texture);
    if (app.mSound)
        app.mSound->releaseAtmosphere();

    setCameraPosition(app.mCamera, kCeremonyCamera);
    cameraLookAt(app.mCamera, Ogre::Vector3::ZERO);
    app.mCamera->setNearClipDistance(kCeremonyNearClip);
    app.mCamera->setFarClipDistance(kCeremonyFarClip);
    Ogre::SceneManager* scene = app.mSceneMgr;
    scene->setAmbientLight(Ogre::ColourValue(1, 1, 1, 1));
    app.mViewport->setCamera(app.mCamera);

    const char* banner = scoreOpenGL > scoreDirectX ? "Flickpit/Final1" : "Flickpit/Final2";
    if (Ogre::Overlay* winner = overlays.getByName(banner))
        winner->show();
    if (Ogre::Overlay* cup = overlays.getByName("Flickpit/Coppa"))
        cup->show();
    hud->showFinalScore(MenuTexts::finalScore(scoreDirectX, scoreOpenGL, app.mLanguage));

    Ogre::ParticleSystem* fireworks = scene->createParticleSystem("artificio", "Flickpit/erruption");
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(
        Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    node->attachObject(fireworks);

    hud->showKeyLine(MenuTexts::of(MenuTexts::kCeremonyKeys, app.mLanguage));

    if (app.mSound)
        app.mSound->playChampions();
}
