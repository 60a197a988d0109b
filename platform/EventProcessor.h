#pragma once

#include "platform/InputReader.h"

#include <OgreFrameListener.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Ogre
{
class RenderWindow;
}

class InputSource;
class KeyListener;
class MouseListener;
class MouseMotionListener;
struct InputEvent;
struct InputState;

// Buffered input: once started, it takes every waiting input event at the
// start of each frame and hands it to the registered listeners, one after
// the other, on the rendering thread. A close request from the window marks
// the window closed, and the rendering loop ends at that frame.
//
// Several processors may run side by side: unless one is given a source of
// its own, each started processor sees every event of the game window (see
// WindowInput), in the order in which the processors were started. Each has
// an input reader for polled input; when the reader's buffered-input
// setting turns keys or the mouse off, that kind is only polled and no
// longer delivered to this processor's listeners.
class EventProcessor : public Ogre::FrameListener
{
public:
    EventProcessor();
    ~EventProcessor() override;

    // Binds the processor to the game window: its input comes from the
    // window's input (WindowInput) unless a source of its own has been set.
    void initialise(Ogre::RenderWindow* window);

    // true: registers with the engine root, so that events are delivered at
    // every frame; false: stops delivering.
    void startProcessingEvents(bool start);

    void addKeyListener(KeyListener* listener);
    void addMouseListener(MouseListener* listener);
    void addMouseMotionListener(MouseMotionListener* listener);

    // Gives this processor a source of its own (not owned), which no other
    // processor sees; nullptr goes back to the window's input.
    void setInputSource(InputSource* source);

    // Delivers everything that waits now; normally called by frameStarted.
    // For a processor on the window's input this takes the window's waiting
    // input for every started processor.
    void processEvents();

    // Takes this frame's input if that has not happened yet in this frame.
    void capture();

    InputReader* getInputReader() { return &mInputReader; }

    bool isWindowClosed() const { return mWindowClosed; }
    bool isProcessing() const { return mProcessing; }
    bool hasOwnSource() const { return mSource != nullptr; }

    bool frameStarted(const Ogre::FrameEvent& evt) override;

    // Hands one batch of events to the listeners, then sets the reader's
    // state (used by WindowInput and for the own source).
    void deliver(const std::vector<InputEvent>& events, const InputState& state);

    // Asked before a key press, a button press or pointer motion is handed
    // on: while it says no (the other side is played by the computer or
    // another machine and it is that side's move), the event is dropped.
    // Escape, F11 (full screen), releases and a close request always go
    // through.
    void setPlayerMayAct(std::function<bool()> mayAct) { mPlayerMayAct = std::move(mayAct); }

private:
    void dispatch(const InputEvent& event);
    bool isHeldBack(const InputEvent& event) const;

    std::function<bool()> mPlayerMayAct;

    InputSource* mSource = nullptr;
    InputReader mInputReader;
    std::vector<KeyListener*> mKeyListeners;
    std::vector<MouseListener*> mMouseListeners;
    std::vector<MouseMotionListener*> mMotionListeners;
    std::set<int> mKeysDown;
    int mButtonsDown = 0;
    bool mProcessing = false;
    bool mWindowClosed = false;
};
