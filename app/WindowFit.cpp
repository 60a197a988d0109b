/*
 * Keeps the engine's drawing and every overlay matched to the game window's size. followWindow()
 * reads the platform window's size and calls fitTo() only when it differs from the render
 * window's. fitTo() resizes the render window first, so the viewport's actual size is current. It
 * then refits the cameras, the HUD, CEGUI and the question buttons, and finally reports the size
 * as followed.
 */
#include "app/WindowFit.h"

#include "app/Application.h"
#include "hud/Hud.h"
#include "platform/GameWindow.h"

#include <CEGUI/CEGUI.h>

#include "hud/OverlayScaler.h"

#include <OgreCamera.h>
#include <OgreMath.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

namespace
{
// The cameras' height of view in a window of 4 : 3 or wider.
const Ogre::Radian kFieldOfView(Ogre::Math::PI / 4.0f);
} // namespace

void WindowFit::followWindow()
{
    if (!app.mWindow || !GameWindow::sdlWindow())
        return;
    GameWindow::restoreWindowedSize();
    int width = 0, height = 0;
    GameWindow::size(width, height);
    if (width <= 0 || height <= 0)
        return;
    // When the sizes are equal, nothing is refitted, so calling this on every event costs little.
    if (unsigned(width) == app.mWindow->getWidth() && unsigned(height) == app.mWindow->getHeight())
        return;
    fitTo(unsigned(width), unsigned(height));
}

void WindowFit::fitCameras()
{
    // A viewport with zero height would make the aspect a division by zero.
    if (!app.mViewport || app.mViewport->getActualHeight() <= 0)
        return;
    const float aspect =
        float(app.mViewport->getActualWidth()) / float(app.mViewport->getActualHeight());
    const float layout = OverlayScaler::kLayoutWidth / OverlayScaler::kLayoutHeight;
    Ogre::Radian fieldOfView = kFieldOfView;
    // In windows narrower than the layout, the vertical view widens so the horizontal view stays
    // the same. With an aspect half the layout's, tan(22.5°) ≈ 0.414 doubles to 0.828, giving
    // about 79° instead of 45°.
    if (aspect < layout)
        fieldOfView = 2.0f * Ogre::Math::ATan(Ogre::Math::Tan(kFieldOfView / 2.0f) * layout / aspect);
    for (Ogre::Camera* camera : {app.mCamera, app.mCameraPlayer})
        if (camera)
        {
            camera->setAspectRatio(aspect);
            camera->setFOVy(fieldOfView);
        }
}

void WindowFit::fitTo(unsigned width, unsigned height)
{
    // The engine draws into a child of the game's window: it is resized to
    // the new size, and the viewport follows.
    app.mWindow->resize(width, height);
    // This makes the viewport take the new size before fitCameras reads its actual width and
    // height.
    app.mWindow->windowMovedOrResized();

    fitCameras();
    if (app.mHud)
        app.mHud->fitToWindow(width, height);
    if (CEGUI::System* gui = CEGUI::System::getSingletonPtr())
        gui->notifyDisplaySizeChanged(CEGUI::Sizef(float(width), float(height)));
    app.fitQuestionButtons(width, height);
    GameWindow::sizeFollowed(int(width), int(height));
}
