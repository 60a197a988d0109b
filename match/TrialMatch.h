#pragma once

#include "match/Match.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <functional>

// A match of its own that plays a move of another match to see what comes
// of it: its own scene (the real meshes, for the real contacts), referee,
// motion driver and selection, and nobody watching unless a listener is
// set. Each trial takes the state of the other match as it stands; the
// move then runs with the game's own flick, ticks and referee, and nothing
// of the other match is touched. The computer tries its moves on one, the
// shot guide foresees the player's flick on another. Used on the game's
// thread, between two ticks.
class TrialMatch
{
public:
    // A trial of `real`, whose scene is made when the first trial starts.
    explicit TrialMatch(const Match& real);
    ~TrialMatch();

    TrialMatch(const TrialMatch&) = delete;
    TrialMatch& operator=(const TrialMatch&) = delete;

    // This match becomes what the real one is now.
    void takeStateOfReal();

    // Ticks while the move sets bodies going and until it has been judged,
    // at most kMostTicks; `afterTick` is told after every tick. Returns the
    // ticks run.
    int runWhileMoving(const std::function<void()>& afterTick);

    // A move left to run longer than this is cut short (it never happens
    // in play: the stuck-shot rule ends a shot long before).
    static constexpr int kMostTicks = 6000;

    const Match& real() const { return mReal; }
    Match& match() { return mMatch; }
    Rendering& bodies() { return mRendering; }
    Referee& referee() { return mReferee; }
    const Referee& referee() const { return mReferee; }
    SelectedFigure& selection() { return mSelection; }

private:
    void build();

    const Match& mReal;
    Match mMatch;
    Referee mReferee{mMatch};
    MotionDriver mMotion{mMatch};
    Rendering mRendering{mMatch};
    RuleMessages mMessages;
    SynchronizedMovement mSync{mMatch};
    SelectedFigure mSelection;
};
