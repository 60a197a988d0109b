#pragma once

#include "match/MatchLink.h"

#include <string>

class SideController;

// Who plays each side of the match: the player at this computer, or a
// side controller (the computer player, the other computer). The one place
// that says whose move the match waits for; the player's own input is let
// through only when it is the player's move (Escape and a close request
// always are).
class Seats
{
public:
    explicit Seats(Match& match);

    // Tells whoever is seated that a new match has begun.
    void newMatch();

    // nullptr seats the player at this computer (the default for both).
    void seat(const std::string& team, SideController* controller);
    SideController* controllerOf(const std::string& team) const;
    // Both sides are played at this computer.
    bool allLocal() const;

    // Who plays the side, as the player at this computer sees it.
    enum class Who
    {
        kYou,      // the player at this computer
        kComputer, // the computer player
        kFriend    // the player at the other computer
    };
    Who whoPlays(const std::string& team) const;

    // The side whose move the match waits for, or is about to wait for
    // (a camera still flying to it): the attacking side, or the defending
    // side while the defensive question is open. "" while a shot runs,
    // after a goal, on the start screens and at the ceremony.
    static std::string sideToAct(const Match& match);

    // The player at this computer may pick, aim, flick and answer now.
    bool localPlayerMayAct() const;

    // Lets every side controller act after a simulation tick.
    void afterTick();

private:
    MatchLink mMatch;
    SideController* mOpenGL = nullptr;
    SideController* mDirectX = nullptr;
};
