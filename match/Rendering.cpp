#include "match/Rendering.h"

#include "app/Application.h"
#include "input/Keyboard.h"

Rendering::Rendering()
    : mFieldNode(nullptr), mFenceNode(nullptr), mGoal1Node(nullptr), mGoal2Node(nullptr),
      mPowerMarkerNode(nullptr), mcTerzinoDx(nullptr), mcTerzinoSx(nullptr), mcLibero(nullptr),
      mcStopper(nullptr), mcAlaDx(nullptr), mcAlaSx(nullptr), mcIncontrista(nullptr),
      mcTrequartista(nullptr), mcCentravanti(nullptr), mcPunta(nullptr), mcPortiere(nullptr),
      mfTerzinoDx(nullptr), mfTerzinoSx(nullptr), mfLibero(nullptr), mfStopper(nullptr),
      mfAlaDx(nullptr), mfAlaSx(nullptr), mfIncontrista(nullptr), mfTrequartista(nullptr),
      mfCentravanti(nullptr), mfPunta(nullptr), mfPortiere(nullptr), mBall(nullptr),
      frameStartClock(0.0f)
{
}

bool Rendering::frameStarted(const Ogre::FrameEvent&)
{
    return true;
}

bool Rendering::frameEnded(const Ogre::FrameEvent&)
{
    return !app.mKeyboard->mQuit;
}
