#pragma once

#include <OgreLog.h>
#include <OgreRenderObjectListener.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

// Makes a material that a mesh or the game asks for and that no material
// script defines an error of the installation, like a missing mesh. The
// engine only notes such a material in its log ("Can't assign material
// ...") and draws the object plain white instead. This check hears that
// note and throws the engine's exception naming the material and the
// object before the next object is drawn, so the error comes up in the
// phase that first needs the material (the match, the aiming rig).
class MaterialCheck : public Ogre::LogListener, public Ogre::RenderObjectListener
{
public:
    // Listens to the engine's default log and checks before every object
    // the scene manager draws.
    static void install(Ogre::SceneManager* sceneMgr);

    void messageLogged(const std::string& message, Ogre::LogMessageLevel lml, bool maskDebug,
                       const std::string& logName, bool& skipThisMessage) override;

    void notifyRenderSingleObject(Ogre::Renderable* rend, const Ogre::Pass* pass,
                                  const Ogre::AutoParamDataSource* source,
                                  const Ogre::LightList* lights,
                                  bool suppressRenderStateChanges) override;

    // Throws when a missing material has been reported since the last check.
    void throwIfMissing();

private:
    std::string mMissing;
};
