#include "platform/EventProcessor.h"

#include "platform/InputEvent.h"
#include "platform/InputSource.h"
#include "platform/KeyListener.h"
#include "platform/MouseListener.h"
#include "platform/MouseMotionListener.h"
#include "platform/SdlInputSource.h"

#include <OgreRoot.h>

EventProcessor::EventProcessor() = default;

EventProcessor::~EventProcessor()
{
    if (mProcessing && Ogre::Root::getSingletonPtr())
        Ogre::Root::getSingleton().removeFrameListener(this);
}

void EventProcessor::initialise(Ogre::RenderWindow*)
{
    if (!mWindowSource)
        mWindowSource = std::make_unique<SdlInputSource>();
}

void EventProcessor::startProcessingEvents(bool start)
{
    if (start == mProcessing)
        return;
    mProcessing = start;
    if (start)
        Ogre::Root::getSingleton().addFrameListener(this);
    else
        Ogre::Root::getSingleton().removeFrameListener(this);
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
    InputSource* source = mSource ? mSource : mWindowSource.get();
    if (!source)
        return;
    InputEvent event;
    while (source->poll(event))
        dispatch(event);
}

bool EventProcessor::frameStarted(const Ogre::FrameEvent&)
{
    processEvents();
    return !mWindowClosed;
}

void EventProcessor::dispatch(const InputEvent& in)
{
    switch (in.type)
    {
    case InputEvent::KeyDown:
    {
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
        for (MouseMotionListener* l : mMotionListeners)
        {
            MouseEvent e(in.x, in.y, in.relX, in.relY, in.button);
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
        for (MouseListener* l : mMouseListeners)
        {
            MouseEvent e(in.x, in.y, 0.0f, 0.0f, 0);
            if (in.type == InputEvent::WindowEntered)
                l->mouseEntered(&e);
            else
                l->mouseExited(&e);
        }
        break;
    }
    case InputEvent::CloseRequest:
        mWindowClosed = true;
        break;
    }
}
