#pragma once

#include <OgreVector.h>

namespace Ogre
{
class Camera;
class Radian;
}

// Camera moves in the engine's classic camera terms: a camera's own
// position, gaze and turn, which are relative to its scene node while it
// is attached to one, and world positions while it is not.
void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position);
Ogre::Vector3 getCameraPosition(Ogre::Camera* camera);
void cameraLookAt(Ogre::Camera* camera, const Ogre::Vector3& target);
void cameraYaw(Ogre::Camera* camera, const Ogre::Radian& angle);
