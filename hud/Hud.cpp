#include "hud/Hud.h"

#include "app/Application.h"

#include <OgreRenderTarget.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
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
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Cannot find the overlay " + name, "Hud");
    return o;
}

Ogre::OverlayElement* element(const std::string& name)
{
    return overlays().getOverlayElement(name, false);
}

// The picture of one score digit; the match ends at three.
const char* digitMaterial(int goals)
{
    switch (goals)
    {
    case 0:
        return "Score/Zero";
    case 1:
        return "Score/Uno";
    case 2:
        return "Score/Due";
    default:
        return "Score/Tre";
    }
}

// Shown at the end of the match, over the empty pitch.
const char* const kCeremonyOverlays[] = {"Flickpit/Final1", "Flickpit/Final2", "Flickpit/Coppa"};

// The start screens' pictures: whole and unstretched in a window of any
// shape.
const char* const kStartScreenOverlays[] = {"Flickpit/Menu4", "Flickpit/Menu", "Flickpit/Giocatori",
                                            "Flickpit/Menu5", "Flickpit/Menu6"};
} // namespace

Hud::Hud()
    : mPanelOverlay(overlayNamed("Flickpit/PanelOverlay")),
      mRefereeOverlay(overlayNamed("Flickpit/Arbitro")),
      mScoreOverlay(overlayNamed("Flickpit/Punteggio"))
{
    for (const Ogre::Overlay* overlay : {mPanelOverlay, mRefereeOverlay, mScoreOverlay})
        mScaler.add(overlay);
    for (const char* name : kCeremonyOverlays)
        mScaler.add(overlayNamed(name));
    for (const char* name : kStartScreenOverlays)
        mScaler.add(overlayNamed(name));
    fitToWindow(app.mRenderTarget->getWidth(), app.mRenderTarget->getHeight());
}

void Hud::fitToWindow(unsigned width, unsigned height)
{
    mWidth = width;
    mHeight = height;
    mScaler.fitTo(width, height);
}

void Hud::scaleWithWindow(const Ogre::Overlay* overlay)
{
    OverlayScaler own;
    own.add(overlay);
    mScaler.add(overlay);
    own.fitTo(mWidth, mHeight);
}

Ogre::Overlay* Hud::showFigureInfo(const std::string& team, const std::string& name,
                                   const std::string& skin, const std::string& role)
{
    Ogre::Overlay* panel = overlayNamed("Flickpit/PanelOverlay");
    const bool italian = app.mLanguage == "ITA";
    const std::string teamLabel = italian ? "Squadra: " : "Team: ";
    const std::string roleLabel = italian ? "Ruolo: " : "Role: ";

    Ogre::OverlayElement* nameText = element("Flickpit/Nome");
    Ogre::OverlayElement* teamText = element("Flickpit/Squadra");
    Ogre::OverlayElement* roleText = element("Flickpit/Ruolo");
    Ogre::OverlayElement* picture = element("Flickpit/AnotherPanel");

    nameText->setCaption(name);
    teamText->setCaption(teamLabel + team);
    roleText->setCaption(roleLabel + role);
    picture->setMaterialName(skin);
    return panel;
}

Ogre::Overlay* Hud::showRefereeMessage(const std::string& text)
{
    element("Flickpit/Descrizione")->setCaption(text);
    return mRefereeOverlay;
}

Ogre::Overlay* Hud::updateScore(int first, int second)
{
    element("Flickpit/P1")->setMaterialName(digitMaterial(first));
    element("Flickpit/P2")->setMaterialName(digitMaterial(second));
    return mScoreOverlay;
}

void Hud::hidePanel()
{
    if (mPanelOverlay && mPanelOverlay->isVisible())
        mPanelOverlay->hide();
}

void Hud::hideReferee()
{
    if (mRefereeOverlay && mRefereeOverlay->isVisible())
        mRefereeOverlay->hide();
}

bool Hud::isPanelVisible()
{
    return mPanelOverlay && mPanelOverlay->isVisible();
}
