#pragma once

#include <OgreRenderObjectListener.h>

namespace Ogre
{
class SceneManager;
}

// Makes a texture that cannot be loaded an error of the installation, like a
// missing material or overlay. The engine catches the failure of a texture
// (a missing file, a file it cannot decode), notes it in its log only and
// draws its yellow-and-black placeholder instead. This listener looks at
// every pass just before the scene manager draws with it, so a texture is
// checked whenever it is first needed (the start screens, the match, the
// ceremony), and throws the engine's exception naming the texture, its
// material and the engine's reason.
class TextureCheck : public Ogre::RenderObjectListener
{
public:
    // Adds the one check to the scene manager.
    static void install(Ogre::SceneManager* sceneMgr);

    void notifyRenderSingleObject(Ogre::Renderable* rend, const Ogre::Pass* pass,
                                  const Ogre::AutoParamDataSource* source,
                                  const Ogre::LightList* lights,
                                  bool suppressRenderStateChanges) override;

    // Throws when a texture unit of the pass has failed to load its texture.
    static void checkPass(const Ogre::Pass& pass);
};
