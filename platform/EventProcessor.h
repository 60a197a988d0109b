#pragma once

#include <OgreFrameListener.h>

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

// Buffered input: once started, it takes every waiting input event at the
// start of each frame and hands it to the registered listeners, one after
// the other, on the rendering thread. A close request from the window marks
// the window closed, and the rendering loop ends at that frame.
class EventProcessor : public Ogre::FrameListener
{
public:
    EventProcessor();
    ~EventProcessor() override;

    // Binds the processor to the game window: its input comes from the
    // window's event queue unless another source has been set.
    void initialise(Ogre::RenderWindow* window);

    // true: registers with the engine root, so that events are delivered at
    // every frame; false: stops delivering.
    void startProcessingEvents(bool start);

    void addKeyListener(KeyListener* listener);
    void addMouseListener(MouseListener* listener);
    void addMouseMotionListener(MouseMotionListener* listener);

    // Replaces the input source (not owned); nullptr goes back to the window.
    void setInputSource(InputSource* source);

    // Delivers everything that waits now; normally called by frameStarted.
    void processEvents();

    bool isWindowClosed() const { return mWindowClosed; }

    bool frameStarted(const Ogre::FrameEvent& evt) override;

private:
    void dispatch(const InputEvent& event);

    std::unique_ptr<InputSource> mWindowSource;
    InputSource* mSource = nullptr;
    std::vector<KeyListener*> mKeyListeners;
    std::vector<MouseListener*> mMouseListeners;
    std::vector<MouseMotionListener*> mMotionListeners;
    std::set<int> mKeysDown;
    int mButtonsDown = 0;
    bool mProcessing = false;
    bool mWindowClosed = false;
};
