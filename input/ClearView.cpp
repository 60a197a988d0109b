#include "input/ClearView.h"

#include "app/Application.h"
#include "match/AimingRig.h"
#include "match/Match.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <Ogre.h>


namespace
{
// Each material of a figure or a goal and its see-through look.
struct Veil
{
    const char* own;
    const char* seeThrough;
};
const Veil kVeils[] = {
    {"Flickpit/Omino", "Flickpit/OminoVelato"},
    {"Flickpit/Porta", "Flickpit/PortaVelata"},
    {"Flickpit/Rete", "Flickpit/ReteVelata"},
};

// The goals, which may stand in the way as the figures do.
const char* const kGoals[] = {"porta1", "porta2"};

// A body this close before the player camera fills much of the view,
// wherever it stands in it.
constexpr float kCloseBeforeCamera = 900.0f;

std::vector<std::string> gVeiled;

Ogre::SceneManager* scene()
{
    return app.mSceneMgr;
}

Ogre::Entity* entityOf(MovingBody* body)
{
    Ogre::SceneNode* node = body->getNode();
    if (!node || node->numAttachedObjects() == 0)
        return nullptr;
    return dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
}

void dress(Ogre::Entity* entity, bool seeThrough)
{
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
    {
        Ogre::SubEntity* part = entity->getSubEntity(i);
        const std::string& now = part->getMaterialName();
        for (const Veil& veil : kVeils)
            if (now == (seeThrough ? veil.own : veil.seeThrough))
                part->setMaterialName(seeThrough ? veil.seeThrough : veil.own);
    }
}

Ogre::Entity* aimedEntity()
{
    MovingBody* aimed = app.mSelection ? app.mSelection->getBody() : nullptr;
    return aimed ? entityOf(aimed) : nullptr;
}

// Takes every veil of ours off, except the aimed figure's own, which is
// the aiming rig's.
void unveilAll()
{
    const Ogre::Entity* aimed = aimedEntity();
    for (const std::string& name : gVeiled)
        if (scene()->hasEntity(name))
        {
            Ogre::Entity* entity = scene()->getEntity(name);
            if (entity != aimed || !AimingRig::exists(Match::shown()))
                dress(entity, false);
        }
    gVeiled.clear();
}

bool aimedFromThePlayerCamera()
{
    return app.mHud && app.mRendering && app.mRendering->isSceneBuilt() && app.mViewport &&
           app.mViewport->getCamera() == app.mCameraPlayer && AimingRig::exists(Match::shown()) &&
           aimedEntity();
}

// The lines of sight from the camera to what the aim must show: the
// aimed figure from its feet to its head, and its power bar.
std::vector<Ogre::Vector3> sightTargets(const Ogre::Entity* aimed)
{
    const Ogre::AxisAlignedBox box = aimed->getWorldBoundingBox(true);
    const Ogre::Vector3 middle = box.getCenter();
    std::vector<Ogre::Vector3> targets = {
        middle, Ogre::Vector3(middle.x, box.getMinimum().y, middle.z),
        Ogre::Vector3(middle.x, box.getMaximum().y, middle.z)};
    if (scene()->hasEntity("energia"))
        targets.push_back(scene()->getEntity("energia")->getWorldBoundingBox(true).getCenter());
    return targets;
}

bool inTheWay(const Ogre::AxisAlignedBox& box, const Ogre::Vector3& eye,
              const std::vector<Ogre::Vector3>& targets)
{
    if (box.isNull())
        return false;
    if (box.distance(eye) < kCloseBeforeCamera && app.mCameraPlayer->isVisible(box))
        return true;
    for (const Ogre::Vector3& target : targets)
    {
        const Ogre::Vector3 way = target - eye;
        const float length = way.length();
        if (length <= 0)
            continue;
        const std::pair<bool, Ogre::Real> hit = Ogre::Ray(eye, way / length).intersects(box);
        if (hit.first && hit.second < length)
            return true;
    }
    return false;
}

// Every figure but the aimed one, and the goals.
std::vector<Ogre::Entity*> possibleObstacles(const Ogre::Entity* aimed)
{
    std::vector<Ogre::Entity*> found;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        Ogre::Entity* entity = entityOf(body);
        if (entity && entity != aimed && body->getKind() != "pallone")
            found.push_back(entity);
    }
    for (const char* goal : kGoals)
        if (scene()->hasEntity(goal))
            found.push_back(scene()->getEntity(goal));
    return found;
}
} // namespace

void ClearView::follow()
{
    if (!aimedFromThePlayerCamera())
    {
        if (!gVeiled.empty())
            unveilAll();
        return;
    }
    // The boxes are those of the scene as it will be drawn.
    scene()->getRootSceneNode()->_update(true, false);
    const Ogre::Entity* aimed = aimedEntity();
    const Ogre::Vector3 eye = app.mCameraPlayer->getDerivedPosition();
    const std::vector<Ogre::Vector3> targets = sightTargets(aimed);

    std::vector<std::string> now;
    for (Ogre::Entity* entity : possibleObstacles(aimed))
        if (inTheWay(entity->getWorldBoundingBox(true), eye, targets))
            now.push_back(entity->getName());
    if (now == gVeiled)
        return;
    unveilAll();
    for (const std::string& name : now)
        dress(scene()->getEntity(name), true);
    gVeiled = now;
}

bool ClearView::isAiming()
{
    return aimedFromThePlayerCamera();
}

const std::vector<std::string>& ClearView::veiled()
{
    return gVeiled;
}
