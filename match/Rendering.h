#pragma once

#include "match/MatchLink.h"
#include "motion/SimulationTicker.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ogre
{
class SceneNode;
}

class MovingBody;

// The match's scene and its clock: it owns the pitch nodes and the 23
// moving bodies, and runs the match's simulation ticks. The frame listener
// of the window (app/MatchView) runs the ticks each drawn frame is due.
class Rendering
{
public:
    explicit Rendering(Match& match);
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

    // Paces the match: every rendered frame runs the whole simulation
    // ticks its time holds.
    SimulationTicker mTicker;

    // Runs the simulation ticks due by now (the window's frame listener
    // does it for every drawn frame; a still screen that draws nothing does
    // it while it rests); returns how many ran.
    int runDueTicks();

    // One simulation tick of the match, by game phase: the power marker,
    // contacts and the bodies' nodes, the goalkeeper's placement, the camera
    // flights; then the motion driver.
    void tick();

    // Told after every tick, for whoever watches the simulation (tests).
    std::function<void()> mAfterTick;

private:
    // The match these bodies play.
    MatchLink mMatch;
    // The bodies createScene made, freed by dropBodies.
    std::vector<std::unique_ptr<MovingBody>> mOwnBodies;

    void placePowerMarker();
    void runCollisionPass();
    void moveNodesOfMovingBodies();
    void checkGoalkeeperPlacement();
    void flyCamera();

};
