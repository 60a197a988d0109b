#pragma once

#include <OgreFrameListener.h>

namespace Ogre
{
class SceneNode;
}

class MovingBody;

// The match frame listener: it owns the pitch nodes and the 23 moving
// bodies, and carries the per-frame work of the match.
class Rendering : public Ogre::FrameListener
{
public:
    Rendering();

    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;

    Ogre::SceneNode* mFieldNode;
    Ogre::SceneNode* mFenceNode;
    Ogre::SceneNode* mGoal1Node;
    Ogre::SceneNode* mGoal2Node;
    Ogre::SceneNode* mPowerMarkerNode;
    MovingBody* mcTerzinoDx;
    MovingBody* mcTerzinoSx;
    MovingBody* mcLibero;
    MovingBody* mcStopper;
    MovingBody* mcAlaDx;
    MovingBody* mcAlaSx;
    MovingBody* mcIncontrista;
    MovingBody* mcTrequartista;
    MovingBody* mcCentravanti;
    MovingBody* mcPunta;
    MovingBody* mcPortiere;
    MovingBody* mfTerzinoDx;
    MovingBody* mfTerzinoSx;
    MovingBody* mfLibero;
    MovingBody* mfStopper;
    MovingBody* mfAlaDx;
    MovingBody* mfAlaSx;
    MovingBody* mfIncontrista;
    MovingBody* mfTrequartista;
    MovingBody* mfCentravanti;
    MovingBody* mfPunta;
    MovingBody* mfPortiere;
    MovingBody* mBall;
    float frameStartClock;
};
