// The cost of a drawn frame of the match at the kick-off (the pitch, the 23
// bodies, the HUD, the GUI, the game's frame listener) against a bare scene
// with the same entities where they stand, the same camera and nothing
// else, in the same run and the same window (1024x768 from run/ogre.cfg).
// Run under a virtual display with Mesa's software GL (scripts/bench.sh).
// Prints the median and 90th percentile of both and their ratio; before
// that, the time of the frame that answers Return on the instructions (the
// match scene built, the crowd's sound decoded and started, the first match
// frame drawn), and at the end the same for the start of the ceremony; then
// the real rendering loop's share of a core at the ceremony (fireworks,
// drawn every frame), on the machine's clock with the frame cap, with and
// without the still-screen rest (which must change nothing there).
#include "app/Application.h"
#include "app/StillScreen.h"
#include "platform/Clock.h"
#include "platform/FrameLimiter.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MotionDriver.h"
#include "platform/EventProcessor.h"
#include "platform/KeyCodes.h"
#include "platform/WindowInput.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedInput.h"

#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <Ogre.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kWarmUpFrames = 30;
// Both scenes are measured in turns of a few frames, so that a change in
// the machine's load weighs on both alike.
constexpr int kTurns = 15;
constexpr int kFramesPerTurn = 20;
constexpr long long kMsPerFrame = 16;

ManualClock gClock;

// How long the real loop is measured at the ceremony, each way.
constexpr double kLoopSeconds = 6.0;

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The loop of Application::go for kLoopSeconds on the machine's clock:
// prints the process's share of a core and the frames drawn per second.
void measureLoop(const char* what, bool rest)
{
    FrameLimiter limiter(FrameLimiter::displayRefreshRate());
    StillScreen still;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    int frames = 0;
    double seconds = 0;
    while (seconds < kLoopSeconds)
    {
        app.mRoot->renderOneFrame();
        ++frames;
        limiter.waitForNextFrame();
        if (rest)
            still.restAfterFrame();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("ceremony, real loop %s: %.2f cores, %.0f frames/s\n", what,
                (processCpuSeconds() - cpuStart) / seconds, frames / seconds);
}

void render(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        gClock.advance(kMsPerFrame);
        app.mRoot->renderOneFrame();
    }
}

// Appends the milliseconds each of n frames took.
void timeFrames(int n, std::vector<double>& ms)
{
    for (int i = 0; i < n; ++i)
    {
        gClock.advance(kMsPerFrame);
        const auto start = std::chrono::steady_clock::now();
        app.mRoot->renderOneFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start)
                         .count());
    }
}

// Milliseconds from now to the end of the next drawn frame, after `start`.
template <typename Start>
double timeToFirstFrame(Start start)
{
    const auto t0 = std::chrono::steady_clock::now();
    start();
    gClock.advance(kMsPerFrame);
    app.mRoot->renderOneFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
        .count();
}

double at(const std::vector<double>& sorted, double p)
{
    return sorted[std::size_t(p * double(sorted.size() - 1))];
}

// A scene of its own with a copy of every entity of the match where it
// stands, lit the same, seen by a copy of the match camera.
Ogre::Camera* bareCopyOfTheMatch()
{
    Ogre::SceneManager* match = app.mSceneMgr;
    Ogre::SceneManager* bare = app.mRoot->createSceneManager();
    bare->setAmbientLight(match->getAmbientLight());
    match->getRootSceneNode()->_update(true, false);
    int n = 0;
    for (const auto& entry : match->getMovableObjects("Entity"))
    {
        auto* e = static_cast<Ogre::Entity*>(entry.second);
        Ogre::SceneNode* node = e->getParentSceneNode();
        if (!node)
            continue;
        Ogre::Entity* copy = bare->createEntity("bare" + std::to_string(n++), e->getMesh());
        for (unsigned i = 0; i < e->getNumSubEntities(); ++i)
            copy->getSubEntity(i)->setMaterial(e->getSubEntity(i)->getMaterial());
        Ogre::SceneNode* copyNode = bare->getRootSceneNode()->createChildSceneNode(
            node->_getDerivedPosition(), node->_getDerivedOrientation());
        copyNode->setScale(node->_getDerivedScale());
        copyNode->attachObject(copy);
    }
    for (const auto& entry : match->getMovableObjects("Light"))
    {
        auto* l = static_cast<Ogre::Light*>(entry.second);
        Ogre::Light* copy = bare->createLight();
        copy->setType(l->getType());
        copy->setDiffuseColour(l->getDiffuseColour());
        copy->setSpecularColour(l->getSpecularColour());
        bare->getRootSceneNode()->createChildSceneNode()->attachObject(copy);
        copy->getParentSceneNode()->setDirection(l->getDerivedDirection(),
                                                  Ogre::Node::TS_WORLD);
    }
    Ogre::Camera* from = app.mViewport->getCamera();
    Ogre::Camera* camera = bare->createCamera("bare");
    Ogre::SceneNode* eye = bare->getRootSceneNode()->createChildSceneNode(
        from->getDerivedPosition(), from->getDerivedOrientation());
    eye->attachObject(camera);
    camera->setNearClipDistance(from->getNearClipDistance());
    camera->setFarClipDistance(from->getFarClipDistance());
    camera->setFOVy(from->getFOVy());
    camera->setAspectRatio(from->getAspectRatio());
    std::printf("bare scene: %d entities\n", n);
    return camera;
}
} // namespace

int main()
{
    gClock.install();
    if (chdir(FLICKPIT_SOURCE_DIR "/run") != 0)
        return 1;
    ScriptedInput input;
    WindowInput::setSource(&input);
    if (!app.setup())
        return 1;
    app.mEventProcessor->startProcessingEvents(true);
    render(3);
    input.tap(KeyCodes::kReturn); // the language
    render(2);
    input.tap(KeyCodes::kReturn); // two players
    render(2);
    const double toMatch = timeToFirstFrame([&] { input.tap(KeyCodes::kReturn); });
    render(2);

    Ogre::Camera* matchCamera = app.mViewport->getCamera();
    Ogre::Camera* bareCamera = bareCopyOfTheMatch();
    // The bare scene is only the engine drawing the same entities: no game
    // listener, no HUD overlays (they belong to the match's scene manager),
    // no GUI.
    auto showBare = [&](bool bare) {
        if (bare)
            app.mRoot->removeFrameListener(app.mRendering);
        else
            app.mRoot->addFrameListener(app.mRendering);
        app.mGuiRenderer->setRenderingEnabled(!bare);
        app.mViewport->setCamera(bare ? bareCamera : matchCamera);
    };
    std::vector<double> match, bare;
    render(kWarmUpFrames);
    app.mWindow->writeContentsToFile(FLICKPIT_BINARY_DIR "/bench/frame-match.png");
    showBare(true);
    render(kWarmUpFrames);
    app.mWindow->writeContentsToFile(FLICKPIT_BINARY_DIR "/bench/frame-bare.png");
    for (int turn = 0; turn < kTurns; ++turn)
    {
        showBare(false);
        render(2);
        timeFrames(kFramesPerTurn, match);
        showBare(true);
        render(2);
        timeFrames(kFramesPerTurn, bare);
    }
    std::sort(match.begin(), match.end());
    std::sort(bare.begin(), bare.end());

    std::printf("match frame: median %.2f ms, p90 %.2f ms\n", at(match, 0.5), at(match, 0.9));
    std::printf("bare frame:  median %.2f ms, p90 %.2f ms\n", at(bare, 0.5), at(bare, 0.9));
    std::printf("ratio match/bare (median): %.2f (aim <= 1.2)\n", at(match, 0.5) / at(bare, 0.5));

    showBare(false);
    const double toCeremony = timeToFirstFrame([] {
        gamePhase = GamePhase::kCeremony;
        app.mMotion->startCeremony();
    });
    std::printf("Return on the instructions to the first match frame drawn: %.0f ms\n", toMatch);
    std::printf("start of the ceremony to its first frame drawn: %.0f ms\n", toCeremony);

    Clock::install(nullptr);
    app.mRendering->mTicker.restart();
    measureLoop("with the frame cap only (as before)", false);
    measureLoop("with the still-screen rest", true);
    app.shutdown();
    WindowInput::setSource(nullptr);
    return 0;
}
