#include "hud/Hud.h"

#include "app/Application.h"
#include "rules/RuleMessages.h"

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

// The reason's line: the referee's text starts 14 pixels down the box,
// 20 pixels a line, and the reason follows it after a small gap.
constexpr float kRefereeTextTop = 14.0f;
constexpr float kRefereeLineHeight = 20.0f;
constexpr float kReasonGap = 2.0f;

int linesOf(const std::string& text)
{
    if (text.empty())
        return 0;
    int lines = 1;
    for (char c : text)
        lines += c == '\n';
    // A text that ends with a line break has no line after it.
    return text.back() == '\n' ? lines - 1 : lines;
}

const char* shirtMaterial(const std::string& team)
{
    return team == "OpenGL" ? "Flickpit/TurnoOpenGL" : "Flickpit/TurnoDirectX";
}

// Shown at the end of the match, over the empty pitch.
const char* const kCeremonyOverlays[] = {"Flickpit/Final1", "Flickpit/Final2", "Flickpit/Coppa"};
} // namespace

Hud::Hud()
    : mPanelOverlay(overlayNamed("Flickpit/PanelOverlay")),
      mRefereeOverlay(overlayNamed("Flickpit/Arbitro")),
      mScoreOverlay(overlayNamed("Flickpit/Punteggio")),
      mTurnOverlay(overlayNamed("Flickpit/Turno"))
{
    for (const Ogre::Overlay* overlay : {mPanelOverlay, mRefereeOverlay, mScoreOverlay, mTurnOverlay})
        mScaler.add(overlay);
    for (const char* name : kCeremonyOverlays)
        mScaler.add(overlayNamed(name));
    fitToWindow(app.mRenderTarget->getWidth(), app.mRenderTarget->getHeight());
}

void Hud::fitToWindow(unsigned width, unsigned height)
{
    mWindowWidth = width;
    mWindowHeight = height;
    mScaler.fitTo(width, height);
    placeReason();
}

void Hud::placeReason()
{
    if (!overlays().hasOverlayElement("Flickpit/Motivo"))
        return;
    const float factor = OverlayScaler::factorFor(mWindowWidth, mWindowHeight);
    const float top = kRefereeTextTop + mRefereeLines * kRefereeLineHeight + kReasonGap;
    element("Flickpit/Motivo")->setTop(top * factor);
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

Ogre::Overlay* Hud::showRefereeMessage(const std::string& text, const std::string& reason)
{
    element("Flickpit/Descrizione")->setCaption(text);
    element("Flickpit/Motivo")->setCaption(reason);
    mRefereeLines = linesOf(text);
    placeReason();
    return mRefereeOverlay;
}

void Hud::showTurn(const std::string& team, int shotsLeft, bool defensive)
{
    if (!mTurnOverlay)
        return;
    const std::string& language = app.mLanguage;
    const std::string shown =
        team + "|" + std::to_string(shotsLeft) + "|" + (defensive ? "d" : "") + "|" + language;
    if (shown != mShownTurn)
    {
        mShownTurn = shown;
        RuleMessages& texts = *app.mMessages;
        element("Flickpit/TurnoMaglia")->setMaterialName(shirtMaterial(team));
        element("Flickpit/TurnoSquadra")->setCaption(texts.turnLabelText(team, language));
        element("Flickpit/TurnoTiri")
            ->setCaption(defensive ? texts.defensiveMoveLabelText(language)
                                   : texts.shotsLeftText(shotsLeft, language));
    }
    if (!mTurnOverlay->isVisible())
        mTurnOverlay->show();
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
