/*
 * Checks how queued input reaches listeners. A Recorder or NamedKeys listener turns each callback
 * into one line of text, so a whole scripted sequence can be compared with a single expected
 * vector. ScriptedInput queues events, and processEvents or frameStarted drains them. The
 * SdlInputSource tests call its static key-code and typed-character mappings directly. The
 * WindowInputTest fixture installs one ScriptedInput as the shared window source for its tests,
 * which check which started processors receive window events, in what order, and what unbuffered
 * readers can poll.
 */
#include "platform/EventProcessor.h"
#include "platform/KeyListener.h"
#include "platform/MouseListener.h"
#include "platform/MouseMotionListener.h"
#include "platform/SdlInputSource.h"
#include "platform/InputReader.h"
#include "platform/WindowInput.h"
#include "tests/support/ScriptedInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes every call it receives as one line.
class Recorder : public KeyListener, public MouseListener, public MouseMotionListener
{
public:
    // Every callback goes through one of two formatters, so a recorded line depends only on the
    // callback's name and the event's fields.
    void keyClicked(KeyEvent* e) override { key("clicked", e); }
    void keyPressed(KeyEvent* e) override { key("pressed", e); }
    void keyReleased(KeyEvent* e) override { key("released", e); }
    void mouseClicked(MouseEvent* e) override { mouse("clicked", e); }
    void mouseEntered(MouseEvent* e) override { mouse("entered", e); }
    void mouseExited(MouseEvent* e) override { mouse("exited", e); }
    void mousePressed(MouseEvent* e) override { mouse("pressed", e); }
    void mouseReleased(MouseEvent* e) override { mouse("released", e); }
    void mouseMoved(MouseEvent* e) override { mouse("moved", e); }
    void mouseDragged(MouseEvent* e) override { mouse("dragged", e); }

    // Lines are kept in call order and compared whole against the expected list.
    std::vector<std::string> calls;

private:
    // Builds "key <what> <code> '<char>'". A zero key char leaves the quotes empty, so keyUp(28)
    // with no character records "key released 28 ''".
    void key(const char* what, KeyEvent* e)
    {
        calls.push_back(std::string("key ") + what + " " + std::to_string(e->getKey()) + " '" +
                        (e->getKeyChar() ? std::string(1, e->getKeyChar()) : "") + "'");
    }
    void mouse(const char* what, MouseEvent* e)
    {
        char buf[128];
        // Prints two decimals for the position and the relative motion, so a move to (0.5, 0.25)
        // by (0.1, -0.05) with no button reads "mouse moved 0 at 0.50 0.25 by 0.10 -0.05".
        std::snprintf(buf, sizeof buf, "mouse %s %d at %.2f %.2f by %.2f %.2f", what,
                      e->getButtonID(), e->getX(), e->getY(), e->getRelX(), e->getRelY());
        calls.push_back(buf);
    }
};
} // namespace

// The expected lines pin down the rules. A tap gives pressed, released, clicked. A release with no
// matching press gives no click. Motion while button 16 is down is reported as dragged. A press or
// release carries zero relative motion. Releasing button 32, which was never pressed, gives
// released alone.
TEST(EventProcessorTest, DeliversScriptedEventsInOrderWithTheClassicSemantics)
{
    EventProcessor processor;
    ScriptedInput input;
    Recorder rec;
    // One object is registered for all three listener kinds, so every call lands in the same
    // ordered list.
    processor.addKeyListener(&rec);
    processor.addMouseListener(&rec);
    processor.addMouseMotionListener(&rec);
    processor.setInputSource(&input);

    input.tap(57, ' ');
    input.keyUp(28);                         // released without a press: no click
    input.mouseMove(0.5f, 0.25f, 0.1f, -0.05f);
    input.mouseDown(16, 0.5f, 0.25f);
    input.mouseMove(0.6f, 0.25f, 0.1f, 0.0f, 16);
    input.mouseUp(16, 0.6f, 0.25f);
    input.mouseUp(32, 0.6f, 0.25f);          // never pressed: no click
    // One call drains the whole script, which the empty() check below confirms.
    processor.processEvents();

    const std::vector<std::string> expected = {
        "key pressed 57 ' '",
        "key released 57 ' '",
        "key clicked 57 ' '",
        "key released 28 ''",
        "mouse moved 0 at 0.50 0.25 by 0.10 -0.05",
        "mouse pressed 16 at 0.50 0.25 by 0.00 0.00",
        "mouse dragged 16 at 0.60 0.25 by 0.10 0.00",
        "mouse released 16 at 0.60 0.25 by 0.00 0.00",
        "mouse clicked 16 at 0.60 0.25 by 0.00 0.00",
        "mouse released 32 at 0.60 0.25 by 0.00 0.00",
    };
    EXPECT_EQ(rec.calls, expected);
    EXPECT_TRUE(input.empty());
    EXPECT_FALSE(processor.isWindowClosed());
}

// frameStarted returns true while the window is open. Once a close request is queued, the next
// frame start returns false and the window counts as closed.
TEST(EventProcessorTest, ACloseRequestMarksTheWindowClosedAndEndsTheLoop)
{
    EventProcessor processor;
    ScriptedInput input;
    processor.setInputSource(&input);
    Ogre::FrameEvent frame{};
    EXPECT_TRUE(processor.frameStarted(frame));
    input.closeWindow();
    EXPECT_FALSE(processor.frameStarted(frame));
    EXPECT_TRUE(processor.isWindowClosed());
}

// Any scan code with no mapping must give 0, as the SDL_SCANCODE_UNKNOWN check shows.
TEST(SdlInputSourceTest, MapsTheGamesKeysToTheClassicScanCodes)
{
    // The numbers written out rather than taken from KeyCodes: the GUI reads
    // them as its own scan codes, so a wrong constant must show here too.
    struct Case
    {
        SDL_Scancode sdl;
        int classic;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},  {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_SPACE, 57},  {SDL_SCANCODE_F1, 59},     {SDL_SCANCODE_F5, 63},
        {SDL_SCANCODE_LEFT, 203},  {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_Y, 21},
        {SDL_SCANCODE_N, 49},      {SDL_SCANCODE_A, 30},      {SDL_SCANCODE_PRINTSCREEN, 183},
        {SDL_SCANCODE_UP, 200},    {SDL_SCANCODE_DOWN, 208},  {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_1, 2},    {SDL_SCANCODE_F12, 88},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInputSource::classicKeyCode(c.sdl), c.classic) << SDL_GetScancodeName(c.sdl);
    EXPECT_EQ(SdlInputSource::classicKeyCode(SDL_SCANCODE_UNKNOWN), 0);
}

// Shift and caps lock each flip a letter's case, and together they cancel out: n with caps and
// right shift gives 'n'. Shift on a digit or punctuation key gives the shifted symbol, such as '1'
// to '!' and '/' to '?'. Keys that type nothing give 0.
TEST(SdlInputSourceTest, TypesTheCharacterOfTheKeyWithShiftAndCapsLock)
{
    struct Case
    {
        SDL_Keycode sym;
        unsigned mod;
        char ch;
    };
    const Case cases[] = {
        {SDLK_y, KMOD_NONE, 'y'},     {SDLK_y, KMOD_LSHIFT, 'Y'},  {SDLK_n, KMOD_CAPS, 'N'},
        {SDLK_n, KMOD_CAPS | KMOD_RSHIFT, 'n'}, {SDLK_SPACE, KMOD_NONE, ' '},
        {SDLK_1, KMOD_LSHIFT, '!'},   {SDLK_SLASH, KMOD_LSHIFT, '?'}, {SDLK_m, KMOD_NONE, 'm'},
        {SDLK_F1, KMOD_NONE, 0},      {SDLK_RETURN, KMOD_NONE, 0}, {SDLK_LCTRL, KMOD_NONE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInputSource::typedChar(c.sym, c.mod), c.ch) << SDL_GetKeyName(c.sym);
}

namespace
{
// Records key calls with the name of the processor that delivered them.
class NamedKeys : public KeyListener
{
public:
    // Keeps a reference to a log shared by several listeners, so entries from different processors
    // interleave in delivery order. The log must outlive the listener.
    NamedKeys(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void keyClicked(KeyEvent* e) override { add("clicked", e); }
    void keyPressed(KeyEvent* e) override { add("pressed", e); }
    void keyReleased(KeyEvent* e) override { add("released", e); }

private:
    void add(const char* what, KeyEvent* e)
    {
        mLog.push_back(mName + " " + what + " " + std::to_string(e->getKey()));
    }
    std::vector<std::string>& mLog;
    std::string mName;
};

// Installs a scripted source as the window's input for one test.
class WindowInputTest : public ::testing::Test
{
protected:
    // Each test runs with its own scripted window source. TearDown clears it because the
    // ScriptedInput member dies with the fixture.
    void SetUp() override { WindowInput::setSource(&input); }
    void TearDown() override { WindowInput::setSource(nullptr); }
    ScriptedInput input;
};
} // namespace

// b is started before a, and b's listener is expected first even though a's frameStarted does the
// draining, so start order sets the delivery order. The processor that was initialised but never
// started receives nothing and never counts as closed.
TEST_F(WindowInputTest, FansEveryWindowEventOutToEveryStartedProcessorInStartOrder)
{
    std::vector<std::string> log;
    NamedKeys first(log, "first"), second(log, "second"), idle(log, "idle");
    EventProcessor a, b, notStarted;
    a.addKeyListener(&first);
    b.addKeyListener(&second);
    notStarted.addKeyListener(&idle);
    for (EventProcessor* p : {&a, &b, &notStarted})
        p->initialise(nullptr);
    b.startProcessingEvents(true);
    a.startProcessingEvents(true);

    input.tap(37, 'k');
    input.closeWindow();
    // Whichever processor starts its frame first takes the input for both.
    Ogre::FrameEvent frame{};
    // The close request arrives in the same batch as the tap, so this frame start already returns
    // false.
    EXPECT_FALSE(a.frameStarted(frame));
    const std::vector<std::string> expected = {
        "second pressed 37",  "second released 37", "second clicked 37",
        "first pressed 37", "first released 37", "first clicked 37",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(a.isWindowClosed());
    EXPECT_TRUE(b.isWindowClosed());
    EXPECT_FALSE(notStarted.isWindowClosed());
    EXPECT_TRUE(input.empty());
    // Both processors are stopped before they leave scope.
    b.startProcessingEvents(false);
    a.startProcessingEvents(false);
}

// b's reader is switched to unbuffered, and only a's listener is expected to log anything. Both
// readers still report the polled state: keys 17 and 30 down, relative motion (12, -7), and held
// button mask 32 seen as button index 1, with index 0 up.
TEST_F(WindowInputTest, AnUnbufferedKindIsPolledInsteadOfDelivered)
{
    std::vector<std::string> log;
    NamedKeys buffered(log, "buffered"), polled(log, "polled");
    EventProcessor a, b;
    a.addKeyListener(&buffered);
    b.addKeyListener(&polled);
    a.startProcessingEvents(true);
    b.startProcessingEvents(true);
    b.getInputReader()->setBufferedInput(false, false);

    input.keyDown(17, 'w');
    input.holdKey(30);       // held without an event of its own
    input.moveMouseBy(12, -7);
    input.holdButton(32);
    // Only a drains here, yet the checks below expect b's reader to be updated as well.
    a.processEvents();

    EXPECT_EQ(log, std::vector<std::string>{"buffered pressed 17"});
    for (EventProcessor* p : {&a, &b})
    {
        InputReader* r = p->getInputReader();
        EXPECT_TRUE(r->isKeyDown(17));
        EXPECT_TRUE(r->isKeyDown(30));
        EXPECT_FALSE(r->isKeyDown(31));
        EXPECT_EQ(r->getMouseRelativeX(), 12);
        EXPECT_EQ(r->getMouseRelativeY(), -7);
        EXPECT_FALSE(r->getMouseButton(0));
        EXPECT_TRUE(r->getMouseButton(1));
    }

    // Relative motion is since the last capture; released keys are up.
    input.keyUp(17, 'w');
    input.releaseKey(30);
    // b drains this time, and a's buffered listener still receives the release and the click.
    // Relative X returns to 0 because nothing moved since the last capture.
    b.processEvents();
    EXPECT_FALSE(b.getInputReader()->isKeyDown(17));
    EXPECT_FALSE(b.getInputReader()->isKeyDown(30));
    EXPECT_EQ(b.getInputReader()->getMouseRelativeX(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"buffered pressed 17", "buffered released 17",
                                              "buffered clicked 17"}));
    a.startProcessingEvents(false);
    b.startProcessingEvents(false);
}

// b has its own source. The window's tap reaches only a, and b's own tap reaches only b. The log
// follows the order of the processEvents calls.
TEST_F(WindowInputTest, AProcessorWithASourceOfItsOwnIsNotFedTheWindowsInput)
{
    std::vector<std::string> log;
    NamedKeys window(log, "window"), own(log, "own");
    ScriptedInput ownInput;
    EventProcessor a, b;
    a.addKeyListener(&window);
    b.addKeyListener(&own);
    b.setInputSource(&ownInput);
    a.startProcessingEvents(true);
    b.startProcessingEvents(true);
    input.tap(2, '1');
    ownInput.tap(3, '2');
    a.processEvents();
    b.processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"window pressed 2", "window released 2",
                                              "window clicked 2", "own pressed 3",
                                              "own released 3", "own clicked 3"}));
    a.startProcessingEvents(false);
    b.startProcessingEvents(false);
}
