/*
 * Turns SDL's event queue and its keyboard and mouse state into the game's input. SDL scancodes
 * are looked up in a table of classic scan codes. Key symbols plus modifiers give the character
 * typed on a US layout. Mouse positions and motion are divided by the window's size to become
 * fractions. poll hands out events one at a time and skips those it does not translate.
 * captureState takes a snapshot of held keys, accumulated relative motion and held buttons. Both
 * use the same kKeys table, so a key missing from it is never reported by code and never seen as
 * held.
 */
#include "platform/SdlInputSource.h"

#include "platform/KeyCodes.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstring>

namespace
{
// Pairs one SDL scancode with its classic code. Lookups walk the table in order.
struct KeyPair
{
    SDL_Scancode sdl;
    int classic;
};

// SDL scancodes (USB usage ids) against the classic scan codes; the keys
// somebody acts on by their names.
const KeyPair kKeys[] = {
    {SDL_SCANCODE_ESCAPE, KeyCodes::kEscape},       {SDL_SCANCODE_1, KeyCodes::kDigit1},
    {SDL_SCANCODE_2, 3},                            {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},                            {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},                            {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},                            {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},                           {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},                      {SDL_SCANCODE_BACKSPACE, KeyCodes::kBackspace},
    {SDL_SCANCODE_TAB, KeyCodes::kTab},             {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, KeyCodes::kW},                 {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, KeyCodes::kR},                 {SDL_SCANCODE_T, KeyCodes::kT},
    {SDL_SCANCODE_Y, KeyCodes::kY},                 {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},                           {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, KeyCodes::kP},                 {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},                {SDL_SCANCODE_RETURN, KeyCodes::kReturn},
    {SDL_SCANCODE_LCTRL, KeyCodes::kLeftControl},   {SDL_SCANCODE_A, KeyCodes::kA},
    {SDL_SCANCODE_S, KeyCodes::kS},                 {SDL_SCANCODE_D, KeyCodes::kD},
    {SDL_SCANCODE_F, KeyCodes::kF},                 {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},                           {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, KeyCodes::kK},                 {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},                   {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},                       {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},                   {SDL_SCANCODE_Z, KeyCodes::kZ},
    {SDL_SCANCODE_X, 45},                           {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},                           {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, KeyCodes::kN},                 {SDL_SCANCODE_M, KeyCodes::kM},
    {SDL_SCANCODE_COMMA, 51},                       {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},                       {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},                 {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, KeyCodes::kSpace},         {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, KeyCodes::kF1},               {SDL_SCANCODE_F2, KeyCodes::kF2},
    {SDL_SCANCODE_F3, KeyCodes::kF3},               {SDL_SCANCODE_F4, KeyCodes::kF4},
    {SDL_SCANCODE_F5, KeyCodes::kF5},               {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},                          {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},                          {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69},                {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71},                        {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},                        {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},                        {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},                        {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},                        {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},                        {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},                   {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_F11, 87},                         {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_F13, 100},                        {SDL_SCANCODE_F14, 101},
    {SDL_SCANCODE_F15, 102},                        {SDL_SCANCODE_KP_EQUALS, 141},
    {SDL_SCANCODE_KP_ENTER, 156},                   {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_MUTE, 160},                       {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, KeyCodes::kSysRq},   {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},                      {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, KeyCodes::kUp},               {SDL_SCANCODE_PAGEUP, KeyCodes::kPageUp},
    {SDL_SCANCODE_LEFT, KeyCodes::kLeft},           {SDL_SCANCODE_RIGHT, KeyCodes::kRight},
    {SDL_SCANCODE_END, 207},                        {SDL_SCANCODE_DOWN, KeyCodes::kDown},
    {SDL_SCANCODE_PAGEDOWN, KeyCodes::kPageDown},   {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},                     {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},                       {SDL_SCANCODE_APPLICATION, 221},
    {SDL_SCANCODE_POWER, 222},                      {SDL_SCANCODE_SLEEP, 223},
};

// Maps a single SDL button to the matching MouseEvent mask: 16 left, 32 right, 64 middle, 128
// first extra. Any other button, such as SDL's second extra button, gives 0, and poll drops its
// events.
int buttonMask(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT: return 16;
    case SDL_BUTTON_RIGHT: return 32;
    case SDL_BUTTON_MIDDLE: return 64;
    case SDL_BUTTON_X1: return 128;
    default: return 0;
    }
}

// Combines every held button in an SDL button-state word into MouseEvent masks. For example, left
// and middle held give 16|64 = 80. Buttons other than these four are left out.
int heldMask(Uint32 state)
{
    int mask = 0;
    if (state & SDL_BUTTON_LMASK) mask |= 16;
    if (state & SDL_BUTTON_RMASK) mask |= 32;
    if (state & SDL_BUTTON_MMASK) mask |= 64;
    if (state & SDL_BUTTON_X1MASK) mask |= 128;
    return mask;
}

// Reads the window's size in pixels for turning positions into fractions. When the window is gone
// or reports no size, 1 is used so nothing divides by zero, and clamp01 then pins the position to
// 0 or 1.
void windowSize(Uint32 windowId, float& w, float& h)
{
    int iw = 0, ih = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(win, &iw, &ih);
    w = iw > 0 ? float(iw) : 1.0f;
    h = ih > 0 ? float(ih) : 1.0f;
}

// Keeps absolute positions within 0..1 even if SDL reports a point past the window's edge.
// Relative motion is not passed through it.
float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
} // namespace

// Linear search through kKeys. Any scancode not listed gives 0.
int SdlInputSource::classicKeyCode(int sdlScancode)
{
    for (const KeyPair& k : kKeys)
        if (k.sdl == sdlScancode)
            return k.classic;
    return 0;
}

char SdlInputSource::typedChar(int sym, unsigned mod)
{
    // Only printable ASCII key symbols type anything. SDL gives letters as lower-case symbols
    // whatever the modifiers.
    if (sym < 32 || sym > 126)
        return 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (sym >= 'a' && sym <= 'z')
    {
        const bool caps = (mod & KMOD_CAPS) != 0;
        // Shift and Caps Lock cancel each other: 'a' with only one of them types 'A', and with
        // both or neither types 'a'.
        return (shift != caps) ? char(std::toupper(sym)) : char(sym);
    }
    // Caps Lock does not affect digits and punctuation, so without shift the symbol itself is the
    // character.
    if (!shift)
        return char(sym);
    // The two strings run in parallel: the shifted form of plain[i] is shifted[i]. So '5' at index
    // 4 gives '%', and '/' at the end gives '?'. A shifted symbol not found in plain, such as the
    // space, is typed unchanged.
    static const char plain[] = "1234567890-=[];'`\\,./";
    static const char shifted[] = "!@#$%^&*()_+{}:\"~|<>?";
    if (const char* p = std::strchr(plain, sym))
        return shifted[p - plain];
    return char(sym);
}

void SdlInputSource::captureState(InputState& state)
{
    // Starts from an empty state, so keys and buttons that are not held stay clear.
    state = InputState();
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (keys)
        for (const KeyPair& k : kKeys)
            if (int(k.sdl) < count && keys[k.sdl])
                state.keys.set(size_t(k.classic));
    // SDL resets its accumulated relative motion on this call, so each capture holds the motion
    // since the previous one. The motion is in pixels, unlike the fractions poll gives.
    SDL_GetRelativeMouseState(&state.relX, &state.relY);
    state.buttons = heldMask(SDL_GetMouseState(nullptr, nullptr));
}

bool SdlInputSource::poll(InputEvent& out)
{
    SDL_Event ev;
    // Drains the queue until one event converts; unconverted events are thrown away. False means
    // the queue ran empty.
    while (SDL_PollEvent(&ev))
    {
        // Cleared for each event, so fields set while handling a skipped event never reach the
        // returned one.
        out = InputEvent();
        switch (ev.type)
        {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat events are dropped, so listeners see one press and one release per
            // keystroke.
            if (ev.key.repeat)
                continue; // a held key is one press
            out.type = ev.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
            // A key not in kKeys gets code 0 but is still reported, along with its typed character
            // if it has one.
            out.key = classicKeyCode(ev.key.keysym.scancode);
            out.keyChar = typedChar(ev.key.keysym.sym, ev.key.keysym.mod);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        {
            out.button = buttonMask(ev.button.button);
            // Buttons without a mask (see buttonMask) are skipped entirely.
            if (out.button == 0)
                continue;
            float w, h;
            windowSize(ev.button.windowID, w, h);
            out.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown : InputEvent::MouseUp;
            // Example: x 200 in a window 800 pixels wide gives 0.25.
            out.x = clamp01(ev.button.x / w);
            out.y = clamp01(ev.button.y / h);
            return true;
        }
        case SDL_MOUSEMOTION:
        {
            float w, h;
            windowSize(ev.motion.windowID, w, h);
            out.type = InputEvent::MouseMove;
            out.x = clamp01(ev.motion.x / w);
            out.y = clamp01(ev.motion.y / h);
            // Relative motion is a signed fraction and is not clamped: xrel -40 in an 800-wide
            // window gives -0.05.
            out.relX = ev.motion.xrel / w;
            out.relY = ev.motion.yrel / h;
            // The held buttons' masks let listeners tell a drag from a plain move; 0 means no
            // button is held.
            out.button = heldMask(ev.motion.state);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE)
            {
                out.type = InputEvent::CloseRequest;
                return true;
            }
            // Entering and leaving the window become events of their own. Every other window
            // event, such as a resize, is dropped.
            if (ev.window.event == SDL_WINDOWEVENT_ENTER || ev.window.event == SDL_WINDOWEVENT_LEAVE)
            {
                out.type = ev.window.event == SDL_WINDOWEVENT_ENTER ? InputEvent::WindowEntered
                                                                    : InputEvent::WindowLeft;
                return true;
            }
            continue;
        // The quit events that QuitSignals pushes on SIGTERM or SIGINT arrive here and end the
        // loop just as a window close does.
        case SDL_QUIT:
            out.type = InputEvent::CloseRequest;
            return true;
        default:
            continue;
        }
    }
    return false;
}
