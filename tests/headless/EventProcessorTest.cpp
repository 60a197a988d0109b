#include "platform/EventProcessor.h"
#include "platform/KeyListener.h"
#include "platform/MouseListener.h"
#include "platform/MouseMotionListener.h"
#include "platform/SdlInputSource.h"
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

    std::vector<std::string> calls;

private:
    void key(const char* what, KeyEvent* e)
    {
        calls.push_back(std::string("key ") + what + " " + std::to_string(e->getKey()) + " '" +
                        (e->getKeyChar() ? std::string(1, e->getKeyChar()) : "") + "'");
    }
    void mouse(const char* what, MouseEvent* e)
    {
        char buf[128];
        std::snprintf(buf, sizeof buf, "mouse %s %d at %.2f %.2f by %.2f %.2f", what,
                      e->getButtonID(), e->getX(), e->getY(), e->getRelX(), e->getRelY());
        calls.push_back(buf);
    }
};
} // namespace

TEST(EventProcessorTest, DeliversScriptedEventsInOrderWithTheClassicSemantics)
{
    EventProcessor processor;
    ScriptedInput input;
    Recorder rec;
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

TEST(SdlInputSourceTest, MapsTheGamesKeysToTheClassicScanCodes)
{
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
