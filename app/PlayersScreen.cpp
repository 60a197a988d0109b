/*
 * Shows the start-screen tiles for a PlayChoice. Each row (mode, side, level) lights the tile of
 * its current value, a frame marks the focused row, and a veil covers side and level unless the
 * mode is against the computer. Keys move the frame or step the focused value, and presses pick a
 * tile. Value changes go through light, which updates mLit, redraws and clicks only on an actual
 * change. close hides the overlay and unloads the listed textures; show loads them again and picks
 * the language's materials. pointerPressed does nothing until show has fetched the overlay.
 */
#include "app/PlayersScreen.h"

#include "app/Application.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include <OgreTextureManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
const char* const kOverlay = "Flickpit/Giocatori";
const char* const kBackground = "Flickpit/Giocatori/Sfondo";
const char* const kVeil = "Flickpit/Giocatori/Velo";
const char* const kRowFrames[] = {"Flickpit/Giocatori/Riga0", "Flickpit/Giocatori/Riga1",
                                  "Flickpit/Giocatori/Riga2"};

// The lit tiles, each with the choice it shows, left to right.
struct ModeTile
{
    PlayChoice::Mode mode;
    const char* tile;
};
const ModeTile kModeTiles[] = {
    {PlayChoice::Mode::kTwoPlayers, "Flickpit/Giocatori/DueGiocatori"},
    {PlayChoice::Mode::kAgainstComputer, "Flickpit/Giocatori/ControComputer"},
    {PlayChoice::Mode::kNetwork, "Flickpit/Giocatori/InRete"}};
const char* const kOpenGLTile = "Flickpit/Giocatori/OpenGL";
const char* const kDirectXTile = "Flickpit/Giocatori/DirectX";
struct LevelTile
{
    PlayChoice::Level level;
    const char* tile;
};
const LevelTile kLevelTiles[] = {{PlayChoice::Level::kEasy, "Flickpit/Giocatori/Facile"},
                                 {PlayChoice::Level::kMedium, "Flickpit/Giocatori/Medio"},
                                 {PlayChoice::Level::kHard, "Flickpit/Giocatori/Difficile"}};

// The pictures of each language: background and lit tiles.
struct Pictures
{
    const char* language;
    const char* background;
    const char* tiles;
};
// A language not listed here keeps whatever materials the elements already have.
const Pictures kPictures[] = {{"ITA", "Flickpit/GiocatoriIta", "Flickpit/SceltaIta"},
                              {"ENG", "Flickpit/GiocatoriEng", "Flickpit/SceltaEng"}};
// Only these textures are unloaded by close and reloaded by show.
const char* const kTextures[] = {"giocatoriIta.jpg", "giocatoriEng.jpg", "sceltaIta.png",
                                 "sceltaEng.png",    "rigaScelta.png",   "velo.png"};

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

void showIf(const char* name, bool shown)
{
    if (shown)
        element(name)->show();
    else
        element(name)->hide();
}

// The pointer lies on a tile (fractions of the window). The tiles' places
// are fractions of the window added to their background's, whether they
// are shown or not.
bool pointerOn(const char* tile, float x, float y)
{
    Ogre::OverlayElement* background = element(kBackground);
    const Ogre::OverlayElement* t = element(tile);
    // For example, with the background at 0.1 and the tile's left at 0.25 with width 0.2, x from
    // 0.35 up to, but not including, 0.55 is on the tile.
    const float left = background->_getDerivedLeft() + t->getLeft();
    const float top = background->_getDerivedTop() + t->getTop();
    return x >= left && x < left + t->getWidth() && y >= top && y < top + t->getHeight();
}

const char* const kOpenGL = "OpenGL";
const char* const kDirectX = "Direct-X";

// The choice of who plays one tile to the left (-1) or right (+1) of
// another; the end tiles stay.
PlayChoice::Mode modeBeside(PlayChoice::Mode mode, int step)
{
    int at = 0;
    // The scan stops at the last index, so a mode not in the table counts as the last tile.
    // kAgainstComputer (index 1) with -1 gives kTwoPlayers; kNetwork with +1 clamps at index 2 and
    // stays.
    while (at + 1 < int(std::size(kModeTiles)) && kModeTiles[at].mode != mode)
        ++at;
    return kModeTiles[std::clamp(at + step, 0, int(std::size(kModeTiles)) - 1)].mode;
}
} // namespace

void PlayersScreen::show(const std::string& language, const PlayChoice& lit)
{
    mOverlay = Ogre::OverlayManager::getSingleton().getByName(kOverlay);
    // OGRE_EXCEPT throws, so the screen is never shown without its overlay.
    if (!mOverlay)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("Cannot find the overlay ") + kOverlay, "PlayersScreen");
    for (const Pictures& p : kPictures)
        if (language == p.language)
        {
            element(kBackground)->setMaterialName(p.background);
            for (const ModeTile& t : kModeTiles)
                element(t.tile)->setMaterialName(p.tiles);
            for (const char* tile : {kOpenGLTile, kDirectXTile})
                element(tile)->setMaterialName(p.tiles);
            for (const LevelTile& t : kLevelTiles)
                element(t.tile)->setMaterialName(p.tiles);
        }
    // Pictures let go when the screen was left are read again.
    if (mPicturesLetGo)
        for (const char* name : kTextures)
        {
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(
                name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            // Only textures that exist and are not yet loaded are loaded.
            if (texture && !texture->isLoaded())
                texture->load();
        }
    mPicturesLetGo = false;
    mLit = lit;
    // The frame always starts on the players row.
    mRow = Row::kPlayers;
    showLitChoice();
    mOverlay->show();
}

void PlayersScreen::keyPressed(int key)
{
    if (key == KeyCodes::kUp)
        frameRowAbove();
    else if (key == KeyCodes::kDown)
        frameRowBelow();
    else if (key == KeyCodes::kLeft)
        chooseLeft();
    else if (key == KeyCodes::kRight)
        chooseRight();
}

bool PlayersScreen::pointerPressed(float x, float y)
{
    if (!mOverlay)
        return false;
    PlayChoice next = mLit;
    for (const ModeTile& t : kModeTiles)
        if (pointerOn(t.tile, x, y))
        {
            next.mode = t.mode;
            // Mode tiles are tested before the veil check because the players row is never veiled.
            return pressTile(Row::kPlayers, next);
        }
    // The side and the level lie under the veil unless against the computer.
    if (mLit.mode != PlayChoice::Mode::kAgainstComputer)
        return false;
    const std::pair<const char*, const char*> sides[] = {{kOpenGLTile, kOpenGL},
                                                         {kDirectXTile, kDirectX}};
    for (const auto& [tile, side] : sides)
        if (pointerOn(tile, x, y))
        {
            next.playerSide = side;
            return pressTile(Row::kSide, next);
        }
    for (const LevelTile& t : kLevelTiles)
        if (pointerOn(t.tile, x, y))
        {
            next.level = t.level;
            return pressTile(Row::kLevel, next);
        }
    return false;
}

bool PlayersScreen::pressTile(Row row, const PlayChoice& choice)
{
    // Returns true only for a press on the choice already lit in the row already framed, so the
    // first press on a tile frames and lights it and a second press on it returns true. For
    // example, with "two players" lit and framed, pressing that tile returns true; pressing
    // "computer" lights it and returns false.
    const bool lit = choice.mode == mLit.mode && choice.playerSide == mLit.playerSide &&
                     choice.level == mLit.level;
    if (lit && row == mRow)
        return true;
    mRow = row;
    // light redraws only on a change, so moving the frame alone needs this redraw.
    showLitChoice();
    light(choice);
    return false;
}

void PlayersScreen::close()
{
    if (!mOverlay)
        return;
    // The overlay stays for a way back from the match; its pictures go.
    mOverlay->hide();
    // A null overlay makes pointerPressed return false and a second close return at once.
    mOverlay = nullptr;
    mPicturesLetGo = true;
    for (const char* name : kTextures)
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(
            name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        if (texture)
            texture->unload();
    }
}

MenuTexts::Text PlayersScreen::keyLine() const
{
    const bool easyComputer = mLit.mode == PlayChoice::Mode::kAgainstComputer &&
                              mLit.level == PlayChoice::Level::kEasy;
    // Easy against the computer shows the shot-guide tip in place of the keys line.
    return easyComputer ? MenuTexts::kShotGuideTip : MenuTexts::kStartKeys;
}

void PlayersScreen::frameRowAbove()
{
    // The players row is the top one; Up there leaves the frame where it is.
    if (mRow == Row::kLevel)
        mRow = Row::kSide;
    else if (mRow == Row::kSide)
        mRow = Row::kPlayers;
    showLitChoice();
}

void PlayersScreen::frameRowBelow()
{
    // While the veil is up, the frame cannot move down onto the veiled rows.
    if (mLit.mode != PlayChoice::Mode::kAgainstComputer)
        return;
    if (mRow == Row::kPlayers)
        mRow = Row::kSide;
    else if (mRow == Row::kSide)
        mRow = Row::kLevel;
    showLitChoice();
}

void PlayersScreen::chooseLeft()
{
    PlayChoice next = mLit;
    if (mRow == Row::kPlayers)
        next.mode = modeBeside(mLit.mode, -1);
    else if (mRow == Row::kSide)
        next.playerSide = kOpenGL;
    else if (mLit.level == PlayChoice::Level::kHard)
        next.level = PlayChoice::Level::kMedium;
    else
        next.level = PlayChoice::Level::kEasy;
    light(next);
}

void PlayersScreen::chooseRight()
{
    PlayChoice next = mLit;
    if (mRow == Row::kPlayers)
        next.mode = modeBeside(mLit.mode, +1);
    else if (mRow == Row::kSide)
        next.playerSide = kDirectX;
    else if (mLit.level == PlayChoice::Level::kEasy)
        next.level = PlayChoice::Level::kMedium;
    else
        next.level = PlayChoice::Level::kHard;
    light(next);
}

void PlayersScreen::light(const PlayChoice& choice)
{
    const bool changed = choice.mode != mLit.mode || choice.playerSide != mLit.playerSide ||
                         choice.level != mLit.level;
    // An unchanged choice gives no redraw and no click.
    if (!changed)
        return;
    mLit = choice;
    showLitChoice();
    app.mSound->playClick();
}

void PlayersScreen::showLitChoice()
{
    for (const ModeTile& t : kModeTiles)
        showIf(t.tile, mLit.mode == t.mode);
    // Any side other than "Direct-X" lights the OpenGL tile.
    showIf(kOpenGLTile, mLit.playerSide != kDirectX);
    showIf(kDirectXTile, mLit.playerSide == kDirectX);
    for (const LevelTile& t : kLevelTiles)
        showIf(t.tile, mLit.level == t.level);
    for (std::size_t row = 0; row < std::size(kRowFrames); ++row)
        showIf(kRowFrames[row], std::size_t(mRow) == row);
    // The veil covers side and level for every mode except against the computer.
    showIf(kVeil, mLit.mode != PlayChoice::Mode::kAgainstComputer);
}
