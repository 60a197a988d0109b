#include "tests/support/HeadlessGame.h"

#include "app/Application.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "motion/MovingBody.h"
#include "platform/KeyEvent.h"
#include "platform/MouseEvent.h"
#include "tests/support/HeadlessMedia.h"
#include "tests/support/HeadlessOgre.h"

#include <CEGUI/EventArgs.h>
#include <Ogre.h>

namespace
{
constexpr int kLeftButton = MouseEvent::BUTTON0_MASK;
}

HeadlessGame::HeadlessGame(const std::string& language)
{
    mSaved.save();
    mClock.install();
    HeadlessMedia::load();
    mMatch.wireInto(HeadlessOgre::instance().freshSceneManager());
    app.mMouse = &mMouse;
    app.mKeyboard = &mKeyboard;
    app.mSeats = &mSeats;
    app.mLanguage = language;
    startFreshMatchState();
    createCameras();
    app.mRendering->createScene();
    gamePhase = GamePhase::kChooseFigure;
    // The window's match begins with its clock already running since the
    // start screens: the first frame runs its ticks.
    mMatch.rendering.mTicker.restart();
}

HeadlessGame::~HeadlessGame()
{
    // The bodies go with the match's rendering, which made them; the scene
    // itself goes with the next fresh scene manager.
    mSaved.restore();
}

// What the match state holds when the game has just started.
void HeadlessGame::startFreshMatchState()
{
    keeperDefends = true;
    ctrlHeld = false;
    defensiveMove = false;
    matchOver = false;
    Questions::hideButtons();
}

void HeadlessGame::createCameras()
{
    app.createCameras();
    app.mCamera->setAspectRatio(kAspectRatio);
    app.mCameraPlayer->setAspectRatio(kAspectRatio);
}

void HeadlessGame::clickAt(const Ogre::Vector2& at)
{
    moveMouse(at, at - mPointer);
    mPointer = at;
    clickInPlace(at);
}

// As the event processor hands a press and its release to a listener.
void HeadlessGame::clickInPlace(const Ogre::Vector2& at)
{
    MouseEvent press(at.x, at.y, 0, 0, kLeftButton);
    mMouse.mousePressed(&press);
    MouseEvent release(at.x, at.y, 0, 0, kLeftButton);
    mMouse.mouseReleased(&release);
    MouseEvent click(at.x, at.y, 0, 0, kLeftButton);
    mMouse.mouseClicked(&click);
}

void HeadlessGame::moveMouse(const Ogre::Vector2& at, const Ogre::Vector2& by)
{
    MouseEvent motion(at.x, at.y, by.x, by.y, 0);
    mMouse.mouseMoved(&motion);
}

void HeadlessGame::tapKey(int key, char keyChar)
{
    KeyEvent press(key, keyChar);
    mKeyboard.keyPressed(&press);
    KeyEvent release(key, keyChar);
    mKeyboard.keyReleased(&release);
    KeyEvent click(key, keyChar);
    mKeyboard.keyClicked(&click);
}

void HeadlessGame::answerQuestion(bool yes)
{
    const CEGUI::EventArgs clicked;
    if (yes)
        mMouse.yesClicked(clicked);
    else
        mMouse.noClicked(clicked);
}

bool HeadlessGame::runFrame(long long ms)
{
    mClock.advance(ms);
    Rendering& rendering = mMatch.rendering;
    mTicks += rendering.mTicker.runFrame([&rendering] { rendering.tick(); });
    // Drawing a frame brings the scene graph up to date: the places and
    // turns the next input reads (the player camera's direction on the
    // turned figure) are those of the end of the frame.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    // The frame loop ends once Escape has been pressed.
    return !mKeyboard.mQuit;
}
