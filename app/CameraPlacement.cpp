#include "app/CameraPlacement.h"

#include <OgreCamera.h>

// The engine keeps the camera's own positioning for cameras that move on
// their own, marked deprecated in favour of scene nodes; the game's cameras
// are placed that way on purpose, so the warning is silenced here only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position)
{
    camera->setPosition(position);
}

Ogre::Vector3 getCameraPosition(Ogre::Camera* camera)
{
    return camera->getPosition();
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
