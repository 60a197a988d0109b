#pragma once

#include "match/Decision.h"

#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Ogre
{
class Camera;
class SceneManager;
}

class MatchListener;
class MotionDriver;
class Referee;
class Rendering;
class RuleMessages;
class Seats;
class SelectedFigure;
class SynchronizedMovement;

// One match: the scene its bodies stand in, its objects (the bodies with
// the pitch, the referee, the motion driver, the camera flights, the
// selection, the rule texts), the cameras whose places the match moves,
// and every piece of its state. The rule code takes its match as a member
// and reaches nothing else, so any number of matches can run side by side:
// the one the application shows, and the copies the computer plays its
// tries on. Whoever makes a match wires its objects in; the match does not
// own them.
struct Match
{
    Ogre::SceneManager* scene = nullptr;
    // The overview camera, which flies between the views, and the player
    // camera that the aiming rig carries behind the aimed body.
    Ogre::Camera* camera = nullptr;
    Ogre::Camera* cameraPlayer = nullptr;
    // 1 while the player camera is turned round for the home side.
    int cameraPlayerTurned = 0;

    Rendering* rendering = nullptr;
    Referee* referee = nullptr;
    MotionDriver* motion = nullptr;
    SynchronizedMovement* sync = nullptr;
    SelectedFigure* selection = nullptr;
    RuleMessages* messages = nullptr;
    // "ITA" or "ENG": the language of the texts the referee announces.
    std::string language;

    // The stage of the match (match/GamePhase.h).
    int phase = 1;
    // The time step handed to every body stepped in one simulation tick.
    double timeStep = 1.0;
    // A goalkeeper struck during a shot parries only while this is true.
    bool keeperDefends = true;
    // Where the overview camera goes next.
    Ogre::Vector3 cameraHome{0, 0, 0};
    // The next shot is a defensive move.
    bool defensiveMove = false;
    // A side has scored its third goal.
    bool matchOver = false;
    // A question waits for its answer.
    bool questionOpen = false;
    // The seed the match's random choices come from (the computer
    // player's), written to the game's log so that a match can be played
    // again.
    std::uint32_t seed = 0;

    // Who plays each side (nullptr: both are played where the decisions
    // come from), and who watches (nullptr: nobody, silent and invisible).
    Seats* seats = nullptr;
    MatchListener* listener = nullptr;
    // Told of every decision taken on this match, with the side that took
    // it; empty when nobody listens (the network play listens).
    std::function<void(const Decision&, const std::string&)> decisionTaken;
    // A copy that runs a move only to see it judged: a restart after the
    // judgement is not prepared for the next flick.
    bool judgedOnly = false;

    // The match's objects, made by whoever makes the match.
    void wire(Rendering& bodies, Referee& judge, MotionDriver& driver,
              SynchronizedMovement& flights, SelectedFigure& selected, RuleMessages& texts);

    // Makes the overview camera "Camera" at its home behind the home end,
    // looking at the centre, and the player camera "CameraPlayer" that the
    // aiming rig carries, facing the away side, in the match's scene.
    void createCameras();
    // The overview camera back at its home, with its clip distances for
    // the pitch.
    void overviewCameraHome();

    // This match becomes a copy of `other`, a match of the same roster in a
    // scene of its own: every body's record, place and turn, the referee,
    // the motion driver's marker and lists, the selection, the player
    // camera's turn and every piece of the state above. The aiming rig
    // comes down (the side is about to aim again). The objects, the
    // cameras' places, the listener, the seats and the decision listener
    // stay this match's own.
    void takeStateOf(const Match& other);

    // The listener, or one that ignores every event.
    MatchListener& view() const;
    // The referee's box shows this text, with no line under it (what the
    // referee says outside its decisions: how to place the goalkeeper, …).
    void say(const std::string& text) const;

    // The match the application shows: the one the players watch and the
    // one the game's shared names (app's match fields, gamePhase, …)
    // reach.
    static Match& shown();
};
