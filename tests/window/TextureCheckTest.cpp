#include "app/Application.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>

namespace
{
// Shows, over the start screen, a panel whose material uses the texture
// "name": as a texture the match or the ceremony needs is first drawn
// long after set-up.
void showPanelWithTexture(const std::string& name)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        "Test/Late/" + name, Ogre::RGN_DEFAULT);
    material->getTechnique(0)->getPass(0)->createTextureUnitState(name);
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        om.createOverlayElement("Panel", "Test/LatePanel/" + name));
    panel->setDimensions(0.5, 0.5);
    panel->setMaterialName(material->getName());
    Ogre::Overlay* overlay = om.create("Test/LateOverlay/" + name);
    overlay->add2D(panel);
    overlay->show();
}
} // namespace

using TextureCheckTest = WindowedGameTest;

// A texture that cannot be found ends the game with the engine's exception
// naming it (main shows it in the error dialog), instead of the engine's
// yellow-and-black placeholder.
TEST_F(TextureCheckTest, AMissingTextureFirstNeededAfterSetUpIsAnError)
{
    ASSERT_TRUE(renderFrames(3));
    showPanelWithTexture("NoSuchPicture.jpg");
    try
    {
        renderFrames(1);
        FAIL() << "the missing texture was drawn as the placeholder";
    }
    catch (Ogre::Exception& e)
    {
        EXPECT_NE(e.getDescription().find("NoSuchPicture.jpg"), std::string::npos)
            << e.getDescription();
        EXPECT_NE(e.getDescription().find("Test/Late/NoSuchPicture.jpg"), std::string::npos)
            << e.getDescription();
    }
}

// A texture the game's media have is drawn as before.
TEST_F(TextureCheckTest, ATextureThatLoadsIsDrawn)
{
    ASSERT_TRUE(renderFrames(3));
    showPanelWithTexture("Italiano.jpg");
    EXPECT_NO_THROW(renderFrames(3));
}
