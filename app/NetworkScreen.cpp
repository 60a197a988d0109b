/*
 * Runs the network start screen from one file-wide state, gShown, that lasts across openings, so
 * the typed address and port survive closing and reopening. open finds the overlay once and sets
 * the game phase. Keys and clicks then move the bar, type the address or start hosting or joining,
 * each of which creates app.mNetwork. Each frame, follow compares that play's state with the state
 * last shown and redraws only on a change. When play begins it hands over to NetworkMatch, and
 * when the play ends it shows why. showLines rewrites every caption from gShown, and does nothing
 * when no overlay was found.
 */
#include "app/NetworkScreen.h"

#include "app/Application.h"
#include "app/KeptChoices.h"
#include "app/NetworkMatch.h"
#include "app/NetworkTexts.h"
#include "app/StartScreens.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "net/NetworkPlay.h"
#include "net/PeerAddress.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cctype>

namespace
{
const char* const kOverlay = "Flickpit/Rete";
// Status lines past this count are not shown.
constexpr int kStatusLines = 5;
// The address typed last is kept for the next time.
const char* const kAddressKey = "address";

// Everything the screen shows or remembers between frames.
struct Shown
{
    Ogre::Overlay* overlay = nullptr;
    NetworkScreen::Row row = NetworkScreen::kHostRow;
    std::string address;
    std::uint16_t port = PeerAddress::kDefaultPort;
    std::vector<std::string> status;
    bool open = false;
    // The network play's state last shown: the screen changes only with it.
    const NetworkPlay* followed = nullptr;
    NetworkPlay::State shownState = NetworkPlay::State::kEnded;
};
// Without the overlay, keys, rows and status still change here, which the test accessors read.
Shown gShown;

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

// Both the overlay manager and this overlay must exist; otherwise gShown.overlay stays null and
// every drawing step skips itself.
bool hasOverlays()
{
    return Ogre::OverlayManager::getSingletonPtr() &&
           Ogre::OverlayManager::getSingleton().getByName(kOverlay);
}

// The cast to unsigned char is needed because isalnum is undefined for negative values other than
// EOF; the ch of 0 sent by pointerPressed is never an address character.
bool isAddressCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-';
}

const std::string& language()
{
    return app.mLanguage;
}
} // namespace

void NetworkScreen::open()
{
    // The overlay is looked up and scaled to the window only the first time it is found.
    if (!gShown.overlay && hasOverlays())
    {
        gShown.overlay = Ogre::OverlayManager::getSingleton().getByName(kOverlay);
        if (app.mHud)
            app.mHud->scaleWithWindow(gShown.overlay);
    }
    // The kept address is read only while none was typed, so an address typed earlier in this run
    // wins over the file.
    if (gShown.address.empty())
        gShown.address = KeptChoices::read(KeptChoices::kFileName).value(kAddressKey);
    gShown.open = true;
    gShown.row = kHostRow;
    gShown.status = NetworkTexts::idle(language());
    if (app.mHud)
        app.mHud->hideKeyLine();
    showLines();
    if (gShown.overlay)
        gShown.overlay->show();
    // This phase is what makes NetworkMatch::service call follow every frame.
    gamePhase = GamePhase::kNetworkScreen;
}

void NetworkScreen::openAndHost(std::uint16_t port)
{
    open();
    host(port);
}

void NetworkScreen::openAndJoin(const std::string& address)
{
    open();
    // Cut to the same limit as typing, so a long command-line address cannot go past it.
    gShown.address = address.substr(0, kMostAddressLength);
    choose(kJoinRow);
    join();
}

void NetworkScreen::openWith(const std::vector<std::string>& lines)
{
    open();
    showStatus(lines);
}

std::vector<std::string> NetworkScreen::statusLines()
{
    return gShown.status;
}

const std::string& NetworkScreen::typedAddress()
{
    return gShown.address;
}

NetworkScreen::Row NetworkScreen::chosenRow()
{
    return gShown.row;
}

// While a network play exists only Escape acts: it cancels that play, while without one it leaves
// the screen.
void NetworkScreen::keyPressed(int key, char ch)
{
    const bool busy = app.mNetwork != nullptr;
    if (key == KeyCodes::kEscape)
    {
        if (busy)
            cancel();
        else
            goBack();
        return;
    }
    if (busy)
        return;
    // Moving past the first or last row is refused by choose's range check, so the bar stays put.
    if (key == KeyCodes::kUp)
        choose(gShown.row - 1);
    else if (key == KeyCodes::kDown)
        choose(gShown.row + 1);
    else if (key == KeyCodes::kReturn)
    {
        // The Back row has no action of its own, so Return there leaves the screen.
        if (gShown.row == kHostRow)
            host(gShown.port);
        else if (gShown.row == kJoinRow)
            join();
        else
            goBack();
    }
    else if (key == KeyCodes::kBackspace && gShown.row == kJoinRow && !gShown.address.empty())
    {
        // Backspace edits the address only with the bar on the join row.
        gShown.address.pop_back();
        showLines();
    }
    else if (isAddressCharacter(ch) && gShown.address.size() < kMostAddressLength)
    {
        // Typing goes to the address, wherever the bar was.
        gShown.row = kJoinRow;
        gShown.address += ch;
        showLines();
    }
}

void NetworkScreen::pointerPressed(float x, float y)
{
    // Clicks are ignored while a play is running, and without the overlay there are no elements to
    // hit.
    if (app.mNetwork || !gShown.overlay)
        return;
    for (int row = 0; row < kRowCount; ++row)
        if (element("Flickpit/Rete/Nome" + std::to_string(row))->contains(x, y) ||
            element("Flickpit/Rete/Valore" + std::to_string(row))->contains(x, y))
        {
            choose(row);
            // The click then acts exactly as Return on that row.
            keyPressed(KeyCodes::kReturn, 0);
            return;
        }
}

void NetworkScreen::choose(int row)
{
    // Choosing the row already chosen does nothing, so no click sound plays.
    if (row < 0 || row >= kRowCount || row == gShown.row)
        return;
    gShown.row = Row(row);
    if (app.mSound)
        app.mSound->playClick();
    showLines();
}

void NetworkScreen::host(std::uint16_t port)
{
    // The port is kept both for the Host row and for the port-in-use message if hosting fails.
    gShown.port = port;
    std::unique_ptr<NetworkPlay> play = NetworkPlay::host(port);
    play->setGoalsToWin(app.mOptions.goalsToWin());
    app.mNetwork = play.release();
    // Clearing the followed play forces follow to redraw, even if the new play's address and state
    // equal the last ones seen.
    gShown.followed = nullptr;
    follow();
}

void NetworkScreen::join()
{
    // An empty or malformed address shows its message and starts no play.
    PeerAddress::Problem problem;
    const PeerAddress to = PeerAddress::parse(gShown.address, problem);
    if (problem == PeerAddress::Problem::kEmpty)
    {
        showStatus(NetworkTexts::emptyAddress(language()));
        return;
    }
    if (problem == PeerAddress::Problem::kMalformed)
    {
        showStatus(NetworkTexts::malformedAddress(gShown.address, language()));
        return;
    }
    // The file is read, changed and written back, so other kept choices stay; the address is kept
    // only once it has parsed.
    KeptChoices kept = KeptChoices::read(KeptChoices::kFileName);
    kept.set(kAddressKey, gShown.address);
    kept.write(KeptChoices::kFileName);
    app.mNetwork = NetworkPlay::join(to).release();
    gShown.followed = nullptr;
    follow();
}

void NetworkScreen::cancel()
{
    // Ends and removes the play, so the next Escape leaves the screen.
    NetworkMatch::endNetworkPlay();
    showStatus(NetworkTexts::idle(language()));
}

void NetworkScreen::goBack()
{
    gShown.open = false;
    if (gShown.overlay)
        gShown.overlay->hide();
    StartScreens::backToPlayers();
}

void NetworkScreen::follow()
{
    NetworkPlay* play = app.mNetwork;
    // Nothing is followed once the screen is closed or no play exists.
    if (!gShown.open || !play)
        return;
    if (play == gShown.followed && play->state() == gShown.shownState)
        return;
    gShown.followed = play;
    gShown.shownState = play->state();
    switch (play->state())
    {
    case NetworkPlay::State::kWaiting:
        showStatus(NetworkTexts::waiting(Connection::localAddresses(), play->port(), language()));
        break;
    case NetworkPlay::State::kConnecting:
    case NetworkPlay::State::kAgreeing:
        // The host keeps showing its waiting text while connecting and agreeing; only the joining
        // side tells where it connects.
        if (play->role() == NetworkPlay::Role::kJoin)
            showStatus(NetworkTexts::connecting(gShown.address, language()));
        break;
    case NetworkPlay::State::kPlaying:
        // The screen closes before NetworkMatch::start, so the match begins with it hidden.
        gShown.open = false;
        if (gShown.overlay)
            gShown.overlay->hide();
        NetworkMatch::start();
        break;
    case NetworkPlay::State::kEnded:
    {
        // The reason must be read before endNetworkPlay deletes the play and clears app.mNetwork.
        const std::vector<std::string> why =
            NetworkTexts::ended(*play, gShown.address, gShown.port, language());
        NetworkMatch::endNetworkPlay();
        showStatus(why);
        break;
    }
    }
}

void NetworkScreen::showStatus(const std::vector<std::string>& lines)
{
    gShown.status = lines;
    showLines();
}

void NetworkScreen::showLines()
{
    if (!gShown.overlay)
        return;
    const std::string& lang = language();
    element("Flickpit/Rete/Titolo")->setCaption(NetworkTexts::of(NetworkTexts::kTitle, lang));
    const NetworkTexts::Text names[] = {NetworkTexts::kHost, NetworkTexts::kJoin,
                                        NetworkTexts::kBack};
    // The cursor shows only while the address can be typed: join row chosen and no play running.
    const std::string cursor = gShown.row == kJoinRow && !app.mNetwork ? "_" : "";
    // Both arrays follow the Row order; Back has no value.
    const std::string values[] = {NetworkTexts::of(NetworkTexts::kPort, lang) +
                                      std::to_string(gShown.port),
                                  gShown.address + cursor, ""};
    for (int row = 0; row < kRowCount; ++row)
    {
        element("Flickpit/Rete/Nome" + std::to_string(row))
            ->setCaption(NetworkTexts::of(names[row], lang));
        element("Flickpit/Rete/Valore" + std::to_string(row))->setCaption(values[row]);
        Ogre::OverlayElement* bar = element("Flickpit/Rete/Barra" + std::to_string(row));
        if (row == gShown.row)
            bar->show();
        else
            bar->hide();
    }
    // Unused status lines are blanked so that a shorter message leaves nothing of a longer one
    // behind.
    for (int i = 0; i < kStatusLines; ++i)
        element("Flickpit/Rete/Stato" + std::to_string(i))
            ->setCaption(i < int(gShown.status.size()) ? gShown.status[std::size_t(i)] : "");
    element("Flickpit/Rete/Tasti")->setCaption(NetworkTexts::of(NetworkTexts::kKeys, lang));
}
