#pragma once

#include "match/MatchLink.h"

class MovingBody;

// One pass over the contacts between bodies: a scene intersection query
// finds the overlapping pairs, and the last pair that counts is the one
// acted on. A fresh manager is made for every pass.
class CollisionManager
{
public:
    // Bodies take part in the query; the pitch, the fence and the goals
    // (flags 100 to 103) do not.
    static constexpr unsigned kQueryMask = 0xFFFFFF98u;

    explicit CollisionManager(Match& match);
    virtual ~CollisionManager() = default;

    // Records the last pair that counts: a moving body against a resting
    // one (the resting one is struck). Two resting bodies count only while
    // a goalkeeper is being placed; two moving bodies never do.
    virtual void detect();
    virtual MovingBody* getStruck();
    virtual MovingBody* getStriker();
    virtual bool hasCollision();

    // The recorded pair applied during a shot: the struck body is set
    // going, the striker slows down, the referee hears of ball touches and
    // of contacts between opponents.
    void strikeInShot();
    // The same during a defensive move, where every contact is forbidden
    // and a struck goalkeeper always parries.
    void strikeInDefensiveMove();
    // While a goalkeeper is placed: touching another body shows why a
    // click is refused and blocks the confirmation; free, the box says how
    // to place it. True while it touches another body.
    bool checkGoalkeeperPlacement();

    // Whether `keeper` overlaps any other body, as the query sees the
    // scene now: every reported pair counts, resting or not.
    static bool touchesAnotherBody(Match& match, MovingBody* keeper);

    // Applies the rule of the pair to one reported pair of bodies.
    void consider(MovingBody* first, MovingBody* second, bool restingPairsCount);

    MovingBody* mStruck;
    MovingBody* mStriker;

private:
    MatchLink mMatch;
    void strike(bool defensive);
    void countRepeat();
};
