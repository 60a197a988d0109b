#pragma once

#include "tests/support/GameControls.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedInput.h"

#include <gtest/gtest.h>

#include <OgreVector.h>

#include <functional>
#include <string>

class MovingBody;

namespace Ogre
{
class RenderTarget;
}

namespace CEGUI
{
class Window;
}

// Runs the real game set-up in a scratch copy of the repository's run/
// folder (window, resources, cameras, GUI, listeners) and lets a test
// drive it frame by frame with scripted input; the scripted player plays
// it through its GameControls. Needs an X display (run under xvfb-run).
// The engine can be set up once per process: run one test per process, as
// ctest does.
class WindowedGameTest : public ::testing::Test, public GameControls
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Set before SetUp to play in a window of another size ("640 x 480"):
    // the scratch copy of run/ then has that video mode.
    std::string mVideoMode;
    // Set before SetUp to play the sounds on a silent device that still
    // plays (SDL's dummy driver): whistles can be counted.
    bool mSilentSoundDevice = false;

    // The game's working folder for the set-up: a scratch copy of run/
    // (with mVideoMode), removed after a test that passed, or a damaged
    // copy a test gives.
    virtual std::string runFolder() const;

public:

    // Renders n frames, the game's clock moving on by msPerFrame before
    // each; the queued input is delivered at the first one. False as soon
    // as a frame listener ends the rendering loop.
    bool renderFrames(int n, long long msPerFrame = 16);

    // Writes the window's contents (or the target's) to
    // <build>/test-artifacts/<name>.png and returns the path.
    std::string saveScreenshot(const std::string& name, Ogre::RenderTarget* target = nullptr);

    // Leaves the start screens as a player does, choosing "ITA" or "ENG"
    // and two players, and renders the first frames of the match.
    void enterMatch(const std::string& language);

    // Moves the pointer there (a move from where it was), or presses and
    // releases the left button there.
    void pointAt(const Ogre::Vector2& at);
    void clickAt(const Ogre::Vector2& at) override;

    // The scripted player's controls, queued as the window's input.
    void clickInPlace(const Ogre::Vector2& at) override;
    void moveMouse(const Ogre::Vector2& at, const Ogre::Vector2& by) override;
    void tapKey(int key, char keyChar) override;
    // Clicks the GUI's button where it stands.
    void answerQuestion(bool yes) override;
    // The middle of a GUI window where it is drawn, as fractions of the
    // game's window.
    static Ogre::Vector2 middleOf(CEGUI::Window* window);
    bool runFrame(long long ms) override;

    // Sets a body going from a spot (placed there first): the phase becomes
    // the shot's. shootBall does it for the ball, as a restart flick does.
    void setGoing(MovingBody* body, const Ogre::Vector3& from, const Ogre::Vector3& worldDirection,
                  float speed);
    void shootBall(const Ogre::Vector3& from, const Ogre::Vector3& worldDirection, float speed);

    // Renders frames until the condition holds, msPerFrame each; false
    // after maxFrames, or as soon as the rendering loop ends.
    bool renderUntil(const std::function<bool()>& condition, int maxFrames = 2000,
                     long long msPerFrame = 16);

    // Renders frames until the game phase is `phase`, at most maxFrames;
    // false if it never came. By default each frame runs the most
    // simulation ticks a frame may run, so waits are short.
    bool renderUntilPhase(int phase, int maxFrames = 600, long long msPerFrame = 67);

    // Renders frames until the shot or defensive move in motion has ended
    // and the referee has decided; false if it never did.
    bool renderUntilShotEnds(int maxFrames = 1500, long long msPerFrame = 67);

    // The last pointer position sent.
    Ogre::Vector2 pointer{0.5f, 0.5f};

    ScriptedInput input;
    // The game's clock for the whole test, installed before the set-up.
    ManualClock clock;
};
