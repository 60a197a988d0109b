/*
 * Loads the game's media into the headless root once per program. The first call creates the
 * texture manager and overlay system if none exist, loads two plugins and sets up the particle
 * renderers. It then registers every [General] location from run/resources.cfg and initialises
 * that group.
 */
#include "tests/support/HeadlessMedia.h"

#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>
#include <OgreParticleSystemManager.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <string>

namespace
{
const char* const kPluginFolder = "/usr/lib/x86_64-linux-gnu/OGRE/";
const char* const kPlugins[] = {"Plugin_ParticleFX", "Codec_STBI"};

// run/resources.cfg names the media relative to run/.
std::string fromRunFolder(const std::string& path)
{
    // rfind with position 0 is a starts-with test. "../media" becomes the source directory plus
    // "/run/../media"; any other path passes through unchanged.
    return path.rfind("../", 0) == 0 ? FLICKPIT_SOURCE_DIR "/run/" + path : path;
}

void loadOnce()
{
    Ogre::Root* root = HeadlessOgre::instance().root();
    // These managers are singletons, so each is created only when none exists yet.
    if (!Ogre::TextureManager::getSingletonPtr())
        new Ogre::DefaultTextureManager();
    if (!Ogre::OverlayManager::getSingletonPtr())
        new Ogre::OverlaySystem();
    for (const char* plugin : kPlugins)
        root->loadPlugin(kPluginFolder + std::string(plugin));
    // The billboard renderer of particle systems comes with the root's
    // initialisation, which a headless root never has.
    Ogre::ParticleSystemManager& particles = Ogre::ParticleSystemManager::getSingleton();
    if (!particles.getRendererFactoryIterator().hasMoreElements())
        particles._initialise();

    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    Ogre::ConfigFile cf;
    // Tab, colon and equals all separate keys from values, and surrounding whitespace is trimmed.
    cf.load(FLICKPIT_SOURCE_DIR "/run/resources.cfg", "\t:=", true);
    for (const auto& setting : cf.getSettings(HeadlessMedia::kGroup))
        rgm.addResourceLocation(fromRunFolder(setting.second), setting.first,
                                HeadlessMedia::kGroup);
    rgm.initialiseResourceGroup(HeadlessMedia::kGroup);
}
} // namespace

void HeadlessMedia::load()
{
    // A function-local static runs loadOnce exactly once, even across threads. If loadOnce throws,
    // the initialisation is retried on the next call.
    static const bool loaded = (loadOnce(), true);
    (void)loaded;
}
