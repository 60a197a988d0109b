#pragma once

#include "ai/ShotOutcome.h"
#include "ai/ShotPlan.h"
#include "match/Match.h"
#include "match/TrialMatch.h"

#include <string>

// The copy of a match that the computer tries its moves on: each try takes
// the state of the real match as it stands, plays the move with the game's
// own flick, ticks and referee until it has been judged, and reads what
// came of it; nothing of the real match is touched.
class MatchCopy
{
public:
    // A copy of `real`, made when the first move is tried.
    explicit MatchCopy(const Match& real);

    MatchCopy(const MatchCopy&) = delete;
    MatchCopy& operator=(const MatchCopy&) = delete;

    // Plays `plan` for `side` on a fresh copy of the real match and tells
    // what followed. The real match must wait for that side's move (a
    // figure to pick, or the selection to aim).
    ShotOutcome tryMove(const ShotPlan& plan, const std::string& side);

private:
    void flick(const ShotPlan& plan);
    ShotOutcome judge(const std::string& side, int scoreFor, int scoreAgainst);
    void runUntilJudged(ShotOutcome& outcome);

    TrialMatch mTrial;
};
