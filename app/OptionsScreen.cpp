/*
 * Drives the options overlay. showLines writes every row's name and value from app.mOptions and
 * the window's fullscreen state. Keys and pointer calls either choose a row or change the value of
 * the chosen row. change applies, saves, clicks and redraws only when a value actually moved. Row
 * elements are found by names built from the row index. goBack uses the overlay that open fetched
 * and restores the phase that was passed to open.
 */
#include "app/OptionsScreen.h"

#include "app/Application.h"
#include "app/MatchMenu.h"
#include "app/Options.h"
#include "app/StartScreens.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "platform/GameWindow.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "sound/SoundManager.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <string>

namespace
{
const char* const kOverlay = "Flickpit/Opzioni";

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

Ogre::OverlayElement* nameOf(int row)
{
    // Row elements are named by their index, e.g. row 3 is "Flickpit/Opzioni/Nome3"; kRowNames
    // must follow the same Row order.
    return element("Flickpit/Opzioni/Nome" + std::to_string(row));
}

Ogre::OverlayElement* valueOf(int row)
{
    return element("Flickpit/Opzioni/Valore" + std::to_string(row));
}

const MenuTexts::Text kRowNames[] = {MenuTexts::kAimSpeed,     MenuTexts::kAimDirection,
                                     MenuTexts::kMusicVolume,  MenuTexts::kEffectsVolume,
                                     MenuTexts::kFullscreen,   MenuTexts::kMatchLength,
                                     MenuTexts::kShotGuide,    MenuTexts::kBack};
static_assert(sizeof(kRowNames) / sizeof(kRowNames[0]) == OptionsScreen::kRowCount,
              "a name for every line");
const MenuTexts::Text kAimSpeedNames[] = {MenuTexts::kAimNormal, MenuTexts::kAimFast,
                                          MenuTexts::kAimVeryFast};
// In the order of Options::ShotGuide.
const MenuTexts::Text kShotGuideNames[] = {MenuTexts::kShotGuideFull, MenuTexts::kShotGuideGuide,
                                           MenuTexts::kShotGuideOff};

// A value stepped within 0..last, stopping at the ends, or going round
// from the last to the first.
int stepped(int value, int step, int last, bool round = false)
{
    // With last 2: from 2, a step of +1 stays at 2, or goes to 0 with round; from 0, a step of -1
    // stays at 0, or goes to 2 with round.
    const int next = value + step;
    if (round)
        return next > last ? 0 : next < 0 ? last : next;
    return next < 0 ? 0 : next > last ? last : next;
}

// How wide a text is drawn in a line of the screen, in fractions of the
// window: each letter as wide as its font lays it out.
float drawnWidth(const std::string& text, Ogre::OverlayElement* line)
{
    auto* area = static_cast<Ogre::TextAreaOverlayElement*>(line);
    const Ogre::FontPtr& font = area->getFont();
    font->load();
    const float letter = area->getCharHeight();
    // When the element sets no space width, a space counts as wide as the glyph '0'.
    const float space =
        area->getSpaceWidth() > 0 ? area->getSpaceWidth() : font->getGlyphAspectRatio('0') * letter;
    float width = 0;
    for (char c : text)
        width += c == ' ' ? space : font->getGlyphAspectRatio(Ogre::Font::CodePoint(c)) * letter;
    // The sum is divided by the viewport width to give a fraction comparable with the pointer's x;
    // this takes the character height to be in pixels.
    return width / float(Ogre::OverlayManager::getSingleton().getViewportWidth());
}

// The arrows round a value, and the gap between them and it.
const char* const kLower = "<  ";
const char* const kRaise = "  >";

std::string volumeText(int volume)
{
    // Ten bars, those of the volume lit.
    return std::string(volume, '|') + std::string(Options::kMaxVolume - volume, '.');
}

// What the chosen options do to the game, at once.
void applyOptions()
{
    const Options& o = app.mOptions;
    // Without a sound manager only the match length is applied.
    if (app.mSound)
    {
        app.mSound->setMusicGain(o.musicGain());
        app.mSound->setEffectsGain(o.effectsGain());
    }
    // Over the network the host's match length holds for both.
    if (app.mReferee && !app.mNetwork)
        app.mReferee->mGoalsToWin = o.goalsToWin();
}
} // namespace

void OptionsScreen::open(int returnPhase)
{
    // The overlay is fetched and scaled to the window only on the first open.
    if (!mOverlay)
    {
        mOverlay = Ogre::OverlayManager::getSingleton().getByName(kOverlay);
        if (app.mHud)
            app.mHud->scaleWithWindow(mOverlay);
    }
    mReturnPhase = returnPhase;
    // Every open starts on the first row, whatever was chosen last time.
    mRow = kAimSpeedRow;
    showLines();
    mOverlay->show();
    gamePhase = GamePhase::kOptionsScreen;
}

void OptionsScreen::hide()
{
    if (mOverlay)
        mOverlay->hide();
}

void OptionsScreen::keyPressed(int key)
{
    switch (key)
    {
    case KeyCodes::kUp:
        choose(mRow - 1);
        break;
    case KeyCodes::kDown:
        choose(mRow + 1);
        break;
    case KeyCodes::kLeft:
        change(-1);
        break;
    case KeyCodes::kRight:
        change(+1);
        break;
    // Both keys leave from any row, not only from Back.
    case KeyCodes::kReturn:
    case KeyCodes::kEscape:
        goBack();
        break;
    default:
        break;
    }
}

int OptionsScreen::rowAt(float x, float y) const
{
    // Gives the first row whose name or value element holds the point, or -1 for none.
    for (int row = 0; row < kRowCount; ++row)
        if (nameOf(row)->contains(x, y) || valueOf(row)->contains(x, y))
            return row;
    return -1;
}

void OptionsScreen::pointerPressed(float x, float y)
{
    const int row = rowAt(x, y);
    if (row < 0)
        return;
    choose(row);
    // A click anywhere on the Back row's name or value goes back.
    if (row == kBackRow)
    {
        goBack();
        return;
    }
    Ogre::OverlayElement* value = valueOf(row);
    // A click on a row's name only chooses the row.
    if (!value->contains(x, y))
        return;
    // "<" lowers, ">" (and what lies right of it) raises, the value's own
    // text moves to the next value, from the last back to the first.
    const std::string shown = value->getCaption();
    // Measures the click's distance into the value element. With "<  normal  >", raiseLength is 2,
    // so the raising part starts after the width of "<  normal ". A click left of the width of "<
    // " lowers, and one in between moves round to the next value.
    const float into = x - value->_getDerivedLeft();
    const std::size_t raiseLength = std::string(kRaise).size() - 1;
    if (into < drawnWidth(kLower, value))
        change(-1);
    else if (into >= drawnWidth(shown.substr(0, shown.size() - raiseLength), value))
        change(+1);
    else
        change(+1, true);
}

void OptionsScreen::pointerMoved(float x, float y)
{
    const int row = rowAt(x, y);
    if (row >= 0 && row != mRow)
        choose(row);
}

void OptionsScreen::choose(int row)
{
    // A step of 0 only clamps, so Up on the first row and Down on Back stay where they are.
    mRow = static_cast<Row>(stepped(row, 0, kRowCount - 1));
    showLines();
}

void OptionsScreen::change(int step, bool round)
{
    Options& o = app.mOptions;
    const Options before = o;
    // Fullscreen is not part of Options, so its state is captured separately for the test of
    // whether anything changed.
    const bool fullscreenBefore = GameWindow::isFullscreen();
    switch (mRow)
    {
    case kAimSpeedRow:
        o.aimSpeed = stepped(o.aimSpeed, step, Options::kAimSpeedCount - 1, round);
        break;
    case kAimDirectionRow:
        // Left sets against the mouse and Right sets follows; a click on the text flips it.
        o.aimFollowsMouse = round ? !o.aimFollowsMouse : step > 0;
        break;
    case kMusicRow:
        o.musicVolume = stepped(o.musicVolume, step, Options::kMaxVolume, round);
        break;
    case kEffectsRow:
        o.effectsVolume = stepped(o.effectsVolume, step, Options::kMaxVolume, round);
        break;
    case kFullscreenRow:
        // Left turns fullscreen off and Right turns it on; the window changes at once.
        GameWindow::setFullscreen(round ? !GameWindow::isFullscreen() : step > 0);
        break;
    case kMatchLengthRow:
        o.matchLength = stepped(o.matchLength, step, Options::kMatchLengthCount - 1, round);
        break;
    case kShotGuideRow:
        o.shotGuide = Options::ShotGuide(
            stepped(int(o.shotGuide), step, Options::kShotGuideCount - 1, round));
        break;
    default:
        // Back has no value, so nothing is applied, saved or clicked.
        return;
    }
    // Left on a value already at its lowest (music at 0, say) changes nothing, so there is no
    // save, click or redraw.
    if (o == before && GameWindow::isFullscreen() == fullscreenBefore)
        return;
    applyOptions();
    // Saved on every change, not only when the screen is left.
    o.save(Options::kFileName);
    if (app.mSound)
        app.mSound->playClick();
    showLines();
}

void OptionsScreen::goBack()
{
    mOverlay->hide();
    gamePhase = mReturnPhase;
    // Other return phases only get the phase back.
    if (mReturnPhase == GamePhase::kMatchMenu)
        app.mMenu->showAgain();
    else if (mReturnPhase == GamePhase::kInstructionsScreen)
        StartScreens::describeMatch();
}

void OptionsScreen::showLines()
{
    const std::string& language = app.mLanguage;
    const Options& o = app.mOptions;
    const std::string values[] = {
        MenuTexts::of(kAimSpeedNames[o.aimSpeed], language),
        MenuTexts::of(o.aimFollowsMouse ? MenuTexts::kAimFollowsMouse : MenuTexts::kAimAgainstMouse,
                      language),
        volumeText(o.musicVolume),
        volumeText(o.effectsVolume),
        MenuTexts::of(GameWindow::isFullscreen() ? MenuTexts::kOn : MenuTexts::kOff, language),
        MenuTexts::matchLength(o.goalsToWin(), language),
        MenuTexts::of(kShotGuideNames[int(o.shotGuide)], language),
        "",
    };
    element("Flickpit/Opzioni/Titolo")->setCaption(MenuTexts::of(MenuTexts::kOptionsTitle, language));
    element("Flickpit/Opzioni/Tasti")->setCaption(MenuTexts::of(MenuTexts::kOptionsKeys, language));
    for (int row = 0; row < kRowCount; ++row)
    {
        nameOf(row)->setCaption(MenuTexts::of(kRowNames[row], language));
        // The value is framed as "<  " + value + "  >", the layout that pointerPressed measures
        // against.
        valueOf(row)->setCaption(values[row].empty() ? "" : kLower + values[row] + kRaise);
    }
    for (int row = 0; row < kRowCount; ++row)
    {
        Ogre::OverlayElement* bar = element("Flickpit/Opzioni/Barra" + std::to_string(row));
        // Only the chosen row's bar is shown.
        if (row == mRow)
            bar->show();
        else
            bar->hide();
    }
}
