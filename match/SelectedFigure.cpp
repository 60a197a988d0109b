#include "match/SelectedFigure.h"

#include "motion/MovingBody.h"

#include <OgreSceneNode.h>

#include <string>

SelectedFigure::SelectedFigure() : mBody(nullptr), mAway(false) {}

void SelectedFigure::select(MovingBody* body)
{
    mBody = body;
    const std::string name = body->getNode()->getName();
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
