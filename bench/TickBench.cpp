// The cost of one simulation tick of a running shot with all 23 bodies on
// the pitch: the scene-graph update, the collision pass, the bodies' steps
// and the referee's line checks, as Rendering::tick runs them. Headless: the
// real meshes on an engine root without a render system, the pitch, fence
// and goals with their query flags, the teams from the roster.
#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Roster.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HeadlessMedia.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/MatchObjects.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{

// The shot: the ball struck hard across the home half, into the figures.
const Ogre::Vector3 kShotDirection = Ogre::Vector3(1.0f, 0.0f, -0.25f).normalisedCopy();
constexpr float kShotSpeed = 9.0f;
// A shot is started again after this many ticks (before it can end).
constexpr int kTicksPerShot = 180;

Ogre::SceneNode* placed(Ogre::SceneNode* parent, Ogre::Entity* e, const Ogre::Vector3& at,
                        const Ogre::Vector3& scale)
{
    Ogre::SceneNode* node = parent->createChildSceneNode(at);
    node->attachObject(e);
    node->setScale(scale);
    return node;
}

// The match scene without its display: the game's objects wired into
// the application object as the match has them.
struct HeadlessMatch : MatchObjects
{
    std::vector<MovingBody*> bodies;
    std::vector<Ogre::Vector3> starts;

    explicit HeadlessMatch(Ogre::SceneManager* scene)
    {
        wireInto(scene);
        app.mLanguage = "ENG";

        Ogre::SceneNode* field = scene->getRootSceneNode()->createChildSceneNode();
        field->setScale(Roster::kPitchScale);
        Ogre::Entity* floor = scene->createEntity("pavimento", "cube.mesh");
        floor->setQueryFlags(100);
        field->attachObject(floor);
        Ogre::Entity* fence = scene->createEntity("staccionata", "staccionata.mesh");
        fence->setQueryFlags(101);
        placed(field, fence, Roster::kFencePosition, Roster::kFenceScale);
        for (int side = 0; side < 2; ++side)
        {
            Ogre::Entity* goal = scene->createEntity(side ? "porta2" : "porta1", "porta.mesh");
            goal->setQueryFlags(side ? 103 : 102);
            placed(field, goal, side ? Roster::kGoal2Position : Roster::kGoal1Position, Roster::kGoalScale);
        }

        Ogre::Entity* ball = scene->createEntity("pallone", "pallone.mesh");
        rendering.mBall = add(placed(field, ball, Roster::kBallSpot, Roster::kBallScale), ball, "pallone",
                              "pallone", "", "pallone");
        const Ogre::Entity* firstOfSide = nullptr;
        for (const RosterEntry& row : Roster::kEntries)
        {
            Ogre::Entity* e = row.mesh ? scene->createEntity(row.entity, row.mesh)
                                       : firstOfSide->clone(row.entity);
            if (row.mesh && row.kind == std::string("omino"))
                firstOfSide = e;
            rendering.*row.member = add(placed(field, e, row.kickOff, Roster::kFigureScale), e, row.kind,
                                        row.name, row.team, row.skin);
        }
    }

    MovingBody* add(Ogre::SceneNode* node, Ogre::Entity* e, const char* kind, const char* name,
                    const char* team, const char* skin)
    {
        MovingBody* body =
            new MovingBody(node, Ogre::Vector3::ZERO, 0, kind, name, "", team, skin);
        e->getUserObjectBindings().setUserAny(Ogre::Any(body));
        bodies.push_back(body);
        starts.push_back(node->getPosition());
        return body;
    }

    // Every body back on its spot, the ball struck.
    void startShot()
    {
        motion.stopAll();
        motion.mMoving.clear();
        motion.mMoved.clear();
        motion.mRepeatCount = 0;
        referee = Referee(Match::shown());
        for (std::size_t i = 0; i < bodies.size(); ++i)
        {
            bodies[i]->setPosition(starts[i]);
            bodies[i]->getNode()->setPosition(starts[i]);
            bodies[i]->setSpeed(0);
        }
        MovingBody* ball = rendering.mBall;
        selection.select(ball);
        ball->setDirection(kShotDirection);
        ball->setLaunched(true);
        ball->setSpeed(kShotSpeed);
        ball->setInMotion(true);
        motion.mMoving.push_back(ball);
        gamePhase = GamePhase::kShot;
    }
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

void BM_ShotTick(benchmark::State& state)
{
    static HeadlessMatch* match = nullptr;
    if (!match)
    {
        HeadlessMedia::load();
        match = new HeadlessMatch(HeadlessOgre::instance().freshSceneManager());
    }
    Ogre::SceneNode* root = app.mSceneMgr->getRootSceneNode();
    std::vector<double> micros;
    micros.reserve(1 << 20);
    long long moving = 0;
    int ticks = kTicksPerShot;
    for (auto _ : state)
    {
        if (ticks >= kTicksPerShot || match->motion.mMoving.empty() ||
            match->motion.mRepeatCount > 10)
        {
            state.PauseTiming();
            match->startShot();
            ticks = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        root->_update(true, false);
        match->rendering.tick();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        moving += static_cast<long long>(match->motion.mMoving.size());
        ++ticks;
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["median_vs_20us"] = percentile(micros, 0.5) / 20.0;
    state.counters["bodies_moving"] = double(moving) / double(micros.size());
}
BENCHMARK(BM_ShotTick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
