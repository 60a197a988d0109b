#include "app/StartScreens.h"

#include "app/Application.h"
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
} // namespace

void StartScreens::keyPressed(int key)
{
    if (gamePhase == GamePhase::kLanguageScreen)
    {
        if (key == KeyCodes::kReturn)
            confirmLanguage();
        else if (key == KeyCodes::kRight)
            chooseEnglish();
        else if (key == KeyCodes::kLeft)
            chooseItalian();
    }
    else if (gamePhase == GamePhase::kInstructionsScreen && key == KeyCodes::kReturn)
    {
        startMatch();
    }
}

void StartScreens::chooseEnglish()
{
    if (app.mEnglishOverlay->isVisible())
        return;
    app.mEnglishOverlay->show();
    app.mStartOverlay->hide();
    app.mSound->playClick();
    app.mLanguage = "ENG";
}

void StartScreens::chooseItalian()
{
    if (app.mStartOverlay->isVisible())
        return;
    app.mStartOverlay->show();
    app.mEnglishOverlay->hide();
    app.mSound->playClick();
    app.mLanguage = "ITA";
}

void StartScreens::confirmLanguage()
{
    unloadTexture("English.jpg");
    unloadTexture("Italiano.jpg");
    overlays().destroy(app.mStartOverlay);
    overlays().destroy(app.mEnglishOverlay);
    if (app.mLanguage == "ENG")
    {
        app.mStartOverlay = overlayNamed("Flickpit/Menu5");
        app.mSound->playEnglishAnthem();
    }
    else
    {
        app.mStartOverlay = overlayNamed("Flickpit/Menu6");
        app.mSound->playItalianAnthem();
    }
    app.mStartOverlay->show();
    app.mEnglishOverlay = nullptr;
    gamePhase = GamePhase::kInstructionsScreen;
}

void StartScreens::startMatch()
{
    overlays().destroy(app.mStartOverlay);
    app.mStartOverlay = nullptr;
    unloadTexture("menuEng3.jpg");
    unloadTexture("menuIta3.jpg");
    app.mRendering->createScene();
    app.mSound->releaseAnthem();
    gamePhase = GamePhase::kChooseFigure;
}
