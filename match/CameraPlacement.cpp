#include "match/CameraPlacement.h"

#include <OgreCamera.h>
#include <OgreNode.h>

// The engine keeps the camera's own positioning for cameras that move on
// their own, marked deprecated in favour of scene nodes; the game's cameras
// are placed that way on purpose, so the warning is silenced here only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// The engine scales an attached camera's own offset by its node's scale;
// the game places cameras by unscaled offsets (a figure's node is scaled to
// pitch proportions, its camera stands 1000 up and 2500 behind it).
namespace
{
Ogre::Vector3 parentScale(Ogre::Camera* camera)
{
    Ogre::Node* node = camera->getParentNode();
    return node ? node->_getDerivedScale() : Ogre::Vector3::UNIT_SCALE;
}
} // namespace

void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position)
{
    camera->setPosition(position / parentScale(camera));
}

Ogre::Vector3 getCameraPosition(Ogre::Camera* camera)
{
    return camera->getPosition() * parentScale(camera);
}

void cameraLookAt(Ogre::Camera* camera, const Ogre::Vector3& target)
{
    camera->lookAt(target);
}

void cameraYaw(Ogre::Camera* camera, const Ogre::Radian& angle)
{
    camera->yaw(angle);
}

#pragma GCC diagnostic pop
