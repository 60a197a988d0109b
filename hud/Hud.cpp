#include "hud/Hud.h"

#include "app/Application.h"
#include "match/Seats.h"
#include "rules/RuleMessages.h"

#include <OgreRenderTarget.h>
#include <OgreTextureManager.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>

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

// The reason's line: the referee's text starts 14 pixels down the box,
// 20 pixels a line, and the reason follows it after a small gap.
constexpr float kRefereeTextTop = 14.0f;
constexpr float kRefereeLineHeight = 20.0f;
constexpr float kReasonGap = 2.0f;
// The box is as high as the script makes it, and grows to hold a reason
// under a text of five lines.
constexpr float kRefereeBoxHeight = 128.0f;
constexpr float kReasonLineHeight = 20.0f;
constexpr float kRefereeBoxMargin = 4.0f;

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

// Under each team's name on the score board: who plays it.
struct SideName
{
    const char* team;
    const char* element;
};
const SideName kSideNames[] = {{"Direct-X", "Flickpit/ChiDirectX"},
                               {"OpenGL", "Flickpit/ChiOpenGL"}};

// Against the computer or over the network the sides go by who plays them;
// two players at this computer go by the team names.
bool sidesGoByWhoPlays()
{
    return app.mSeats && !app.mSeats->allLocal();
}

std::string turnLine(const std::string& team, const std::string& language)
{
    RuleMessages& texts = *app.mMessages;
    return sidesGoByWhoPlays() ? texts.turnOfText(app.mSeats->whoPlays(team), language)
                               : texts.turnLabelText(team, language);
}

// Shown at the end of the match, over the empty pitch.
const char* const kCeremonyOverlays[] = {"Flickpit/Final1", "Flickpit/Final2", "Flickpit/Coppa",
                                         "Flickpit/Risultato"};

// The start screens' pictures: whole and unstretched in a window of any
// shape.
const char* const kStartScreenOverlays[] = {"Flickpit/Menu4", "Flickpit/Menu", "Flickpit/Giocatori",
                                            "Flickpit/Menu5", "Flickpit/Menu6"};
} // namespace

namespace
{
// The fonts of every text the overlays show. A font is made into a picture
// of its letters when it is loaded; loaded here, before the first frame, a
// text is whole on the very first frame it is shown, even on a screen that
// is then not drawn again until something changes.
const char* const kOverlayFonts[] = {"Flickpit/Testo", "Flickpit/Grassetto", "Flickpit/Stretto"};

void loadOverlayFonts()
{
    for (const char* name : kOverlayFonts)
        if (Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name))
            font->load();
}
} // namespace

Hud::Hud()
    : mPanelOverlay(overlayNamed("Flickpit/PanelOverlay")),
      mRefereeOverlay(overlayNamed("Flickpit/Arbitro")),
      mScoreOverlay(overlayNamed("Flickpit/Punteggio")),
      mTurnOverlay(overlayNamed("Flickpit/Turno"))
{
    for (Ogre::Overlay* Hud::*field : {&Hud::mPanelOverlay, &Hud::mRefereeOverlay, &Hud::mScoreOverlay,
                                      &Hud::mTurnOverlay})
    {
        const Ogre::Overlay* overlay = this->*field;
        MatchOverlay made{field, overlay->getName(), overlay->getZOrder(), {}};
        for (const Ogre::OverlayContainer* container : overlay->get2DElements())
            made.containers.push_back(container->getName());
        mMatchOverlays.push_back(made);
        mMatchScaler.add(overlay);
    }
    for (const char* name : kCeremonyOverlays)
        mScaler.add(overlayNamed(name));
    mScaler.add(overlayNamed(kKeyLine));
    for (const char* name : kStartScreenOverlays)
        mScaler.add(overlayNamed(name));
    fitToWindow(app.mRenderTarget->getWidth(), app.mRenderTarget->getHeight());
    loadOverlayFonts();
}

void Hud::fitToWindow(unsigned width, unsigned height)
{
    mWidth = width;
    mHeight = height;
    mScaler.fitTo(width, height);
    mMatchScaler.fitTo(width, height, mMatchSize);
    placeReason();
}

void Hud::drawSmaller(bool smaller)
{
    const float size = smaller ? kSmallerSize : 1.0f;
    if (size == mMatchSize)
        return;
    mMatchSize = size;
    fitToWindow(mWidth, mHeight);
}

void Hud::placeReason()
{
    if (!overlays().hasOverlayElement("Flickpit/Motivo"))
        return;
    const float factor = OverlayScaler::factorFor(mWidth, mHeight) * mMatchSize;
    const float top = kRefereeTextTop + mRefereeLines * kRefereeLineHeight + kReasonGap;
    element("Flickpit/Motivo")->setTop(top * factor);
    const float height =
        mRefereeHasReason ? std::max(kRefereeBoxHeight, top + kReasonLineHeight + kRefereeBoxMargin)
                          : kRefereeBoxHeight;
    element("Flickpit/ArbitroBox")->setHeight(height * factor);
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

void Hud::showFinalScore(const std::string& text)
{
    element("Flickpit/Risultato/Testo")->setCaption(text);
    overlayNamed("Flickpit/Risultato")->show();
}

void Hud::hideCeremony()
{
    for (const char* name : kCeremonyOverlays)
        overlayNamed(name)->hide();
}

void Hud::hideMatchOverlays()
{
    for (const MatchOverlay& made : mMatchOverlays)
        if (Ogre::Overlay* overlay = this->*made.field)
            overlay->hide();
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

Ogre::Overlay* Hud::showRefereeMessage(const std::string& text, const std::string& reason)
{
    element("Flickpit/Descrizione")->setCaption(text);
    element("Flickpit/Motivo")->setCaption(reason);
    mRefereeLines = linesOf(text);
    mRefereeHasReason = !reason.empty();
    placeReason();
    return mRefereeOverlay;
}

void Hud::showTurn(const std::string& team, int shotsLeft, bool defensive)
{
    if (!mTurnOverlay)
        return;
    const std::string& language = app.mLanguage;
    const std::string line = turnLine(team, language);
    const std::string shown = team + "|" + line + "|" + std::to_string(shotsLeft) + "|" +
                              (defensive ? "d" : "") + "|" + language;
    if (shown != mShownTurn)
    {
        mShownTurn = shown;
        RuleMessages& texts = *app.mMessages;
        element("Flickpit/TurnoMaglia")->setMaterialName(shirtMaterial(team));
        element("Flickpit/TurnoSquadra")->setCaption(line);
        element("Flickpit/TurnoTiri")
            ->setCaption(defensive ? texts.defensiveMoveLabelText(language)
                                   : texts.shotsLeftText(shotsLeft, language));
        nameSides();
    }
    if (!mTurnOverlay->isVisible())
        mTurnOverlay->show();
}

Ogre::Overlay* Hud::updateScore(int first, int second)
{
    element("Flickpit/P1")->setMaterialName(digitMaterial(first));
    element("Flickpit/P2")->setMaterialName(digitMaterial(second));
    nameSides();
    return mScoreOverlay;
}

void Hud::nameSides()
{
    const bool named = sidesGoByWhoPlays();
    for (const SideName& side : kSideNames)
        element(side.element)
            ->setCaption(named ? app.mMessages->seatNameText(app.mSeats->whoPlays(side.team),
                                                             app.mLanguage)
                               : "");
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
