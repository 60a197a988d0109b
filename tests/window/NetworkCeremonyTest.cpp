// A network match at its ceremony, in the real window, with the other
// computer standing in as the messages it would send: its wish for a
// rematch is shown and, once this player wants one too, the new match
// begins at 0 : 0; its leaving takes this one back to the network screen
// with the reason. The kick-off says which side this computer plays, and
// the log tells the goal, the ceremony and the rematch.

#include "app/Application.h"
#include "app/NetworkMatch.h"
#include "app/NetworkScreen.h"
#include "app/NetworkTexts.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "net/Message.h"
#include "net/NetworkPlay.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::string keyLine()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.getByName("Flickpit/Tasti")->isVisible())
        return "";
    return overlays.getOverlayElement("Flickpit/Tasti/Testo")->getCaption();
}

// The lines the network play writes into the game's log.
class NetworkLog : public Ogre::LogListener
{
public:
    NetworkLog() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~NetworkLog() override
    {
        if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
            logs->getDefaultLog()->removeListener(this);
    }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool,
                       const Ogre::String&, bool&) override
    {
        if (message.rfind("Network: ", 0) == 0)
            lines.push_back(message);
    }
    bool says(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};
} // namespace

class NetworkCeremonyTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        log = std::make_unique<NetworkLog>();
    }
    void TearDown() override
    {
        log.reset();
        WindowedGameTest::TearDown();
    }

    // The language screen left, then the match with the other computer as
    // the network screen begins it once both agreed.
    void startNetworkMatch(const std::string& language, NetworkPlay::Role role)
    {
        if (language == "ENG")
            input.tap(KeyCodes::kRight);
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_EQ(gamePhase, GamePhase::kPlayersScreen);
        app.mPlayChoice.mode = PlayChoice::Mode::kNetwork;
        app.mNetwork = NetworkPlay::offline(role).release();
        NetworkMatch::start();
        ASSERT_TRUE(renderFrames(3));
        ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
    }

    // OpenGL scores the winning goal; true once the ceremony is on.
    bool openGLWins()
    {
        Referee& referee = *app.mReferee;
        referee.mScoreOpenGL = referee.mGoalsToWin - 1;
        app.mRendering->mfPortiere->setPosition(Ogre::Vector3(25, 20, 38));
        shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
        return renderUntil([] { return gamePhase == GamePhase::kCeremony; }, 2000, 67);
    }

    void fromTheOtherComputer(Message::Type type)
    {
        app.mNetwork->received(Message::of(type).encode());
    }

    std::unique_ptr<NetworkLog> log;
};

TEST_F(NetworkCeremonyTest, TheOtherPlayersWishIsShownAndTheRematchBeginsAtTheCeremony)
{
    startNetworkMatch("ENG", NetworkPlay::Role::kJoin);
    EXPECT_EQ(keyLine(), "Over the network: you play Direct-X")
        << "the one who joined is told the match is over the network, and its side";
    HudLayoutCheck::expectKeyLineFits("the network kick-off");
    saveScreenshot("network-ceremony-join-kick-off");
    ASSERT_TRUE(openGLWins());
    ASSERT_TRUE(renderFrames(5));
    saveScreenshot("network-ceremony-join-ceremony");

    fromTheOtherComputer(Message::Type::kRematch);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(keyLine(), NetworkTexts::of(NetworkTexts::kRematchAsked, "ENG"))
        << "the other player's wish is shown at the ceremony";
    saveScreenshot("network-ceremony-join-rematch-asked");

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure) << "the rematch begins";
    EXPECT_FALSE(matchOver);
    EXPECT_EQ(app.mReferee->mScoreOpenGL, 0);
    EXPECT_EQ(app.mReferee->mScoreDirectX, 0);
    EXPECT_EQ(app.mReferee->getAttackingTeam(), "OpenGL");
    EXPECT_EQ(keyLine(), "Over the network: you play Direct-X");
    saveScreenshot("network-ceremony-join-rematch-kick-off");

    for (const char* said :
         {"goal for OpenGL: OpenGL 3 : 0 Direct-X", "the match is over, 3 : 0; the ceremony",
          "the other player asks for a rematch", "this player asks for a rematch",
          "both players want the rematch: a new match begins at 0 : 0"})
        EXPECT_TRUE(log->says(said)) << "the log tells: " << said;
}

TEST_F(NetworkCeremonyTest, TheOtherPlayerLeavingAtTheCeremonyEndsTheMatchHere)
{
    startNetworkMatch("ITA", NetworkPlay::Role::kHost);
    EXPECT_EQ(keyLine(), "Partita in rete: tu giochi OpenGL");
    ASSERT_TRUE(openGLWins());
    // This player asked for the rematch; the other one leaves instead.
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(keyLine(), NetworkTexts::of(NetworkTexts::kRematchWaiting, "ITA"));
    saveScreenshot("network-ceremony-host-waiting");

    fromTheOtherComputer(Message::Type::kBye);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kNetworkScreen) << "back to the network screen";
    EXPECT_EQ(app.mNetwork, nullptr);
    EXPECT_EQ(NetworkScreen::statusLines(),
              std::vector<std::string>{"L'altro giocatore ha lasciato la partita."});
    EXPECT_TRUE(log->says("the other player left the match"));
    saveScreenshot("network-ceremony-host-other-left");
}
