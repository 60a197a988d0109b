/*
 * Turns a texture that fails to load into an exception. install() registers the one listener
 * instance, gCheck, with the scene manager, which calls notifyRenderSingleObject for each object
 * it draws. checkPass() looks at every texture unit of that pass. For a unit marked as failing,
 * describeFailure() finds the texture and the engine's reason by loading it again, and the
 * exception also names the material that owns the pass.
 */
#include "app/TextureCheck.h"

#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>

namespace
{
TextureCheck gCheck;

// The texture of the unit that has failed, and why: loading it again gives
// the engine's reason (the file is missing, it cannot be decoded).
void describeFailure(const Ogre::TextureUnitState& unit, std::string& name, std::string& reason)
{
    // The unit's own texture name is the default when none of its frames turns out to be unloaded.
    name = unit.getTextureName();
    // Animated units have several frames. Frames that load fine on this retry are passed over, so
    // reason can stay empty and the message then points to ogre.log.
    for (unsigned i = 0; i < unit.getNumFrames(); ++i)
    {
        const Ogre::TexturePtr& tex = unit._getTexturePtr(i);
        if (!tex || tex->isLoaded())
            continue;
        name = tex->getName();
        try
        {
            tex->load();
        }
        catch (Ogre::Exception& e)
        {
            reason = e.getDescription();
            return;
        }
    }
}
} // namespace

void TextureCheck::install(Ogre::SceneManager* sceneMgr)
{
    sceneMgr->addRenderObjectListener(&gCheck);
}

void TextureCheck::notifyRenderSingleObject(Ogre::Renderable*, const Ogre::Pass* pass,
                                            const Ogre::AutoParamDataSource*,
                                            const Ogre::LightList*, bool)
{
    if (pass)
        checkPass(*pass);
}

void TextureCheck::checkPass(const Ogre::Pass& pass)
{
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
    {
        if (!unit->isTextureLoadFailing())
            continue;
        std::string name, reason;
        describeFailure(*unit, name, reason);
        const Ogre::Technique* technique = pass.getParent();
        // A pass with no technique, or a technique with no material, is reported with an empty
        // material name.
        const std::string material =
            technique && technique->getParent() ? technique->getParent()->getName() : "";
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    "cannot load the texture \"" + name + "\" of the material \"" + material +
                        "\": " + (reason.empty() ? "see ogre.log" : reason),
                    "TextureCheck");
    }
}
