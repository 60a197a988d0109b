#include "tests/support/Monkey.h"

#include "match/GamePhase.h"
#include "match/MatchState.h"

#include "app/Application.h"
#include "platform/KeyCodes.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace
{
struct MonkeyKey
{
    int key;
    char ch;
};

// The game's keys, the debug listener's, and a few that nobody uses. Not
// Escape: it ends the run, which is the endurance test's own business.
const MonkeyKey kKeys[] = {
    {KeyCodes::kSpace, ' '},     {KeyCodes::kF1, 0},         {KeyCodes::kF2, 0},
    {KeyCodes::kF3, 0},          {KeyCodes::kF4, 0},         {KeyCodes::kF5, 0},
    {KeyCodes::kY, 'y'},         {KeyCodes::kN, 'n'},        {KeyCodes::kY, 'Y'},
    {KeyCodes::kN, 'N'},         {KeyCodes::kLeftControl, 0}, {KeyCodes::kReturn, '\r'},
    {KeyCodes::kLeft, 0},        {KeyCodes::kRight, 0},      {KeyCodes::kUp, 0},
    {KeyCodes::kDown, 0},        {KeyCodes::kA, 'a'},        {KeyCodes::kK, 'k'},
    {KeyCodes::kM, 'm'},         {KeyCodes::kW, 'w'},        {KeyCodes::kR, 'r'},
    {KeyCodes::kT, 't'},         {KeyCodes::kF, 'f'},        {KeyCodes::kP, 'p'},
    {KeyCodes::kZ, 'z'},         {KeyCodes::kDigit1, '1'},   {KeyCodes::kTab, '\t'},
    {KeyCodes::kBackspace, '\b'},
};

constexpr int kButtons[] = {16, 32, 64, 128};

Ogre::Vector2 buttonMiddle(CEGUI::Window* button)
{
    const CEGUI::UVector2 p = button->getPosition();
    const CEGUI::USize s = button->getSize();
    return Ogre::Vector2(p.d_x.d_scale + s.d_width.d_scale / 2,
                         p.d_y.d_scale + s.d_height.d_scale / 2);
}
} // namespace

Monkey::Monkey(WindowedGameTest& game, unsigned seed) : mGame(game), mRandom(seed) {}

void Monkey::queueEvent()
{
    ++mEvents;
    if (std::uniform_int_distribution<int>(0, 1)(mRandom))
        keyEvent();
    else
        pointerEvent();
}

void Monkey::keyEvent()
{
    // On the network screen nobody comes to play with it: it gives up at
    // once as a player would, with Escape (which there cancels a waiting
    // begun meanwhile, or goes back to the players screen, and never
    // quits), so that it holds no port for long. The input queued so far
    // lands first, so that the Escape is sure to find the network screen
    // (on the players screen it would quit).
    while (gamePhase == GamePhase::kNetworkScreen)
    {
        mGame.renderFrames(1);
        if (gamePhase != GamePhase::kNetworkScreen)
            return;
        mGame.input.keyDown(KeyCodes::kEscape, 27);
        mGame.input.keyUp(KeyCodes::kEscape, 27);
        mGame.renderFrames(1);
    }
    // Release a held key now and then, else press one.
    if (!mHeldKeys.empty() && std::uniform_int_distribution<int>(0, 2)(mRandom) == 0)
    {
        const std::size_t i =
            std::uniform_int_distribution<std::size_t>(0, mHeldKeys.size() - 1)(mRandom);
        const int key = mHeldKeys[i];
        mHeldKeys.erase(mHeldKeys.begin() + i);
        mGame.input.keyUp(key);
        return;
    }
    const MonkeyKey& k =
        kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(mRandom)];
    mGame.input.keyDown(k.key, k.ch);
    if (std::uniform_int_distribution<int>(0, 3)(mRandom) == 0)
        mHeldKeys.push_back(k.key);
    else
        mGame.input.keyUp(k.key, k.ch);
}

void Monkey::pointerEvent()
{
    std::uniform_real_distribution<float> anywhere(-0.05f, 1.05f);
    Ogre::Vector2 at(anywhere(mRandom), anywhere(mRandom));
    const int kind = std::uniform_int_distribution<int>(0, 9)(mRandom);
    if (kind == 0 && app.mYesButton)
        at = buttonMiddle(app.mYesButton);
    else if (kind == 1 && app.mNoButton)
        at = buttonMiddle(app.mNoButton);
    at.x = std::clamp(at.x, 0.0f, 1.0f);
    at.y = std::clamp(at.y, 0.0f, 1.0f);

    const int button =
        kButtons[std::uniform_int_distribution<std::size_t>(0, std::size(kButtons) - 1)(mRandom)];
    switch (std::uniform_int_distribution<int>(0, 3)(mRandom))
    {
    case 0:
        mGame.input.mouseDown(button, at.x, at.y);
        mHeldButtons |= button;
        break;
    case 1:
        mGame.input.mouseUp(button, at.x, at.y);
        mHeldButtons &= ~button;
        break;
    default:
    {
        // Relative motion may go far beyond the window, as a mouse does.
        std::uniform_real_distribution<float> rel(-1.5f, 1.5f);
        mGame.input.mouseMove(at.x, at.y, rel(mRandom), rel(mRandom), mHeldButtons);
        mGame.pointer = at;
        break;
    }
    }
}
