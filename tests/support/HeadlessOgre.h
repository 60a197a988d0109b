#pragma once

#include <gtest/gtest.h>

namespace Ogre
{
class DefaultHardwareBufferManager;
class Root;
class SceneManager;
}

// An engine root with no render system and no window: meshes, materials
// and scene nodes work, nothing is drawn. One per test program; made at
// the first use and kept until the program ends.
class HeadlessOgre
{
public:
    static HeadlessOgre& instance();

    Ogre::Root* root() { return mRoot; }

    // A fresh generic scene manager (the previous one is destroyed).
    Ogre::SceneManager* freshSceneManager();

private:
    HeadlessOgre();

    Ogre::Root* mRoot = nullptr;
    Ogre::DefaultHardwareBufferManager* mBuffers = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
};

// Test fixture: every test starts with an empty scene manager in
// `sceneMgr`.
class HeadlessOgreTest : public ::testing::Test
{
protected:
    void SetUp() override;

    Ogre::SceneManager* sceneMgr = nullptr;
};
