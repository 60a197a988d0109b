#include "hud/Hud.h"

#include "app/Application.h"

#include <OgreRenderTarget.h>
#include <OgreTextureManager.h>
#include <Overlay/OgreOverlayContainer.h>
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

// The pictures of the score digits; a match is won at five goals at most.
const char* const kDigitMaterials[] = {"Score/Zero", "Score/Uno",     "Score/Due",
                                       "Score/Tre",  "Score/Quattro", "Score/Cinque"};
constexpr int kHighestDigit = 5;

// A score the board has no digit for shows the highest.
const char* digitMaterial(int goals)
{
    return kDigitMaterials[goals < 0 || goals > kHighestDigit ? kHighestDigit : goals];
}

// The key line at the foot of the screen.
const char* const kKeyLine = "Flickpit/Tasti";
const char* const kKeyLineBox = "Flickpit/Tasti/Box";
const char* const kKeyLineText = "Flickpit/Tasti/Testo";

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
    for (Ogre::Overlay* Hud::*field : {&Hud::mPanelOverlay, &Hud::mRefereeOverlay, &Hud::mScoreOverlay})
    {
        const Ogre::Overlay* overlay = this->*field;
        MatchOverlay made{field, overlay->getName(), overlay->getZOrder(), {}};
        for (const Ogre::OverlayContainer* container : overlay->get2DElements())
            made.containers.push_back(container->getName());
        mMatchOverlays.push_back(made);
        mScaler.add(overlay);
    }
    for (const char* name : kCeremonyOverlays)
        mScaler.add(overlayNamed(name));
    mScaler.add(overlayNamed(kKeyLine));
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

void Hud::showKeyLine(const std::string& text)
{
    element(kKeyLineText)->setCaption(text);
    overlayNamed(kKeyLine)->show();
}

void Hud::hideKeyLine()
{
    overlayNamed(kKeyLine)->hide();
}

bool Hud::isKeyLineVisible() const
{
    return overlayNamed(kKeyLine)->isVisible();
}

bool Hud::keyLineContains(float x, float y) const
{
    return isKeyLineVisible() && element(kKeyLineBox)->contains(x, y);
}

void Hud::restoreMatchOverlays()
{
    for (const MatchOverlay& made : mMatchOverlays)
    {
        if (this->*made.field)
            continue;
        // The elements outlive their overlay: the script made them once.
        Ogre::Overlay* overlay = overlays().create(made.name);
        overlay->setZOrder(made.zOrder);
        for (const std::string& name : made.containers)
            overlay->add2D(static_cast<Ogre::OverlayContainer*>(element(name)));
        this->*made.field = overlay;
    }
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    for (const char* name : kMatchTextures)
        if (Ogre::TexturePtr texture = textures.getByName(name, Ogre::RGN_AUTODETECT))
            texture->load();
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
