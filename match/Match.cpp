
/*
 * Holds a match as a set of parts (rendering, referee, motion driver, synchronized movement,
 * selection, messages). wire must set these before the other methods run. takeStateOf copies
 * another match's bodies, referee, motion and phase state into this one, pairing bodies by their
 * place in the two rendering lists rather than by pointer. createCameras makes the overview and
 * player cameras. view falls back to a default listener, and shown gives the one displayed match.
 */
#include "match/AimingRig.h"
#include "match/CameraPlacement.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace
{
// The overview camera's home behind the home end, and its clip distances.
const Ogre::Vector3 kOverviewHome(0, 15000, -35000);
constexpr float kOverviewNearClip = 1.0f;
constexpr float kOverviewFarClip = 80000.0f;
// The same bodies of another match: each of `bodies` by its place in
// `from`, as the other match's `to` lists them.
std::vector<MovingBody*> sameBodies(const std::vector<MovingBody*>& bodies,
                                    const std::vector<MovingBody*>& from,
                                    const std::vector<MovingBody*>& to)
{
    // Bodies missing from `from`, or whose place lies past the end of `to`, are dropped. With from
    // = {a,b,c} and to = {x,y}, the list {c,a} gives {x}.
    std::vector<MovingBody*> same;
    for (MovingBody* body : bodies)
    {
        const auto at = std::find(from.begin(), from.end(), body);
        if (at != from.end() && std::size_t(at - from.begin()) < to.size())
            same.push_back(to[std::size_t(at - from.begin())]);
    }
    return same;
}
} // namespace

void Match::takeStateOf(const Match& other)
{
    const std::vector<MovingBody*> from = other.rendering->allBodies();
    const std::vector<MovingBody*> to = rendering->allBodies();
    MovingBody* selected = nullptr;
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
    {
        // The copy overwrites mNode as well, so this body's own scene node is saved, restored, and
        // then moved to where the other node stands.
        Ogre::SceneNode* node = to[i]->getNode();
        *to[i] = *from[i];
        to[i]->mNode = node;
        node->setPosition(from[i]->getNode()->getPosition());
        node->setOrientation(from[i]->getNode()->getOrientation());
        // The other match's selected body becomes its partner here. The selection is nullptr when
        // nothing pairs with it.
        if (from[i] == other.selection->getBody())
            selected = to[i];
    }
    *referee = *other.referee;

    const MotionDriver& motionThere = *other.motion;
    motion->mPowerDirection = motionThere.mPowerDirection;
    motion->mPowerMarker = motionThere.mPowerMarker;
    // These lists hold the other match's bodies, so each is translated to this match's body by its
    // place.
    motion->mMoving = sameBodies(motionThere.mMoving, from, to);
    motion->mMoved = sameBodies(motionThere.mMoved, from, to);
    motion->mLastStruck = motionThere.mLastStruck;
    motion->mLastStriker = motionThere.mLastStriker;
    motion->mRepeatCount = motionThere.mRepeatCount;
    motion->mGoalPauseTicks = motionThere.mGoalPauseTicks;
    selection->select(selected);

    // The player camera stands as the other one does, off any figure: it
    // is turned by its own orientation, as the aiming rig turns it (the
    // engine marks that use deprecated in favour of nodes).
    AimingRig::takeDown(*this);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    cameraPlayer->setOrientation(other.cameraPlayer->getOrientation());
#pragma GCC diagnostic pop
    cameraPlayerTurned = other.cameraPlayerTurned;

    language = other.language;
    phase = other.phase;
    timeStep = other.timeStep;
    keeperDefends = other.keeperDefends;
    cameraHome = other.cameraHome;
    defensiveMove = other.defensiveMove;
    matchOver = other.matchOver;
    questionOpen = other.questionOpen;
    seed = other.seed;
    // Updates the derived transforms now, so world positions read right after this call reflect
    // the moved nodes.
    scene->getRootSceneNode()->_update(true, false);
}

void Match::wire(Rendering& bodies, Referee& judge, MotionDriver& driver,
                 SynchronizedMovement& flights, SelectedFigure& selected, RuleMessages& texts)
{
    rendering = &bodies;
    referee = &judge;
    motion = &driver;
    sync = &flights;
    selection = &selected;
    messages = &texts;
}

void Match::createCameras()
{
    camera = scene->createCamera("Camera");
    overviewCameraHome();
    cameraPlayer = scene->createCamera("CameraPlayer");
    // The player camera starts unattached at the overview home, as a world position, and unturned,
    // as made for the away side.
    setCameraPosition(cameraPlayer, cameraHome);
    cameraPlayerTurned = 0;
}

void Match::overviewCameraHome()
{
    cameraHome = kOverviewHome;
    setCameraPosition(camera, cameraHome);
    cameraLookAt(camera, Ogre::Vector3(0, 0, 0));
    camera->setNearClipDistance(kOverviewNearClip);
    camera->setFarClipDistance(kOverviewFarClip);
}

MatchListener& Match::view() const
{
    // A default listener means calls through view() need no null check.
    static MatchListener nobody;
    return listener ? *listener : nobody;
}

void Match::say(const std::string& text) const
{
    view().refereeFills(text, "");
    view().refereeBoxShown();
}

Match& Match::shown()
{
    // One match for the life of the program, created on first use.
    static Match match;
    return match;
}
