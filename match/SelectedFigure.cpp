/*
 * Remembers the chosen body and, at the moment of selection, whether its node name starts with
 * 'f'; isAway never reads the node again.
 */
#include "match/SelectedFigure.h"

#include "motion/MovingBody.h"

#include <OgreSceneNode.h>

#include <string>

SelectedFigure::SelectedFigure() : mBody(nullptr), mAway(false) {}

void SelectedFigure::select(MovingBody* body)
{
    mBody = body;
    // Nothing selected (the scene has gone) is no side.
    const std::string name = body ? body->getNode()->getName() : std::string();
    mAway = !name.empty() && name[0] == 'f';
}

MovingBody* SelectedFigure::getBody()
{
    return mBody;
}

bool SelectedFigure::isAway()
{
    return mAway;
}
