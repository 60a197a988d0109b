/*
 * Keeps one render-system-less Ogre root for the whole test program. Each test's scene manager
 * replaces the previous one.
 */
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>

HeadlessOgre& HeadlessOgre::instance()
{
    static HeadlessOgre headless;
    return headless;
}

HeadlessOgre::HeadlessOgre()
{
    // No plug-ins, no configuration file, the log kept off the console.
    Ogre::LogManager* logs = new Ogre::LogManager();
    // Marked as the default log and written to file, without debugger output.
    logs->createLog("headless-ogre.log", true, false, false);
    mRoot = new Ogre::Root("", "", "");
    mBuffers = new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
}

Ogre::SceneManager* HeadlessOgre::freshSceneManager()
{
    if (mSceneMgr)
        mRoot->destroySceneManager(mSceneMgr);
    mSceneMgr = mRoot->createSceneManager();
    return mSceneMgr;
}

void HeadlessOgreTest::SetUp()
{
    sceneMgr = HeadlessOgre::instance().freshSceneManager();
}
