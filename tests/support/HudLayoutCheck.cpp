/*
 * Checks, as gtest expectations, that the head-up display, the ceremony, the menus, the question's
 * GUI buttons and the power bar lie where they should in the window last drawn. OverlayRect::of
 * measures overlay elements as pixel rectangles, and rectOf does the same for CEGUI buttons.
 * expectInsideAndApart then checks a group against an enclosing rectangle and against each other.
 * Every check reads the application object app, so it only means something once the elements it
 * names are shown and the window has been drawn. The stage string only labels the failures.
 */
#include "tests/support/HudLayoutCheck.h"

#include "tests/support/OverlayRect.h"

#include "app/Application.h"
#include "app/MatchMenu.h"
#include "app/OptionsScreen.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A box of the display and what is drawn in it.
struct Box
{
    // Name of the enclosing overlay element. Its parts must lie inside it and apart from each
    // other, and the boxes themselves must lie inside the window and apart from each other.
    const char* box;
    std::vector<const char*> parts;
};

// The order of the boxes does not matter: every pair is compared, both among the parts and among
// the boxes.
const Box kHudBoxes[] = {
    {"Flickpit/Main",
     {"Flickpit/AnotherPanel", "Flickpit/Nome", "Flickpit/Squadra", "Flickpit/Ruolo"}},
    {"Flickpit/ArbitroBox", {"Flickpit/ArbitroFoto", "Flickpit/Descrizione", "Flickpit/Motivo"}},
    {"Flickpit/Tabellone",
     {"Flickpit/P1", "Flickpit/P2", "Flickpit/ChiDirectX", "Flickpit/ChiOpenGL"}},
    {"Flickpit/TurnoBox", {"Flickpit/TurnoMaglia", "Flickpit/TurnoSquadra", "Flickpit/TurnoTiri"}},
};

// Measures each named element in the given order. Every name must be an overlay element that
// exists.
std::vector<OverlayRect> rectsOf(const std::vector<const char*>& names)
{
    std::vector<OverlayRect> rects;
    for (const char* name : names)
        rects.push_back(OverlayRect::of(name));
    return rects;
}

// Each rectangle must be inside `outside` and apart from every later one. The inner loop starts at
// i + 1, so each pair is compared once; four parts give four containment checks and six overlap
// checks. These are EXPECTs, so every breach is reported and the test goes on.
void expectInsideAndApart(const std::string& stage, const OverlayRect& outside,
                          const std::vector<OverlayRect>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        EXPECT_TRUE(outside.contains(rects[i])) << stage << ": " << rects[i] << " is not inside "
                                                << outside;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].overlaps(rects[j]))
                << stage << ": " << rects[i] << " overlaps " << rects[j];
    }
}
} // namespace

void HudLayoutCheck::expectHudFits(const std::string& stage)
{
    // The box names are gathered while their parts are checked, so the boxes themselves can then
    // be checked against the window and against each other.
    std::vector<const char*> boxes;
    for (const Box& b : kHudBoxes)
    {
        boxes.push_back(b.box);
        expectInsideAndApart(stage, OverlayRect::of(b.box), rectsOf(b.parts));
    }
    expectInsideAndApart(stage, OverlayRect::viewport(), rectsOf(boxes));
}

void HudLayoutCheck::expectCeremonyFits(const std::string& stage, const std::string& banner)
{
    // The strip's name is built from the banner, so "Flickpit/Final1" gives
    // "Flickpit/Final1/Striscione". `strip` outlives the call, so its c_str() pointer stays valid
    // while rectsOf reads it.
    const std::string strip = banner + "/Striscione";
    expectInsideAndApart(stage, OverlayRect::viewport(),
                         rectsOf({strip.c_str(), "Flickpit/Coppa/Trofeo"}));
}

namespace
{
// A box with its parts inside the window.
void expectBoxFits(const std::string& stage, const char* box, const std::vector<std::string>& parts)
{
    std::vector<OverlayRect> rects;
    for (const std::string& part : parts)
        rects.push_back(OverlayRect::of(part));
    const OverlayRect outside = OverlayRect::of(box);
    // Here the box is checked against the window too, since no outer box encloses it.
    EXPECT_TRUE(OverlayRect::viewport().contains(outside))
        << stage << ": " << outside << " is not inside the window";
    expectInsideAndApart(stage, outside, rects);
}

// Gives prefix0 to prefix(count-1). For example ("Flickpit/Pausa/Voce", 2) gives Voce0 and Voce1,
// and a count of 0 or less gives none.
std::vector<std::string> numbered(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}
} // namespace

void HudLayoutCheck::expectMenuFits(const std::string& stage)
{
    // Every line of the menu, or the two answers of its question.
    const int lines = app.mMenu && !app.mMenu->isAsking() ? int(MatchMenu::kLineCount) : 2;
    // With the question up, or with no menu object, only Voce0 and Voce1 are checked.
    std::vector<std::string> parts = numbered("Flickpit/Pausa/Voce", lines);
    for (const char* name : {"Flickpit/Pausa/Titolo", "Flickpit/Pausa/Tasti", "Flickpit/Pausa/Foto"})
        parts.push_back(name);
    expectBoxFits(stage, "Flickpit/Pausa/Box", parts);
}

void HudLayoutCheck::expectOptionsFit(const std::string& stage)
{
    // The names, and the values of every line but the last ("Back").
    std::vector<std::string> parts = numbered("Flickpit/Opzioni/Nome", OptionsScreen::kRowCount);
    // Values are one fewer than names: with five rows this gives Nome0..Nome4 and
    // Valore0..Valore3.
    for (const std::string& value :
         numbered("Flickpit/Opzioni/Valore", OptionsScreen::kRowCount - 1))
        parts.push_back(value);
    parts.push_back("Flickpit/Opzioni/Titolo");
    parts.push_back("Flickpit/Opzioni/Tasti");
    expectBoxFits(stage, "Flickpit/Opzioni/Box", parts);
}

void HudLayoutCheck::expectKeyLineFits(const std::string& stage)
{
    expectBoxFits(stage, "Flickpit/Tasti/Box", {"Flickpit/Tasti/Testo"});
}

namespace
{
// Uses the unclipped outer rectangle, so a button reaching past its parent is measured whole. It
// is in pixels, to be compared directly with overlay rectangles.
OverlayRect rectOf(CEGUI::Window* window)
{
    const CEGUI::Rectf r = window->getUnclippedOuterRect().get();
    OverlayRect rect;
    rect.name = window->getName().c_str();
    rect.left = r.left();
    rect.top = r.top();
    rect.right = r.right();
    rect.bottom = r.bottom();
    return rect;
}
} // namespace

void HudLayoutCheck::expectQuestionButtonsFit(const std::string& stage)
{
    // ASSERT leaves this function at once, so no rectangle is read from a null or hidden button.
    ASSERT_TRUE(app.mYesButton && app.mNoButton);
    ASSERT_TRUE(app.mYesButton->isVisible() && app.mNoButton->isVisible()) << stage;
    const std::vector<OverlayRect> buttons = {rectOf(app.mYesButton), rectOf(app.mNoButton)};
    expectInsideAndApart(stage, OverlayRect::viewport(), buttons);
    const OverlayRect referee = OverlayRect::of("Flickpit/ArbitroBox");
    // Without a default font in the GUI context, the height check below is skipped.
    const CEGUI::Font* font =
        CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultFont();
    for (const OverlayRect& button : buttons)
    {
        EXPECT_FALSE(button.overlaps(referee)) << stage << ": " << button << " overlaps " << referee;
        if (font)
        {
            EXPECT_GE(button.bottom - button.top, font->getFontHeight())
                << stage << ": " << button << " is lower than a line of text";
        }
    }
}

void HudLayoutCheck::expectPowerBarInView(const std::string& stage)
{
    Ogre::SceneManager* scene = app.mSceneMgr;
    // Checked first so that a missing bar fails with this message instead of inside the lookup.
    ASSERT_TRUE(scene->hasEntity("energia")) << stage << ": no power bar";
    Ogre::Entity* bar = scene->getEntity("energia");
    ASSERT_TRUE(bar->isVisible()) << stage;
    Ogre::Camera* camera = app.mViewport->getCamera();
    // Projection times view maps a world point to clip space. Ogre's Matrix4 times Vector3 divides
    // by w, so x and y come out in -1..1 across the window.
    const Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * camera->getViewMatrix();
    const Ogre::AxisAlignedBox& box = bar->getWorldBoundingBox(true);
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        // Ogre cameras look down -z in view space, so a corner in front has z below 0. The
        // projected test alone cannot tell, since dividing by a negative w can put a point behind
        // the camera inside -1..1.
        const Ogre::Vector3 inCamera = camera->getViewMatrix() * corner;
        EXPECT_LT(inCamera.z, 0.0f) << stage << ": a corner of the power bar is behind the camera";
        const Ogre::Vector3 onScreen = toScreen * corner;
        EXPECT_TRUE(std::abs(onScreen.x) <= 1.0f && std::abs(onScreen.y) <= 1.0f)
            << stage << ": a corner of the power bar is outside the window, at (" << onScreen.x
            << ", " << onScreen.y << ") of -1..1";
    }
}

void HudLayoutCheck::expectCamerasFitTheWindow(const std::string& stage)
{
    // Width over height of the area drawn; for example 1280 x 720 gives about 1.7778.
    const float shape =
        float(app.mViewport->getActualWidth()) / float(app.mViewport->getActualHeight());
    // The viewport must cover the whole window, else the shape would not be the window's.
    EXPECT_EQ(unsigned(app.mViewport->getActualWidth()), app.mWindow->getWidth()) << stage;
    EXPECT_EQ(unsigned(app.mViewport->getActualHeight()), app.mWindow->getHeight()) << stage;
    // Both cameras must match the shape to within 1e-4, or the picture is stretched.
    for (Ogre::Camera* camera : {app.mCamera, app.mCameraPlayer})
        EXPECT_NEAR(camera->getAspectRatio(), shape, 1e-4f) << stage << ": " << camera->getName();
}
