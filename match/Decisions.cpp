#include "match/Decisions.h"

#include "app/Application.h"
#include "input/AimingRig.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>

std::function<void(const Decision&, const std::string&)> Decisions::onTaken;

namespace
{
// The power marker never runs past these (MotionDriver turns it at 25 and
// 27); a stop farther out is no stop the marker could make.
constexpr float kMarkerReach = 30.0f;
// An orientation is a unit quaternion; one this far off is refused.
constexpr float kUnitSlack = 1e-3f;

bool finite(const float* values, int count)
{
    return std::all_of(values, values + count, [](float v) { return std::isfinite(v); });
}

bool aimsNow()
{
    return gamePhase == GamePhase::kAim && AimingRig::exists() && app.mSelection &&
           app.mSelection->getBody();
}
} // namespace

int Decisions::indexOf(const MovingBody* body)
{
    if (!app.mRendering)
        return -1;
    const std::vector<MovingBody*> all = app.mRendering->allBodies();
    const auto at = std::find(all.begin(), all.end(), body);
    return at == all.end() ? -1 : int(at - all.begin());
}

bool Decisions::fitsNow(const Decision& d)
{
    if (!app.mRendering || !app.mRendering->isSceneBuilt())
        return false;
    switch (d.kind)
    {
    case Decision::Kind::kPick:
        return gamePhase == GamePhase::kChooseFigure && !Questions::isOpen();
    case Decision::Kind::kAim:
    case Decision::Kind::kPowerStart:
    case Decision::Kind::kCancelAim:
        return aimsNow();
    case Decision::Kind::kFlick:
        return gamePhase == GamePhase::kPower;
    case Decision::Kind::kAnswer:
        return Questions::isOpen() &&
               (gamePhase == GamePhase::kKeeperQuestion || gamePhase == GamePhase::kChooseFigure);
    case Decision::Kind::kKeeperAt:
    case Decision::Kind::kKeeperDown:
        return gamePhase == GamePhase::kPlaceKeeper;
    }
    return false;
}

bool Decisions::take(const Decision& d)
{
    if (!fitsNow(d))
        return false;
    switch (d.kind)
    {
    case Decision::Kind::kPick:
    {
        const std::vector<MovingBody*> all = app.mRendering->allBodies();
        if (d.body < 0 || d.body >= int(all.size()) || !app.mMouse)
            return false;
        return app.mMouse->chooseFigure(all[std::size_t(d.body)]);
    }
    case Decision::Kind::kAim:
    {
        const Ogre::Quaternion q(d.values[0], d.values[1], d.values[2], d.values[3]);
        if (!finite(d.values, 4) || std::fabs(q.Norm() - 1.0f) > kUnitSlack)
            return false;
        return Mouse::turnTo(q);
    }
    case Decision::Kind::kPowerStart:
        if (d.values[0] != 1.0f && d.values[0] != -1.0f)
            return false;
        app.mMotion->mPowerDirection = int(d.values[0]);
        return Keyboard::startPowerMarker();
    case Decision::Kind::kFlick:
        if (!finite(d.values, 1) || std::fabs(d.values[0]) > kMarkerReach)
            return false;
        return Keyboard::flickAt(d.values[0]);
    case Decision::Kind::kCancelAim:
        return Keyboard::giveUpAim();
    case Decision::Kind::kAnswer:
        Questions::answer(d.yes);
        return true;
    case Decision::Kind::kKeeperAt:
        if (!finite(d.values, 2))
            return false;
        return Mouse::placeGoalkeeperAt(Ogre::Vector3(d.values[0], 0, d.values[1]));
    case Decision::Kind::kKeeperDown:
        return Mouse::putGoalkeeperDown();
    }
    return false;
}

void Decisions::taken(const Decision& decision, const std::string& side)
{
    if (onTaken)
        onTaken(decision, side);
}
