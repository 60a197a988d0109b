#include "ai/CandidateMoves.h"

#include "ai/SeededRandom.h"
#include "app/Application.h"
#include "match/Decisions.h"
#include "match/Match.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr float kGoalLineZ = 46.0f;
// The points of the goal aimed at, across its mouth.
constexpr float kGoalAims[] = {0.0f, -3.5f, 3.5f, -6.5f, 6.5f};
// Ahead of the ball, for a shot that keeps it.
constexpr float kLeadAhead = 12.0f;
// A figure's heading strikes the ball while it passes within this of the
// ball's middle; headings are tried at these fractions of that window.
constexpr float kStrikeReach = 2.0f;
constexpr float kStrikeOffsets[] = {0.0f, -0.35f, 0.35f, -0.7f, 0.7f};
// The powers a shot is tried at.
constexpr int kShotPowers[] = {100, 84, 70, 56, 40, 28};
constexpr int kRestartPowers[] = {100, 80, 60, 40};
constexpr int kDefencePowers[] = {12, 20, 30, 44, 60};
// Where on the ball's way to the goal a defender is sent: fractions of it.
constexpr float kGuardPoints[] = {0.3f, 0.5f, 0.7f};
// Figures tried for a shot, the best placed first.
constexpr int kFiguresTried = 5;
constexpr int kDefendersTried = 3;
// Figures farther than this from the ball are not tried.
constexpr float kOutOfReach = 40.0f;
// How much a candidate's place in line may be shuffled by chance.
constexpr float kShuffle = 1.5f;

std::vector<MovingBody*> bodies()
{
    return app.mRendering->allBodies();
}

Ogre::Vector3 ball()
{
    return app.mRendering->mBall->getPosition();
}

Ogre::Vector3 goalAttackedBy(const std::string& side)
{
    return Ogre::Vector3(0, 0, side == "OpenGL" ? kGoalLineZ : -kGoalLineZ);
}

Ogre::Vector3 flat(Ogre::Vector3 v)
{
    v.y = 0;
    return v;
}

// Where the ball may be sent: the goal's mouth, the space ahead, the
// team-mates further up the pitch.
std::vector<Ogre::Vector3> targetsFor(const std::string& side)
{
    std::vector<Ogre::Vector3> targets;
    const Ogre::Vector3 goal = goalAttackedBy(side);
    for (float x : kGoalAims)
        targets.push_back(goal + Ogre::Vector3(x, 0, 0));
    const Ogre::Vector3 b = ball();
    const float forward = goal.z > 0 ? 1.0f : -1.0f;
    targets.push_back(b + Ogre::Vector3(0, 0, forward * kLeadAhead));
    for (MovingBody* mate : bodies())
        if (mate->getTeam() == side && mate->getKind() == "omino" &&
            (mate->getPosition().z - b.z) * forward > 0)
            targets.push_back(flat(mate->getPosition()));
    return targets;
}

// The side's figures best placed to send the ball towards the goal: near
// it, and behind it as seen from the goal.
std::vector<MovingBody*> figuresFor(const std::string& side)
{
    const Ogre::Vector3 b = ball();
    const Ogre::Vector3 toGoal = flat(goalAttackedBy(side) - b).normalisedCopy();
    std::vector<std::pair<float, MovingBody*>> ranked;
    for (MovingBody* body : bodies())
    {
        if (body->getTeam() != side)
            continue;
        const Ogre::Vector3 toBall = flat(b - body->getPosition());
        const float distance = toBall.length();
        if (distance > kOutOfReach)
            continue;
        const float behind = toBall.normalisedCopy().dotProduct(toGoal);
        ranked.emplace_back(distance * (2.0f - behind), body);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MovingBody*> figures;
    for (std::size_t i = 0; i < ranked.size() && int(i) < kFiguresTried; ++i)
        figures.push_back(ranked[i].second);
    return figures;
}

float headingFromTo(const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    return CandidateMoves::headingAlong(to.x - from.x, to.z - from.z);
}

struct Ranked
{
    float rank;
    ShotPlan plan;
};

// The first `count` of the plans, each put in line by its own rank and a
// little chance, so that a short list still tries different things.
std::vector<ShotPlan> likeliest(std::vector<Ranked> all, int count, SeededRandom& random)
{
    for (Ranked& each : all)
        each.rank += random.between(0.0f, kShuffle);
    std::stable_sort(all.begin(), all.end(),
                     [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    std::vector<ShotPlan> plans;
    for (std::size_t i = 0; i < all.size() && int(i) < count; ++i)
        plans.push_back(all[i].plan);
    return plans;
}
} // namespace

float CandidateMoves::headingAlong(float dx, float dz)
{
    return Ogre::Math::ATan2(dx, dz / 0.75f).valueDegrees();
}

int CandidateMoves::reachablePower(float power)
{
    const int even = 2 * int(std::lround(power / 2.0f));
    return std::clamp(even, 2, 100);
}

std::vector<ShotPlan> CandidateMoves::shots(const std::string& side, int count,
                                            SeededRandom& random, int onlyBody)
{
    std::vector<Ranked> all;
    const std::vector<Ogre::Vector3> targets = targetsFor(side);
    if (onlyBody >= 0 && bodies().at(onlyBody) == app.mRendering->mBall)
    {
        for (std::size_t t = 0; t < targets.size(); ++t)
            for (int power : kRestartPowers)
                all.push_back({float(t) * 0.2f,
                               {onlyBody, headingFromTo(ball(), targets[t]), power}});
        return likeliest(all, count, random);
    }
    std::vector<MovingBody*> figures;
    if (onlyBody >= 0)
        figures.push_back(bodies().at(onlyBody));
    else
        figures = figuresFor(side);
    // A figure sends the ball on much the way it goes itself: each is
    // tried across the headings that strike the ball, at several powers.
    for (std::size_t f = 0; f < figures.size(); ++f)
    {
        const Ogre::Vector3 from = figures[f]->getPosition();
        const float distance = flat(ball() - from).length();
        const float window = Ogre::Math::ATan2(kStrikeReach, distance).valueDegrees();
        const float straight = headingFromTo(from, ball());
        for (std::size_t o = 0; o < std::size(kStrikeOffsets); ++o)
            for (std::size_t p = 0; p < std::size(kShotPowers); ++p)
                all.push_back({float(f) + 0.2f * float(o) + 0.05f * float(p),
                               {Decisions::indexOf(Match::shown(), figures[f]), straight + kStrikeOffsets[o] * window,
                                kShotPowers[p]}});
    }
    return likeliest(all, count, random);
}

std::vector<ShotPlan> CandidateMoves::defensiveMoves(const std::string& side, int count,
                                                     SeededRandom& random)
{
    const Ogre::Vector3 b = flat(ball());
    const Ogre::Vector3 ownGoal = goalAttackedBy(side) * -1.0f;
    std::vector<std::pair<float, MovingBody*>> ranked;
    for (MovingBody* body : bodies())
        if (body->getTeam() == side && body->getKind() == "omino")
        {
            const Ogre::Vector3 middle = b + (ownGoal - b) * 0.5f;
            ranked.emplace_back(flat(body->getPosition() - middle).length(), body);
        }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Ranked> all;
    for (std::size_t f = 0; f < ranked.size() && int(f) < kDefendersTried; ++f)
        for (float along : kGuardPoints)
            for (int power : kDefencePowers)
            {
                MovingBody* figure = ranked[f].second;
                const Ogre::Vector3 point = b + (ownGoal - b) * along;
                all.push_back({float(f),
                               {Decisions::indexOf(Match::shown(), figure), headingFromTo(figure->getPosition(), point), power}});
            }
    return likeliest(all, count, random);
}
