/*
 * Turns raw input events into listener calls at the start of each frame. When it has its own
 * InputSource, it drains that source completely, captures the source's polled state and delivers
 * both. Otherwise it leaves the window's input to WindowInput, which it joins while started. Each
 * event passes the player-may-act gate and this processor's buffered-input settings before any
 * listener sees it. Held keys and buttons are tracked so that a click follows only a release whose
 * press was delivered here.
 */
#include "platform/EventProcessor.h"

#include "platform/InputEvent.h"
#include "platform/InputSource.h"
#include "platform/KeyCodes.h"
#include "platform/KeyListener.h"
#include "platform/MouseListener.h"
#include "platform/MouseMotionListener.h"
#include "platform/WindowInput.h"

#include <OgreRoot.h>

EventProcessor::EventProcessor() : mInputReader(this) {}

EventProcessor::~EventProcessor()
{
    // The frame listener is removed only while still registered and while the engine root exists,
    // so a processor that outlives the root does not touch it.
    WindowInput::remove(this);
    if (mProcessing && Ogre::Root::getSingletonPtr())
        Ogre::Root::getSingleton().removeFrameListener(this);
}

void EventProcessor::initialise(Ogre::RenderWindow*)
{
}

void EventProcessor::startProcessingEvents(bool start)
{
    // Repeated start or stop calls return here, so the processor is never added to WindowInput or
    // the root twice.
    if (start == mProcessing)
        return;
    mProcessing = start;
    if (start)
    {
        WindowInput::add(this);
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->addFrameListener(this);
    }
    else
    {
        WindowInput::remove(this);
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeFrameListener(this);
    }
}

void EventProcessor::addKeyListener(KeyListener* listener)
{
    mKeyListeners.push_back(listener);
}

void EventProcessor::addMouseListener(MouseListener* listener)
{
    mMouseListeners.push_back(listener);
}

void EventProcessor::addMouseMotionListener(MouseMotionListener* listener)
{
    mMotionListeners.push_back(listener);
}

void EventProcessor::setInputSource(InputSource* source)
{
    mSource = source;
}

void EventProcessor::processEvents()
{
    if (!mSource)
    {
        WindowInput::pump();
        return;
    }
    // All waiting events are taken before the state is captured, so the reader's state is the one
    // after the whole batch.
    std::vector<InputEvent> events;
    InputEvent event;
    while (mSource->poll(event))
        events.push_back(event);
    InputState state;
    mSource->captureState(state);
    deliver(events, state);
}

void EventProcessor::capture()
{
    if (mSource)
        processEvents();
    else
        WindowInput::pumpForFrame();
}

bool EventProcessor::frameStarted(const Ogre::FrameEvent&)
{
    capture();
    // Returning false after a close request makes the engine end its rendering loop at this frame.
    return !mWindowClosed;
}

void EventProcessor::deliver(const std::vector<InputEvent>& events, const InputState& state)
{
    for (const InputEvent& event : events)
        dispatch(event);
    mInputReader.setState(state);
}

bool EventProcessor::isHeldBack(const InputEvent& in) const
{
    // With no gate set, or with the gate saying yes, nothing is held back.
    if (!mPlayerMayAct || mPlayerMayAct())
        return false;
    switch (in.type)
    {
    case InputEvent::KeyDown:
        // Releases fall to the default case and pass, so a key held before the gate closed still
        // gets its keyReleased.
        return in.key != KeyCodes::kEscape && in.key != KeyCodes::kF11;
    case InputEvent::MouseDown:
    case InputEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void EventProcessor::dispatch(const InputEvent& in)
{
    if (isHeldBack(in))
        return;
    switch (in.type)
    {
    case InputEvent::KeyDown:
    {
        // An unbuffered key is not recorded in mKeysDown either, so a key pressed while unbuffered
        // and released later gets no keyClicked.
        if (!mInputReader.isKeyBuffered())
            break;
        mKeysDown.insert(in.key);
        for (KeyListener* l : mKeyListeners)
        {
            KeyEvent e(in.key, in.keyChar);
            l->keyPressed(&e);
        }
        break;
    }
    case InputEvent::KeyUp:
    {
        if (!mInputReader.isKeyBuffered())
            break;
        // keyClicked follows only a release whose press was recorded here; a press that was held
        // back or unbuffered gives no click.
        const bool wasDown = mKeysDown.erase(in.key) > 0;
        for (KeyListener* l : mKeyListeners)
        {
            KeyEvent e(in.key, in.keyChar);
            l->keyReleased(&e);
        }
        if (wasDown)
        {
            for (KeyListener* l : mKeyListeners)
            {
                KeyEvent e(in.key, in.keyChar);
                l->keyClicked(&e);
            }
        }
        break;
    }
    case InputEvent::MouseDown:
    {
        if (!mInputReader.isMouseBuffered())
            break;
        mButtonsDown |= in.button;
        for (MouseListener* l : mMouseListeners)
        {
            MouseEvent e(in.x, in.y, in.relX, in.relY, in.button);
            l->mousePressed(&e);
        }
        break;
    }
    case InputEvent::MouseUp:
    {
        if (!mInputReader.isMouseBuffered())
            break;
        // Example: with left (16) and right (32) held, mButtonsDown is 48. Releasing 16 finds it
        // set, leaves 32 and sends the click.
        const bool wasDown = (mButtonsDown & in.button) != 0;
        mButtonsDown &= ~in.button;
        for (MouseListener* l : mMouseListeners)
        {
            MouseEvent e(in.x, in.y, in.relX, in.relY, in.button);
            l->mouseReleased(&e);
        }
        if (wasDown)
        {
            for (MouseListener* l : mMouseListeners)
            {
                MouseEvent e(in.x, in.y, in.relX, in.relY, in.button);
                l->mouseClicked(&e);
            }
        }
        break;
    }
    case InputEvent::MouseMove:
    {
        if (!mInputReader.isMouseBuffered())
            break;
        for (MouseMotionListener* l : mMotionListeners)
        {
            MouseEvent e(in.x, in.y, in.relX, in.relY, in.button);
            // For a MouseMove, button is the mask of held buttons, so any held button makes the
            // motion a drag.
            if (in.button != 0)
                l->mouseDragged(&e);
            else
                l->mouseMoved(&e);
        }
        break;
    }
    case InputEvent::WindowEntered:
    case InputEvent::WindowLeft:
    {
        if (!mInputReader.isMouseBuffered())
            break;
        for (MouseListener* l : mMouseListeners)
        {
            // Entering or leaving the window carries the position only, with no motion and no
            // button.
            MouseEvent e(in.x, in.y, 0.0f, 0.0f, 0);
            if (in.type == InputEvent::WindowEntered)
                l->mouseEntered(&e);
            else
                l->mouseExited(&e);
        }
        break;
    }
    case InputEvent::CloseRequest:
        // The flag is never cleared, so every later frameStarted also returns false.
        mWindowClosed = true;
        break;
    }
}
