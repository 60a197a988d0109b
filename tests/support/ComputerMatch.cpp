/*
 * Plays one whole match headless and keeps its figures. play() builds a HeadlessGame, seats a
 * ComputerPlayer for each side that has a level and leaves the rest to a ScriptedPlayer. It hooks
 * a ShotCounter into the rendering's per-tick listener, then steps the scripted player until the
 * ceremony, the tick bound or an exception. The results are copied into the struct's fields, which
 * reachedCeremony(), winner(), describe() and figures() read afterwards. Those readers mean
 * something only once play() has returned.
 */
#include "tests/support/ComputerMatch.h"

#include "ai/ComputerPlayer.h"
#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RecordedMatches.h"
#include "tests/support/ScriptedPlayer.h"

#include <exception>
#include <memory>
#include <sstream>

const char* const ComputerMatch::kSides[2] = {"OpenGL", "Direct-X"};

namespace
{
// Any name other than "OpenGL" maps to side 1.
int sideIndex(const std::string& team)
{
    return team == "OpenGL" ? 0 : 1;
}

// Counts each side's shots, fouls and outs as the ticks go.
struct ShotCounter
{
    // Both references point into the ComputerMatch that owns the counter, so the tallies land
    // straight in its result fields.
    std::array<ComputerMatch::Side, 2>& sides;
    std::vector<float>& places;
    // -1 means no shot is under way; otherwise it is the index of the side shooting.
    int shooter = -1;
    bool foul = false;
    bool out = false;

    void afterTick()
    {
        // Only kShot counts as moving here, so a defensive move neither starts nor ends a shot.
        const bool moving = gamePhase == GamePhase::kShot;
        Referee& referee = *app.mReferee;
        // The first moving tick opens the shot. It credits the attacking side with one shot and
        // clears the flags left by the previous shot.
        if (moving && shooter < 0)
        {
            shooter = sideIndex(referee.getAttackingTeam());
            ++sides[shooter].shots;
            foul = out = false;
        }
        if (moving)
        {
            // The flags stick: a foul or an out seen on any tick of the shot counts once, however
            // many ticks it lasts.
            foul = foul || referee.isFoul();
            out = out || referee.mSideOut || referee.mGoalLineOut;
        }
        // The shot ends on the first still tick. Each bool adds 0 or 1, and the places are
        // replaced, so they always hold the bodies after the latest shot.
        if (!moving && shooter >= 0)
        {
            sides[shooter].fouls += foul;
            sides[shooter].outs += out;
            shooter = -1;
            places.clear();
            for (MovingBody* body : app.mRendering->allBodies())
            {
                const Ogre::Vector3 at = body->getPosition();
                places.insert(places.end(), {at.x, at.y, at.z});
            }
        }
    }
};
} // namespace

void ComputerMatch::play()
{
    // Odd seeds play in English and even seeds in Italian.
    HeadlessGame game(seed % 2 ? "ENG" : "ITA");
    std::vector<std::unique_ptr<ComputerPlayer>> computers;
    for (int side = 0; side < 2; ++side)
    {
        if (!levels[side])
            continue;
        computers.push_back(
            std::make_unique<ComputerPlayer>(kSides[side], *levels[side], seed * 2 + side));
        computers.back()->onDecision = [this](int tried) { decisionSizes.push_back(tried); };
        game.seats().seat(kSides[side], computers.back().get());
    }
    // Both sides start level; with startScore 2, the next goal decides the match.
    app.mReferee->mScoreOpenGL = app.mReferee->mScoreDirectX = startScore;
    ScriptedPlayer scripted(game, seed);
    ShotCounter counter{sides, finalPlaces};
    // The listener holds a reference to the local counter, so it is cleared at the end of play()
    // before the counter goes out of scope.
    app.mRendering->mAfterTick = [&counter] { counter.afterTick(); };
    if (onStart)
        onStart();
    if (msPerFrame > 0)
        scripted.playOnTicks([this] { return msPerFrame; });
    else
        scripted.prepare();
    try
    {
        // The loop also stops when step() returns false, i.e. the game loop has ended.
        while (gamePhase != GamePhase::kCeremony && game.ticksRun() < maxTicks)
            if (!scripted.step())
                break;
    }
    catch (const std::exception& e)
    {
        // An exception leaves the match where it stood; the figures below are still recorded, and
        // reachedCeremony() turns false.
        error = e.what();
    }
    ticks = game.ticksRun();
    phase = gamePhase;
    sides[0].goals = app.mReferee->mScoreOpenGL;
    sides[1].goals = app.mReferee->mScoreDirectX;
    app.mRendering->mAfterTick = nullptr;
}

bool ComputerMatch::reachedCeremony() const
{
    return error.empty() && phase == GamePhase::kCeremony;
}

int ComputerMatch::winner() const
{
    // Equal goals return 1.
    if (!reachedCeremony())
        return -1;
    return sides[0].goals > sides[1].goals ? 0 : 1;
}

std::string ComputerMatch::describe() const
{
    std::ostringstream out;
    out << "seed " << seed << ": ";
    for (int side = 0; side < 2; ++side)
        out << kSides[side] << " ("
            << (levels[side] ? LevelTable::settingsOf(*levels[side]).name : "scripted") << ") ";
    if (startScore > 0)
        out << "from " << startScore << ":" << startScore << " ";
    out << sides[0].goals << ":" << sides[1].goals << ", phase " << phase << " after " << ticks
        << " ticks";
    if (!error.empty())
        out << ", " << error;
    return out.str();
}

// `tried` is summed as a long long across every decision, so long matches do not overflow an int.
std::string ComputerMatch::figures() const
{
    long long tried = 0;
    for (int size : decisionSizes)
        tried += size;
    std::ostringstream out;
    out << "ticks " << ticks << " score " << sides[0].goals << ":" << sides[1].goals << " shots "
        << sides[0].shots << ":" << sides[1].shots << " decisions " << decisionSizes.size()
        << " tried " << tried << " places " << RecordedMatches::placesHash(finalPlaces);
    return out.str();
}
