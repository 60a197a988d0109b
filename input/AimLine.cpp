#include "input/AimLine.h"

#include "app/Application.h"
#include "hud/GrassShape.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <algorithm>
#include <limits>

const char* const AimLine::kObjectName = "AimLine";
const char* const AimLine::kNodeName = "AimLineNode";

namespace
{
// The line's width and the bar across its end, in world units, and how
// far above the grass it lies.
constexpr float kLineWidth = 100.0f;
constexpr float kEndBarWidth = 260.0f;
constexpr float kEndBarLength = 70.0f;
constexpr float kAboveGrass = 12.0f;
const Ogre::ColourValue kLineColour(1.0f, 0.86f, 0.2f, 0.85f);
constexpr float kNoDirection = 1e-6f;

Ogre::SceneManager* scene()
{
    return app.mSceneMgr;
}

// The box the collision query tests for a body: its entity's world box.
Ogre::AxisAlignedBox boxOf(MovingBody* body)
{
    Ogre::SceneNode* node = body->getNode();
    if (node->numAttachedObjects() == 0)
        return Ogre::AxisAlignedBox::BOX_NULL;
    return node->getAttachedObject(0)->getWorldBoundingBox(true);
}

// The first t >= 0 at which `from` + t `way` lies in `box`; infinity when
// it never does.
float entryAlong(const Ogre::Vector3& from, const Ogre::Vector3& way, const Ogre::AxisAlignedBox& box)
{
    constexpr float kNever = std::numeric_limits<float>::infinity();
    float enter = 0.0f;
    float leave = kNever;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float low = box.getMinimum()[axis];
        const float high = box.getMaximum()[axis];
        if (std::fabs(way[axis]) < kNoDirection)
        {
            if (from[axis] < low || from[axis] > high)
                return kNever;
            continue;
        }
        float t1 = (low - from[axis]) / way[axis];
        float t2 = (high - from[axis]) / way[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return enter <= leave ? enter : kNever;
}

// How far along `way` the centre of a body at pitch-local `p` goes before
// the fence turns it back, in world units along the unit `way`.
float distanceToFence(const Ogre::Vector3& p, const Ogre::Vector3& pitchWay, float worldPerPitch)
{
    float t = std::numeric_limits<float>::infinity();
    const float bounds[] = {MovingBody::kFenceX, 0.0f, MovingBody::kFenceZ};
    for (int axis : {0, 2})
    {
        if (std::fabs(pitchWay[axis]) < kNoDirection)
            continue;
        const float bound = pitchWay[axis] > 0 ? bounds[axis] : -bounds[axis];
        t = std::min(t, std::max(0.0f, (bound - p[axis]) / pitchWay[axis]));
    }
    return t * worldPerPitch;
}

// The line last drawn: while the aim stands still it is not drawn again.
AimLine::Path gDrawn;

void draw(const AimLine::Path& path)
{
    const bool shown = scene()->hasManualObject(AimLine::kObjectName);
    if (shown && path.from == gDrawn.from && path.to == gDrawn.to)
        return;
    gDrawn = path;
    Ogre::ManualObject* line = GrassShape::begin(scene(), AimLine::kObjectName, AimLine::kNodeName);
    const float y = GrassShape::grassHeight(scene()) + kAboveGrass;
    const Ogre::Vector3 from(path.from.x, y, path.from.z);
    const Ogre::Vector3 to(path.to.x, y, path.to.z);
    GrassShape::band(line, from, to, kLineWidth, kLineColour, y);
    Ogre::Vector3 along = to - from;
    if (along.squaredLength() > kNoDirection)
        along.normalise();
    GrassShape::band(line, to - along * kEndBarLength, to, kEndBarWidth, kLineColour, y);
    line->end();
}
} // namespace

AimLine::Path AimLine::trace(MovingBody* body, const Ogre::Vector3& facing)
{
    Path path;
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    Ogre::SceneNode* node = body->getNode();
    Ogre::SceneNode* pitch = node->getParentSceneNode();

    // The launch stores the facing in pitch proportions; the pitch node
    // turns that back into the way the body runs in the world.
    const Ogre::Vector3 pitchWay = MovingBody::pitchDirectionOf(facing);
    Ogre::Vector3 way = pitch->_getDerivedOrientation() * (pitch->_getDerivedScale() * pitchWay);
    const float worldPerPitch = way.length();
    if (worldPerPitch < kNoDirection)
    {
        path.from = path.to = node->_getDerivedPosition();
        return path;
    }
    way /= worldPerPitch;

    const Ogre::AxisAlignedBox own = boxOf(body);
    const Ogre::Vector3 centre = own.getCenter();
    const Ogre::Vector3 half = own.getHalfSize();
    // The front of the box along the way.
    const float front = std::fabs(way.x) * half.x + std::fabs(way.z) * half.z;

    float reach = distanceToFence(node->getPosition(), pitchWay, worldPerPitch);
    for (MovingBody* other : app.mRendering->allBodies())
    {
        if (other == body)
            continue;
        const Ogre::AxisAlignedBox box = boxOf(other);
        if (box.isNull())
            continue;
        // The body's box touches the other's once its centre enters the
        // other's box grown by its own half size.
        const Ogre::AxisAlignedBox grown(box.getMinimum() - half, box.getMaximum() + half);
        const float t = entryAlong(centre, way, grown);
        if (t < reach)
        {
            reach = t;
            path.firstInTheWay = other;
        }
    }
    path.from = centre + way * front;
    path.to = centre + way * std::max(front, reach + front);
    return path;
}

void AimLine::follow()
{
    MovingBody* body = app.mSelection ? app.mSelection->getBody() : nullptr;
    const bool aiming = gamePhase == GamePhase::kAim || gamePhase == GamePhase::kPower;
    if (!aiming || !body || !AimingRig::exists(Match::shown()))
    {
        remove();
        return;
    }
    draw(trace(body, AimingRig::facing(Match::shown())));
}

void AimLine::remove()
{
    GrassShape::remove(app.mSceneMgr, kObjectName, kNodeName);
}

bool AimLine::isShown()
{
    return app.mSceneMgr && app.mSceneMgr->hasManualObject(kObjectName);
}
