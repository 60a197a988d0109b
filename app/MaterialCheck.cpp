/*
 * Turns the engine's log note about a material it cannot assign into an exception: a log listener
 * keeps the first such note, and the next object the scene manager renders throws it.
 */
#include "app/MaterialCheck.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreSceneManager.h>

namespace
{
// One process-wide instance serves as both the log listener and the render listener.
MaterialCheck gCheck;
// The start of the engine's note about a material it could not find.
const char* const kMissingMaterialNote = "Can't assign material '";
} // namespace

void MaterialCheck::install(Ogre::SceneManager* sceneMgr)
{
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&gCheck);
    sceneMgr->addRenderObjectListener(&gCheck);
}

void MaterialCheck::messageLogged(const std::string& message, Ogre::LogMessageLevel, bool,
                                  const std::string&, bool&)
{
    // rfind at position 0 tests only the prefix; later notes are ignored until the kept one is
    // thrown.
    if (mMissing.empty() && message.rfind(kMissingMaterialNote, 0) == 0)
        mMissing = message;
}

void MaterialCheck::notifyRenderSingleObject(Ogre::Renderable*, const Ogre::Pass*,
                                             const Ogre::AutoParamDataSource*,
                                             const Ogre::LightList*, bool)
{
    throwIfMissing();
}

void MaterialCheck::throwIfMissing()
{
    if (mMissing.empty())
        return;
    // The note is cleared before throwing, so the next rendered object does not throw it again.
    const std::string note = mMissing;
    mMissing.clear();
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "a material is missing from the media: " + note,
                "MaterialCheck");
}
