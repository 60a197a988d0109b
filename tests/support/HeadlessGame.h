#pragma once

#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "match/Match.h"
#include "match/Seats.h"
#include "tests/support/GameControls.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MatchObjects.h"
#include "tests/support/SavedMatchState.h"

#include <string>

// A whole match without a display or sound, for the scripted player: the
// real scene (the game's meshes and materials on the headless engine root,
// built by Rendering::createScene), the game's two cameras with the shape
// of its default window, the match's objects and its own mouse and
// keyboard listeners, all reached through the application object. Input
// goes straight to those listeners; a frame runs the simulation ticks its
// time holds on a clock of the game's own, which a pause only moves on.
// The match starts at the kick-off (the start screens are pictures only).
// One at a time; the application object and the match state are put back
// when it goes.
class HeadlessGame : public GameControls
{
public:
    // The language of the rule texts: "ITA" or "ENG".
    explicit HeadlessGame(const std::string& language);
    ~HeadlessGame() override;

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void clickAt(const Ogre::Vector2& at) override;
    void clickInPlace(const Ogre::Vector2& at) override;
    void moveMouse(const Ogre::Vector2& at, const Ogre::Vector2& by) override;
    void tapKey(int key, char keyChar) override;
    // There are no buttons: the answer goes to the listener the GUI's
    // button would call.
    void answerQuestion(bool yes) override;
    bool runFrame(long long ms) override;

    // Who plays each side (both sides are the caller's until seated).
    Seats& seats() { return mSeats; }

    // Simulation ticks run since the kick-off.
    long long ticksRun() const { return mTicks; }

    // The game's default window is 1024 x 768.
    static constexpr float kAspectRatio = 1024.0f / 768.0f;

private:
    void startFreshMatchState();
    void createCameras();

    SavedMatchState mSaved;
    ManualClock mClock;
    MatchObjects mMatch;
    Mouse mMouse;
    Keyboard mKeyboard;
    Seats mSeats{Match::shown()};
    Ogre::Vector2 mPointer{0.5f, 0.5f};
    long long mTicks = 0;
};
