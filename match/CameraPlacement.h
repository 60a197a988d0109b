#pragma once

#include <OgreVector.h>

namespace Ogre
{
class Camera;
class Radian;
}

// Camera moves in the engine's classic camera terms: a camera's own
// position, gaze and turn. While the camera is attached to a scene node its
// position is an offset from the node along the node's orientation, not
// scaled by the node's scale; while it is not, a world position.
void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position);
Ogre::Vector3 getCameraPosition(Ogre::Camera* camera);
void cameraLookAt(Ogre::Camera* camera, const Ogre::Vector3& target);
void cameraYaw(Ogre::Camera* camera, const Ogre::Radian& angle);
