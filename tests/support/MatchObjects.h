#pragma once

#include "match/Match.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

namespace Ogre
{
class SceneManager;
}

// The match's own objects for a match without its window: the referee,
// the motion driver, the rendering, the rule messages, the synchronized
// movement and the selection. wireInto makes the application object reach
// them, and the given scene manager, as the frame loop does.
struct MatchObjects
{
    void wireInto(Ogre::SceneManager* scene);

    Referee referee{Match::shown()};
    MotionDriver motion{Match::shown()};
    Rendering rendering{Match::shown()};
    RuleMessages messages;
    SynchronizedMovement sync{Match::shown()};
    SelectedFigure selection;
};
