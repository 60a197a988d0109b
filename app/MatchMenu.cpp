/*
 * Runs the pause menu on the overlay "Flickpit/Pausa". open saves the game phase and shows the
 * lines; keys and the pointer choose a line by its index, and pick acts on it. A rematch or the
 * way back first sets mAsked, which turns the first two lines into yes and no until answer clears
 * it. Every change of choice or question redraws all captions and bars through showLines, and goOn
 * puts back the saved phase and the buttons of the match's own question.
 */
#include "app/MatchMenu.h"

#include "app/NetworkMatch.h"

#include "app/Application.h"
#include "app/MenuTexts.h"
#include "app/OptionsScreen.h"
#include "app/Rematch.h"
#include "app/StartScreens.h"
#include "hud/Hud.h"
#include "input/Keyboard.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include <CEGUI/CEGUI.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>

namespace
{
const char* const kOverlay = "Flickpit/Pausa";

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

// Line n's caption is the element ".../VoceN" and its highlight ".../BarraN", both found by that
// index.
Ogre::OverlayElement* lineOf(int line)
{
    return element("Flickpit/Pausa/Voce" + std::to_string(line));
}

Ogre::OverlayElement* barOf(int line)
{
    return element("Flickpit/Pausa/Barra" + std::to_string(line));
}

const MenuTexts::Text kLines[] = {MenuTexts::kGoOn, MenuTexts::kOptions, MenuTexts::kRematch,
                                  MenuTexts::kStartScreens, MenuTexts::kQuit};
// Keeps the caption table and the Line enum the same length, so kLines[line] is valid for each
// line drawn.
static_assert(sizeof(kLines) / sizeof(kLines[0]) == MatchMenu::kLineCount, "a text a line");
// While a question is asked, the first two lines are its answers.
constexpr int kYesLine = 0;
constexpr int kNoLine = 1;

bool answerButtonsShown()
{
    return app.mYesButton && app.mYesButton->isVisible();
}

void showAnswerButtons(bool shown)
{
    if (!app.mYesButton || !app.mNoButton)
        return;
    app.mYesButton->setVisible(shown);
    app.mNoButton->setVisible(shown);
}
} // namespace

void MatchMenu::open()
{
    // The overlay is looked up and scaled on the first opening only, then reused.
    if (!mOverlay)
    {
        mOverlay = Ogre::OverlayManager::getSingleton().getByName(kOverlay);
        if (app.mHud)
            app.mHud->scaleWithWindow(mOverlay);
    }
    mPausedPhase = gamePhase;
    mChosen = kGoOn;
    mAsked = -1;
    // The buttons of a question of the match wait under the menu.
    mButtonsWereShown = answerButtonsShown();
    showAnswerButtons(false);
    showLines();
    mOverlay->show();
    gamePhase = GamePhase::kMatchMenu;
}

void MatchMenu::keyPressed(int key, char ch)
{
    // Escape quits at once, even while a question is waiting.
    if (key == KeyCodes::kEscape)
    {
        quit();
        return;
    }
    // Without a question, y quits and n goes on, as the referee's question of leaving asks.
    if (ch == 'y' || ch == 'n')
    {
        if (isAsking())
            answer(ch == 'y');
        else if (ch == 'y')
            quit();
        else
            goOn();
        return;
    }
    // While asking, only the yes and no lines can be chosen.
    const int lines = isAsking() ? 2 : kLineCount;
    switch (key)
    {
    case KeyCodes::kUp:
        mChosen = mChosen > 0 ? mChosen - 1 : 0;
        showLines();
        break;
    case KeyCodes::kDown:
        mChosen = mChosen < lines - 1 ? mChosen + 1 : lines - 1;
        showLines();
        break;
    case KeyCodes::kReturn:
        pick(mChosen);
        break;
    default:
        break;
    }
}

int MatchMenu::lineAt(float x, float y) const
{
    const int lines = isAsking() ? 2 : kLineCount;
    for (int line = 0; line < lines; ++line)
        if (barOf(line)->contains(x, y))
            return line;
    return -1;
}

void MatchMenu::pointerPressed(float x, float y)
{
    const int line = lineAt(x, y);
    if (line >= 0)
        pick(line);
}

void MatchMenu::pointerMoved(float x, float y)
{
    const int line = lineAt(x, y);
    // Redrawn only when the pointer enters another line, not on every move.
    if (line >= 0 && line != mChosen)
    {
        mChosen = line;
        showLines();
    }
}

void MatchMenu::pick(int line)
{
    mChosen = line;
    if (isAsking())
    {
        answer(line == kYesLine);
        return;
    }
    switch (line)
    {
    case kGoOn:
        goOn();
        break;
    case kOptions:
        // The menu is hidden under the options screen, which is given kMatchMenu as its phase;
        // showAgain brings the menu back.
        mOverlay->hide();
        app.mOptionsScreen->open(GamePhase::kMatchMenu);
        break;
    case kRematch:
    case kStartScreens:
        ask(line);
        break;
    case kQuit:
        quit();
        break;
    default:
        break;
    }
}

void MatchMenu::ask(int line)
{
    mAsked = line;
    // NO is lit first: a Return too many changes nothing.
    mChosen = kNoLine;
    showLines();
}

void MatchMenu::answer(bool yes)
{
    // mAsked is cleared before showLines runs, so the normal lines come back; the copy decides
    // what to do next.
    const int asked = mAsked;
    mAsked = -1;
    if (!yes)
    {
        // After no, the line that asked is chosen again.
        mChosen = asked;
        showLines();
        return;
    }
    if (asked == kStartScreens)
    {
        hide();
        StartScreens::backFromMatch();
        return;
    }
    // With a network match, the game goes on and the rematch becomes a request to the other side.
    if (app.mNetwork)
    {
        // The other player is asked; the match goes on meanwhile.
        goOn();
        NetworkMatch::askForRematch();
        return;
    }
    hide();
    Rematch::start();
}

void MatchMenu::quit()
{
    // MatchView::frameEnded returns false once this flag is set, which ends the rendering loop.
    app.mKeyboard->mQuit = true;
}

void MatchMenu::showAgain()
{
    showLines();
    mOverlay->show();
}

void MatchMenu::goOn()
{
    hide();
    showAnswerButtons(mButtonsWereShown);
    // The match takes up the phase it had when the menu opened.
    gamePhase = mPausedPhase;
}

void MatchMenu::hide()
{
    if (mOverlay)
        mOverlay->hide();
    // Clearing the question here means the next open starts with the normal lines.
    mAsked = -1;
}

void MatchMenu::showLines()
{
    const std::string& language = app.mLanguage;
    const bool asking = isAsking();
    // The title is the menu's own, or the question of the line that was asked.
    const MenuTexts::Text title = !asking                 ? MenuTexts::kMenuTitle
                                  : mAsked == kStartScreens ? MenuTexts::kStartScreensQuestion
                                                            : MenuTexts::kRematchQuestion;
    element("Flickpit/Pausa/Titolo")->setCaption(MenuTexts::of(title, language));
    element("Flickpit/Pausa/Tasti")
        ->setCaption(MenuTexts::of(asking ? MenuTexts::kQuestionKeys : MenuTexts::kMenuKeys, language));
    for (int line = 0; line < kLineCount; ++line)
    {
        std::string text;
        if (!asking)
            text = MenuTexts::of(kLines[line], language);
        else if (line == kYesLine)
            text = MenuTexts::of(MenuTexts::kYes, language);
        else if (line == kNoLine)
            text = MenuTexts::of(MenuTexts::kNo, language);
        lineOf(line)->setCaption(text);
        // Only the chosen line shows its bar, so exactly one line is highlighted.
        if (line == mChosen)
            barOf(line)->show();
        else
            barOf(line)->hide();
    }
}
