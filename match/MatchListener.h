#pragma once

#include <string>

namespace Ogre
{
class Camera;
}

class MovingBody;

// What the players must see or hear of a match leaves it here, as events;
// the application's head-up display, sound and cameras listen. A match
// with no listener is silent and invisible, and that is how the copies of
// a match (the computer's tries, a snapshot) run. Every event has a
// default that does nothing.
class MatchListener
{
public:
    virtual ~MatchListener() = default;

    // The scene of a new match is built and the kick-off is announced.
    virtual void kickOff(const std::string& /*attackers*/) {}
    // The referee's box takes a text and the line under it; it is shown
    // once refereeBoxShown follows (a text may be replaced before).
    virtual void refereeFills(const std::string& /*text*/, const std::string& /*reasonLine*/) {}
    virtual void refereeBoxShown() {}
    virtual void refereeBoxHidden() {}
    // A question is asked with this text: the side it is asked of answers
    // (the view says who decides and shows the buttons to a player here).
    virtual void questionAsked(const std::string& /*text*/) {}
    virtual void questionClosed() {}
    // The figure's card goes away.
    virtual void figureCardHidden() {}
    virtual void whistled() {}
    // The ball is in a goal: the goal cry, and the score as it is now.
    virtual void goalScored(int /*scoreDirectX*/, int /*scoreOpenGL*/) {}
    // The score was set anew (a match taken over from the other computer).
    virtual void scoreChanged(int /*scoreDirectX*/, int /*scoreOpenGL*/) {}
    // The aiming rig went up on a body, or came down.
    virtual void rigBuilt(MovingBody* /*body*/) {}
    virtual void rigTakenDown() {}
    // The players watch the match through this camera of its scene now.
    virtual void watch(Ogre::Camera* /*camera*/) {}
    // In a shot, a moving body has struck a resting one and set it going.
    virtual void bodyStruck(MovingBody* /*striker*/, MovingBody* /*struck*/) {}
    // A body has come off a goal post.
    virtual void postStruck(MovingBody* /*body*/) {}
    // A simulation tick has run: what shows the match follows it.
    virtual void ticked() {}
    // The third goal: the match's scene is gone and the ceremony begins.
    virtual void ceremonyBegins(int /*scoreDirectX*/, int /*scoreOpenGL*/) {}
};
