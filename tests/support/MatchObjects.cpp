#include "tests/support/MatchObjects.h"

#include "app/Application.h"

void MatchObjects::wireInto(Ogre::SceneManager* scene)
{
    app.mSceneMgr = scene;
    app.mReferee = &referee;
    app.mMotion = &motion;
    app.mRendering = &rendering;
    app.mMessages = &messages;
    app.mSyncMovement = &sync;
    app.mSelection = &selection;
}
