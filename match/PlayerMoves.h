#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class MovingBody;
struct Match;

// What a side does in its turn, on its match: choose a figure, aim it,
// start the power marker and flick, give the aim up, place the goalkeeper,
// answer a question. The player's mouse and keyboard, the computer and the
// other computer all come here through match/Decisions; each move tells
// the match's decision listener once it took effect.
class PlayerMoves
{
public:
    // Chooses a figure of the attacking side: an outfield figure (or the
    // ball of a restart) is aimed after the camera's flight to it, a
    // goalkeeper first asks whether it shoots. False for any other body.
    static bool chooseFigure(Match& match, MovingBody* body);
    // The aiming rig on the selection and the overview camera's flight
    // down to it.
    static void prepareShot(Match& match);
    // The aimed body turned to exactly this orientation.
    static bool turnTo(Match& match, const Ogre::Quaternion& orientation);
    // Starts the power marker sweeping.
    static bool startPowerMarker(Match& match);
    // The flick at the marker's place on its bar.
    static bool flickAt(Match& match, float markerX);
    // Sets the body going along `facing` with the speed of `power`; the
    // overview camera watches from behind the attacking side's half.
    static void launch(Match& match, MovingBody* body, const Ogre::Vector3& facing, int power);
    // The aim given up: the rig comes down, the side chooses again.
    static bool giveUpAim(Match& match);
    // The goalkeeper being placed slides to `at` (pitch-local), kept inside
    // its area; and is put down where it stands, unless it touches another
    // body.
    static bool placeGoalkeeperAt(Match& match, const Ogre::Vector3& at);
    static bool putGoalkeeperDown(Match& match);
    // The answer to the open question (nothing while none is open).
    static void answer(Match& match, bool yes);
    // The side the open question is asked of.
    static std::string askedSide(const Match& match);

    // The power of a flick from the marker's place: 50 in the middle, two
    // more (or less) for every whole unit towards the strong (or weak) end,
    // within 1 to 100. The away side's bar is the home side's mirror image.
    static int powerFromMarker(float markerX, bool away);

    // The goalkeeper's area while it is placed, pitch-local: x within
    // -10..10, z within 38..43 for the away side, -43..-38 for the home side.
    static constexpr float kKeeperMaxX = 10.0f;
    static constexpr float kKeeperNearLine = 38.0f;
    static constexpr float kKeeperGoalLine = 43.0f;
    static Ogre::Vector3 insideGoalkeeperArea(Ogre::Vector3 p, bool away);

    // A shot is watched from behind the attacking side's half.
    static const Ogre::Vector3 kBehindOpenGL;
    static const Ogre::Vector3 kBehindDirectX;

private:
    static void goalkeeperShoots(Match& match);
    static void goalkeeperIsPlaced(Match& match);
    static void defendersMove(Match& match);
    static void attackersPlayOn(Match& match);
};
