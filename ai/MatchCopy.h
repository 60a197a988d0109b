#pragma once

#include "ai/ShotOutcome.h"
#include "ai/ShotPlan.h"
#include "match/Match.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <string>

// A copy of a match that the computer tries its moves on: a match of its
// own in a scene of its own (the real meshes, for the real contacts), with
// its own referee, motion driver and selection, and nobody watching. Each
// try takes the state of the real match as it stands, plays the move with
// the game's own flick, ticks and referee until it has been judged, and
// reads what came of it; nothing of the real match is touched. Used on the
// game's thread, between two ticks.
class MatchCopy
{
public:
    // A copy of `real`, made when the first move is tried.
    explicit MatchCopy(const Match& real);
    ~MatchCopy();

    MatchCopy(const MatchCopy&) = delete;
    MatchCopy& operator=(const MatchCopy&) = delete;

    // Plays `plan` for `side` on a fresh copy of the real match and tells
    // what followed. The real match must wait for that side's move (a
    // figure to pick, or the selection to aim).
    ShotOutcome tryMove(const ShotPlan& plan, const std::string& side);

    // A move left to run longer than this is cut short (it never happens
    // in play: the stuck-shot rule ends a shot long before).
    static constexpr int kMostTicks = 6000;

private:
    void build();
    void flick(const ShotPlan& plan);
    ShotOutcome judge(const std::string& side, int scoreFor, int scoreAgainst);
    void runUntilJudged(ShotOutcome& outcome);

    const Match& mReal;
    Match mMatch;
    Referee mReferee{mMatch};
    MotionDriver mMotion{mMatch};
    Rendering mRendering{mMatch};
    RuleMessages mMessages;
    SynchronizedMovement mSync{mMatch};
    SelectedFigure mSelection;
};
