#pragma once

#include "hud/ShotGuideView.h"
#include "match/MatchListener.h"

#include <OgreFrameListener.h>

// How the shown match looks and sounds in the window: it listens to the
// match's events and shows them on the head-up display, plays them on the
// sound manager and puts the match's cameras on the viewport. As the
// window's match frame listener it also runs, each drawn frame, the input
// that waits, the network, the simulation ticks due and what follows the
// pointer.
class MatchView : public MatchListener, public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;

    void kickOff(const std::string& attackers) override;
    void refereeFills(const std::string& text, const std::string& reasonLine) override;
    void refereeBoxShown() override;
    void refereeBoxHidden() override;
    void questionAsked(const std::string& text) override;
    void questionClosed() override;
    void figureCardHidden() override;
    void whistled() override;
    void goalScored(int scoreDirectX, int scoreOpenGL) override;
    void scoreChanged(int scoreDirectX, int scoreOpenGL) override;
    void rigBuilt(MovingBody* body) override;
    void rigTakenDown() override;
    void watch(Ogre::Camera* camera) override;
    void ticked() override;
    void ceremonyBegins(int scoreDirectX, int scoreOpenGL) override;

    // The shot guide drawn while the player here aims.
    ShotGuideView& shotGuide() { return mShotGuide; }

private:
    ShotGuideView mShotGuide;
};
