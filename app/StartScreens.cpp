#include "app/StartScreens.h"

#include "app/Application.h"
#include "app/KeptChoices.h"
#include "app/MatchMenu.h"
#include "app/MenuTexts.h"
#include "app/NetworkMatch.h"
#include "app/NetworkScreen.h"
#include "app/OptionsScreen.h"
#include "hud/Hud.h"
#include "app/PlayersScreen.h"
#include "app/Rematch.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include <OgreTextureManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const kItalian = "ITA";
const char* const kEnglish = "ENG";
// The key of the language in the kept choices.
const char* const kLanguageKey = "language";

// The screen of who plays, between the language and the instructions.
PlayersScreen gPlayersScreen;

Ogre::OverlayManager& overlays()
{
    return Ogre::OverlayManager::getSingleton();
}

Ogre::Overlay* overlayNamed(const std::string& name)
{
    Ogre::Overlay* o = overlays().getByName(name);
    if (!o)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Cannot find the overlay " + name,
                    "StartScreens");
    return o;
}

Ogre::TexturePtr textureNamed(const std::string& name)
{
    return Ogre::TextureManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

// Frees a start-screen picture while its screen is not shown.
void unloadTexture(const std::string& name)
{
    if (Ogre::TexturePtr texture = textureNamed(name))
        texture->unload();
}

// Reads a start-screen picture again, after a match, when it was freed.
void reloadTexture(const std::string& name)
{
    Ogre::TexturePtr texture = textureNamed(name);
    if (texture && !texture->isLoaded())
        texture->load();
}

// The instructions screen of a language, and its line of the match about
// to start.
struct Instructions
{
    const char* language;
    const char* overlay;
    const char* texture;
};
const Instructions kInstructions[] = {{kEnglish, "Flickpit/Menu5", "menuEng3.jpg"},
                                      {kItalian, "Flickpit/Menu6", "menuIta3.jpg"}};

const Instructions& instructionsOf(const std::string& language)
{
    return language == kEnglish ? kInstructions[0] : kInstructions[1];
}

// A language's tile on the language screen, in its 1024 x 768 picture.
struct LanguageTile
{
    const char* language;
    float left, top, width, height;
};
const LanguageTile kLanguageTiles[] = {{kItalian, 152, 250, 320, 230},
                                       {kEnglish, 552, 250, 320, 230}};

// The language whose tile lies under the pointer (fractions of the
// window), or "".
std::string languageAt(float x, float y)
{
    // Both pictures fill the same frame.
    Ogre::OverlayElement* picture =
        overlays().getOverlayElement("Flickpit/Menu4/Sfondo");
    const float left = picture->_getDerivedLeft();
    const float top = picture->_getDerivedTop();
    const float across = picture->getWidth() / 1024.0f;
    const float down = picture->getHeight() / 768.0f;
    for (const LanguageTile& t : kLanguageTiles)
    {
        const float tileLeft = left + t.left * across;
        const float tileTop = top + t.top * down;
        if (x >= tileLeft && x < tileLeft + t.width * across && y >= tileTop &&
            y < tileTop + t.height * down)
            return t.language;
    }
    return "";
}

// Keeps the language for the next game, beside what else is kept; a file
// that cannot be written is told and the game goes on.
void keepLanguage(const std::string& language)
{
    KeptChoices kept = KeptChoices::read(KeptChoices::kFileName);
    kept.set(kLanguageKey, language);
    kept.write(KeptChoices::kFileName);
}
} // namespace

void StartScreens::showLanguages()
{
    gamePhase = GamePhase::kLanguageScreen;
    const bool english =
        KeptChoices::read(KeptChoices::kFileName).value(kLanguageKey) == kEnglish;
    app.mLanguage = english ? kEnglish : kItalian;
    // Both pictures stay at hand, the one not chosen hidden.
    Ogre::Overlay* italian = overlayNamed("Flickpit/Menu4");
    Ogre::Overlay* englishScreen = overlayNamed("Flickpit/Menu");
    app.mStartOverlay = italian;
    app.mEnglishOverlay = englishScreen;
    (english ? englishScreen : italian)->show();
    showKeyLine();
}

void StartScreens::keyPressed(int key)
{
    if (key == KeyCodes::kO)
        openOptions();
    else if (gamePhase == GamePhase::kLanguageScreen)
    {
        if (key == KeyCodes::kReturn)
            confirmLanguage();
        else if (key == KeyCodes::kRight)
            chooseEnglish();
        else if (key == KeyCodes::kLeft)
            chooseItalian();
    }
    else if (gamePhase == GamePhase::kPlayersScreen)
    {
        if (key == KeyCodes::kReturn)
            confirmPlayers();
        else
        {
            gPlayersScreen.keyPressed(key);
            showKeyLine();
        }
    }
    else if (gamePhase == GamePhase::kInstructionsScreen && key == KeyCodes::kReturn)
    {
        startMatch();
    }
}

void StartScreens::pointerPressed(float x, float y)
{
    if (app.mHud && app.mHud->keyLineContains(x, y))
    {
        openOptions();
        return;
    }
    if (gamePhase == GamePhase::kLanguageScreen)
        pressLanguage(languageAt(x, y));
    else if (gamePhase == GamePhase::kPlayersScreen)
    {
        if (gPlayersScreen.pointerPressed(x, y))
            confirmPlayers();
        else
            showKeyLine();
    }
    else if (gamePhase == GamePhase::kInstructionsScreen)
        startMatch();
}

void StartScreens::pressLanguage(const std::string& language)
{
    if (language.empty())
        return;
    if (language == app.mLanguage)
        confirmLanguage();
    else if (language == kEnglish)
        chooseEnglish();
    else
        chooseItalian();
}

void StartScreens::openOptions()
{
    app.mOptionsScreen->open(gamePhase);
}

void StartScreens::showKeyLine()
{
    const MenuTexts::Text line =
        gamePhase == GamePhase::kPlayersScreen ? gPlayersScreen.keyLine() : MenuTexts::kStartKeys;
    if (app.mHud)
        app.mHud->showKeyLine(MenuTexts::of(line, app.mLanguage));
}

void StartScreens::chooseEnglish()
{
    if (app.mEnglishOverlay->isVisible())
        return;
    app.mEnglishOverlay->show();
    app.mStartOverlay->hide();
    app.mSound->playClick();
    app.mLanguage = kEnglish;
    showKeyLine();
}

void StartScreens::chooseItalian()
{
    if (app.mStartOverlay->isVisible())
        return;
    app.mStartOverlay->show();
    app.mEnglishOverlay->hide();
    app.mSound->playClick();
    app.mLanguage = kItalian;
    showKeyLine();
}

void StartScreens::confirmLanguage()
{
    unloadTexture("English.jpg");
    unloadTexture("Italiano.jpg");
    overlays().destroy(app.mStartOverlay);
    overlays().destroy(app.mEnglishOverlay);
    app.mEnglishOverlay = nullptr;
    keepLanguage(app.mLanguage);
    if (app.mLanguage == kEnglish)
        app.mSound->playEnglishAnthem();
    else
        app.mSound->playItalianAnthem();
    // --host and --join go straight to the network screen, over the
    // players screen with "Over the network" lit.
    const CommandLine& asked = app.mCommandLine;
    PlayChoice lit = PlayChoice::load(KeptChoices::kFileName);
    if (asked.network != CommandLine::Network::kNone)
    {
        lit.mode = PlayChoice::Mode::kNetwork;
        app.mPlayChoice = lit;
    }
    gPlayersScreen.show(app.mLanguage, lit);
    app.mStartOverlay = gPlayersScreen.overlay();
    gamePhase = GamePhase::kPlayersScreen;
    showKeyLine();
    if (asked.network == CommandLine::Network::kHost)
        NetworkScreen::openAndHost(asked.hostPort);
    else if (asked.network == CommandLine::Network::kJoin)
        NetworkScreen::openAndJoin(asked.joinAddress);
}

void StartScreens::confirmPlayers()
{
    app.mPlayChoice = gPlayersScreen.litChoice();
    app.mPlayChoice.save(KeptChoices::kFileName);
    if (app.mPlayChoice.mode == PlayChoice::Mode::kNetwork)
    {
        // The network screen shows over this one and comes back to it.
        NetworkScreen::open();
        return;
    }
    gPlayersScreen.close();
    const Instructions& shown = instructionsOf(app.mLanguage);
    reloadTexture(shown.texture);
    app.mStartOverlay = overlayNamed(shown.overlay);
    describeMatch();
    app.mStartOverlay->show();
    gamePhase = GamePhase::kInstructionsScreen;
    // The tip of the players screen goes with it.
    showKeyLine();
}

void StartScreens::describeMatch()
{
    const Instructions& shown = instructionsOf(app.mLanguage);
    overlays()
        .getOverlayElement(std::string(shown.overlay) + "/Partita")
        ->setCaption(MenuTexts::matchAboutToStart(app.mPlayChoice, app.mOptions.goalsToWin(),
                                                  app.mLanguage));
}

void StartScreens::backFromMatch()
{
    // Over the network the other computer is told, as when quitting.
    NetworkMatch::endNetworkPlay();
    if (app.mMenu)
        app.mMenu->hide();
    Rematch::clearLastMatch();
    Rematch::resetMatchState();
    if (app.mHud)
        app.mHud->hideMatchOverlays();
    showPlayersAgain();
}

void StartScreens::startNetworkMatch()
{
    if (app.mStartOverlay)
        app.mStartOverlay->hide();
    if (app.mHud)
        app.mHud->hideKeyLine();
    app.mRendering->createScene();
    app.mSound->releaseAnthem();
    gamePhase = GamePhase::kChooseFigure;
}

void StartScreens::showPlayersAgain()
{
    gPlayersScreen.show(app.mLanguage, app.mPlayChoice);
    app.mStartOverlay = gPlayersScreen.overlay();
    backToPlayers();
}

void StartScreens::backToPlayers()
{
    gamePhase = GamePhase::kPlayersScreen;
    showKeyLine();
}

void StartScreens::startMatch()
{
    // The screen waits, hidden, for a way back from the match.
    app.mStartOverlay->hide();
    app.mStartOverlay = nullptr;
    if (app.mHud)
        app.mHud->hideKeyLine();
    unloadTexture("menuEng3.jpg");
    unloadTexture("menuIta3.jpg");
    app.mRendering->createScene();
    app.mSound->releaseAnthem();
    app.seatPlayers();
    gamePhase = GamePhase::kChooseFigure;
}
