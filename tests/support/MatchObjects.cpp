/*
 * Points the shown match at the given scene and at these objects.
 */
#include "tests/support/MatchObjects.h"

void MatchObjects::wireInto(Ogre::SceneManager* scene)
{
    Match& shown = Match::shown();
    shown.scene = scene;
    shown.wire(rendering, referee, motion, sync, selection, messages);
}
