#pragma once

#include "motion/SimulationTicker.h"

#include <OgreFrameListener.h>

#include <functional>
#include <memory>
#include <vector>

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
    virtual ~Rendering() = default;

    // Puts the ball and every figure back in the kick-off formation (the
    // goalkeepers on their goal lines); start positions stay.
    virtual void resetFormation();

    // Builds the pitch, the fence, both goals, the ball and both teams, the
    // light; selects the first figure and announces the kick-off. The scene
    // is built once per run: a second call does nothing.
    virtual void createScene();

    bool isSceneBuilt() const { return mFieldNode != nullptr; }

    // Every body of the match: the figures in roster order, then the ball.
    std::vector<MovingBody*> allBodies() const;

    // The scene has been emptied: the bodies go with it (those this
    // listener made are freed), so nothing points into the old scene.
    void dropBodies();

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

    // Paces the match: every rendered frame runs the whole simulation
    // ticks its time holds.
    SimulationTicker mTicker;

    // Runs the simulation ticks due by now (frameStarted does it for every
    // drawn frame; a still screen that draws nothing does it while it
    // rests); returns how many ran.
    int runDueTicks();

    // One simulation tick of the match, by game phase: the power marker,
    // contacts and the bodies' nodes, the goalkeeper's placement, the camera
    // flights; then the motion driver.
    void tick();

    // Told after every tick, for whoever watches the simulation (tests).
    std::function<void()> mAfterTick;

private:
    // The bodies createScene made, freed by dropBodies.
    std::vector<std::unique_ptr<MovingBody>> mOwnBodies;

    void placePowerMarker();
    // What the player watches follows the match every tick: whose turn it
    // is beside the score, and the aim line while a body is aimed.
    void followOnScreen();
    void runCollisionPass();
    void moveNodesOfMovingBodies();
    void checkGoalkeeperPlacement();
    void flyCamera();

};
