#pragma once

#include "ai/ShotPlan.h"

#include <string>
#include <vector>

class MatchCopy;

// Tries a list of candidate moves, a few at a time, on the copy of the
// match and keeps each one's score. A number of tries, never a time, makes
// the search: a slower machine thinks longer, not differently.
class ShotSearch
{
public:
    explicit ShotSearch(MatchCopy& copy) : mCopy(copy) {}

    // A fresh search for `side`; defensive moves are scored as such.
    void begin(std::vector<ShotPlan> candidates, const std::string& side, bool defensive);
    // Tries up to `tries` more; true once every candidate has been tried.
    bool tryMore(int tries);
    bool isDone() const { return mNext >= mCandidates.size(); }
    bool isEmpty() const { return mCandidates.empty(); }

    // The tried candidates, best first (ties keep the order they were
    // tried in).
    std::vector<ShotPlan> bestFirst() const;
    float bestScore() const;
    std::size_t tried() const { return mNext; }

private:
    MatchCopy& mCopy;
    std::string mSide;
    bool mDefensive = false;
    std::vector<ShotPlan> mCandidates;
    std::vector<float> mScores;
    std::size_t mNext = 0;
};
