#include "app/StartScreens.h"

#include "app/Application.h"
#include "app/KeptChoices.h"
#include "app/MenuTexts.h"
#include "app/NetworkScreen.h"
#include "app/OptionsScreen.h"
#include "hud/Hud.h"
#include "app/PlayersScreen.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include <OgreTextureManager.h>
#include <Overlay/OgreOverlay.h>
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

// Frees a start-screen picture; it is not needed again.
void unloadTexture(const std::string& name)
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (texture)
        texture->unload();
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
            gPlayersScreen.keyPressed(key);
    }
    else if (gamePhase == GamePhase::kInstructionsScreen && key == KeyCodes::kReturn)
    {
        startMatch();
    }
}

void StartScreens::pointerPressed(float x, float y)
{
    if (app.mHud && app.mHud->keyLineContains(x, y))
        openOptions();
}

void StartScreens::openOptions()
{
    app.mOptionsScreen->open(gamePhase);
}

void StartScreens::showKeyLine()
{
    if (app.mHud)
        app.mHud->showKeyLine(MenuTexts::of(MenuTexts::kStartKeys, app.mLanguage));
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
    gPlayersScreen.show(app.mLanguage, PlayChoice::load(KeptChoices::kFileName));
    app.mStartOverlay = gPlayersScreen.overlay();
    gamePhase = GamePhase::kPlayersScreen;
    // --host and --join go straight to the network screen.
    const CommandLine& asked = app.mCommandLine;
    if (asked.network != CommandLine::Network::kNone)
        app.mPlayChoice.mode = PlayChoice::Mode::kNetwork;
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
    app.mStartOverlay =
        overlayNamed(app.mLanguage == kEnglish ? "Flickpit/Menu5" : "Flickpit/Menu6");
    app.mStartOverlay->show();
    gamePhase = GamePhase::kInstructionsScreen;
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
    overlays().destroy(app.mStartOverlay);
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
