/*
 * Holds the shared window input in file-wide state: the SDL source used by default, an optional
 * replacement, the started processors and the frame last pumped. pumpForFrame gates pump by the
 * engine's next frame number. pump drains every waiting event, captures the polled state once, and
 * hands both to each processor without a source of its own.
 */
#include "platform/WindowInput.h"

#include "platform/EventProcessor.h"
#include "platform/InputEvent.h"
#include "platform/InputReader.h"
#include "platform/InputSource.h"
#include "platform/InputState.h"
#include "platform/SdlInputSource.h"

#include <OgreRoot.h>

#include <algorithm>

namespace
{
SdlInputSource gWindowSource;
InputSource* gSource = nullptr;
std::vector<EventProcessor*> gProcessors;
bool gPumped = false;
unsigned long gPumpedFrame = 0;
} // namespace

void WindowInput::setSource(InputSource* source)
{
    gSource = source;
    // Clearing the mark lets a newly installed source be pumped in the current frame, even if the
    // old one already was.
    gPumped = false;
}

InputSource& WindowInput::source()
{
    return gSource ? *gSource : gWindowSource;
}

void WindowInput::add(EventProcessor* processor)
{
    // A processor started twice is listed once, so it never gets the same events twice.
    if (std::find(gProcessors.begin(), gProcessors.end(), processor) == gProcessors.end())
        gProcessors.push_back(processor);
}

void WindowInput::remove(EventProcessor* processor)
{
    gProcessors.erase(std::remove(gProcessors.begin(), gProcessors.end(), processor),
                      gProcessors.end());
}

void WindowInput::pumpForFrame()
{
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
    {
        const unsigned long frame = root->getNextFrameNumber();
        // With the next frame number at 57, the first call pumps and later calls return until the
        // number changes.
        if (gPumped && gPumpedFrame == frame)
            return;
        gPumped = true;
        gPumpedFrame = frame;
    }
    pump();
}

void WindowInput::pump()
{
    InputSource& in = source();
    std::vector<InputEvent> events;
    InputEvent event;
    while (in.poll(event))
        events.push_back(event);
    InputState state;
    in.captureState(state);

    // A listener may start or stop a processor while it is being served.
    const std::vector<EventProcessor*> processors = gProcessors;
    // The loop runs over a copy and checks membership again. A processor removed by an earlier one
    // is skipped, and one added during the loop waits for the next pump.
    for (EventProcessor* p : processors)
        if (std::find(gProcessors.begin(), gProcessors.end(), p) != gProcessors.end() &&
            !p->hasOwnSource())
            p->deliver(events, state);
}

void InputReader::capture()
{
    // A reader with no owner does nothing.
    if (mOwner)
        mOwner->capture();
}
