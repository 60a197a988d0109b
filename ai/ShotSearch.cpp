/*
 * Runs the candidate moves in order, each on the shared match copy, scores each one as a shot or
 * as a defensive move, and ranks the scored ones. begin must come before tryMore; bestFirst and
 * bestScore see only the mNext candidates tried so far.
 */
#include "ai/ShotSearch.h"

#include "ai/MatchCopy.h"
#include "ai/MoveScore.h"

#include <algorithm>
#include <limits>
#include <numeric>

void ShotSearch::begin(std::vector<ShotPlan> candidates, const std::string& side, bool defensive)
{
    mCandidates = std::move(candidates);
    // One score slot per candidate, so tryMore can write by index.
    mScores.assign(mCandidates.size(), 0.0f);
    mSide = side;
    mDefensive = defensive;
    mNext = 0;
}

bool ShotSearch::tryMore(int tries)
{
    for (int i = 0; i < tries && !isDone(); ++i, ++mNext)
    {
        const ShotOutcome outcome = mCopy.tryMove(mCandidates[mNext], mSide);
        mScores[mNext] = mDefensive ? MoveScore::ofDefensiveMove(outcome, mSide)
                                    : MoveScore::ofShot(outcome, mSide);
    }
    return isDone();
}

std::vector<ShotPlan> ShotSearch::bestFirst() const
{
    std::vector<std::size_t> order(mNext);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return mScores[a] > mScores[b]; });
    std::vector<ShotPlan> plans;
    for (std::size_t i : order)
        plans.push_back(mCandidates[i]);
    return plans;
}

float ShotSearch::bestScore() const
{
    // With nothing tried yet, the result stays at the lowest float.
    float best = -std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < mNext; ++i)
        best = std::max(best, mScores[i]);
    return best;
}
