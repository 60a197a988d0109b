#pragma once

// A new match with the same language and the same players, from the
// ceremony or from the menu of Escape: whatever stands of the last match
// (its scene, the ceremony's banner, cup, fireworks and music, the aim)
// goes; the referee, the score, the motion and the computer start afresh;
// the pitch and the teams are built again in the kick-off formation and
// the kick-off is announced.
class Rematch
{
public:
    static void start();

    // What start() does before the new scene: the last match cleared away,
    // and the referee, the motion and the camera as at the first kick-off.
    static void clearLastMatch();
    static void resetMatchState();
};
