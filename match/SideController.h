#pragma once

// Whoever decides one side's next move when it is not the player at this
// computer: the computer player, or the other computer over the network.
// It plays through the game's own mouse and keyboard listeners, between
// two simulation ticks, exactly as a player's input would land.
class SideController
{
public:
    virtual ~SideController() = default;

    // Called after every simulation tick of the match, whoever must act.
    virtual void afterTick() = 0;

    // A new match has begun on a new scene: nothing of the last one counts.
    virtual void newMatch() {}

    // The player at this computer must wait, whoever's move it is (the
    // other computer and this one compare the match after a shot).
    virtual bool holdsTheMatch() const { return false; }

    // The side is played by a person at the other computer, not by this
    // computer's player.
    virtual bool playsOnAnotherComputer() const { return false; }
};
