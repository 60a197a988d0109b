/*
 * Holds the texts of play over the network and builds its status messages, with "ENG" giving
 * English and any other code Italian. Fixed words, such as the title, row names and rematch key
 * lines, are rows of a table read by the Text value. Messages that name an address, a port or a
 * version are assembled here as lists of lines, one per status line of the network screen. ended
 * turns the way a network play ended into its explanation, using the address or port only for the
 * endings that concern them. Each builder takes the language on every call and keeps no state.
 */
#include "app/NetworkTexts.h"

namespace
{
// One row of the table: the same text in both languages.
struct Texts
{
    const char* italian;
    const char* english;
};

// In the order of NetworkTexts::Text.
const Texts kTexts[] = {
    {"GIOCA IN RETE", "PLAY OVER THE NETWORK"},
    {"Ospita una partita", "Host a match"},
    {"Unisciti a", "Join at"},
    {"Indietro", "Back"},
    {"Su/Giu' scelgono, scrivi l'indirizzo, INVIO conferma, ESC indietro",
     "Up/Down choose, type the address, RETURN confirms, ESC back"},
    {"porta ", "port "},
    {"In attesa che l'altro giocatore accetti la rivincita",
     "Waiting for the other player to accept the rematch"},
    {"L'altro giocatore vuole la rivincita: INVIO accetta",
     "The other player wants a rematch: RETURN accepts"},
};
// Checks only that the row count equals kCount, not that the rows follow the enum's order.
static_assert(sizeof kTexts / sizeof kTexts[0] == NetworkTexts::kCount);

bool english(const std::string& language)
{
    return language == "ENG";
}

// Unlike the table rows, the literals for a line are passed in place, Italian first.
const char* pick(const std::string& language, const char* italian, const char* inEnglish)
{
    return english(language) ? inEnglish : italian;
}

// Shown as the sample address in both address messages.
const char* const kExample = "192.168.1.20:24680";
} // namespace

std::string NetworkTexts::of(Text text, const std::string& language)
{
    const Texts& t = kTexts[text];
    // The row is found by the enum's value alone.
    return english(language) ? t.english : t.italian;
}

std::vector<std::string> NetworkTexts::idle(const std::string& language)
{
    // Three lines: what hosting does, what joining needs, and which side the host plays.
    return {pick(language, "Ospita: l'amico si unisce al tuo indirizzo.",
                 "Host: your friend joins at your address."),
            pick(language, "Unisciti: scrivi l'indirizzo di chi ospita, host:porta.",
                 "Join: type the host's address as host:port."),
            pick(language, "Chi ospita gioca OpenGL e batte il calcio d'inizio.",
                 "The host plays OpenGL and kicks off.")};
}

std::vector<std::string> NetworkTexts::waiting(const std::vector<std::string>& addresses, int port,
                                               const std::string& language)
{
    std::vector<std::string> lines = {
        pick(language, "In attesa dell'amico. Dagli questo indirizzo:",
             "Waiting for your friend. Give them this address:")};
    // At most two addresses are listed, each with the port: addresses {"a", "b", "c"} with port
    // 24680 give the header, "    a:24680", "    b:24680" and "ESC cancels", four lines.
    for (std::size_t i = 0; i < addresses.size() && i < 2; ++i)
        lines.push_back("    " + addresses[i] + ":" + std::to_string(port));
    lines.push_back(pick(language, "ESC annulla", "ESC cancels"));
    return lines;
}

std::vector<std::string> NetworkTexts::connecting(const std::string& address,
                                                  const std::string& language)
{
    // A joining player sees the address as typed, followed by " ...".
    return {std::string(pick(language, "Collegamento a ", "Connecting to ")) + address + " ...",
            pick(language, "ESC annulla", "ESC cancels")};
}

std::vector<std::string> NetworkTexts::emptyAddress(const std::string& language)
{
    // The std::string wrap is needed on the second line, because adding two const char* pointers
    // does not compile.
    return {pick(language, "Scrivi prima l'indirizzo di chi ospita, host:porta,",
                 "Type the host's address first, as host:port,"),
            std::string(pick(language, "per esempio ", "for example ")) + kExample};
}

std::vector<std::string> NetworkTexts::malformedAddress(const std::string& typed,
                                                        const std::string& language)
{
    // The typed text is quoted, so stray spaces or an empty part stay visible.
    return {"\"" + typed + "\"" + pick(language, " non e' un indirizzo:", " is not an address:"),
            std::string(pick(language, "scrivi host:porta, per esempio ",
                             "type host:port, for example ")) +
                kExample};
}

std::string NetworkTexts::yourSide(const std::string& side, const std::string& language)
{
    // The side name is joined as given.
    return pick(language, "Partita in rete: tu giochi ", "Over the network: you play ") + side;
}

std::vector<std::string> NetworkTexts::ended(const NetworkPlay& play, const std::string& address,
                                             int port, const std::string& language)
{
    // Only kNoAnswer and kUnknownHost use address, and only kPortInUse uses port.
    switch (play.ending())
    {
    case NetworkPlay::Ending::kLeft:
        return {pick(language, "Annullato.", "Cancelled.")};
    case NetworkPlay::Ending::kPeerLeft:
        return {pick(language, "L'altro giocatore ha lasciato la partita.",
                     "The other player left the match.")};
    case NetworkPlay::Ending::kPeerLost:
        return {pick(language, "Il collegamento con l'altro computer si e' perso.",
                     "The connection to the other computer was lost.")};
    case NetworkPlay::Ending::kNoAnswer:
        return {std::string(pick(language, "Nessuna risposta da ", "No answer from ")) + address +
                    ":",
                pick(language, "c'e' una partita ospitata li', con la porta aperta?",
                     "is a match hosted there, with the port open?")};
    case NetworkPlay::Ending::kRefusedVersion:
        // Shows the other computer's version next to this one's, so the player sees which side
        // differs.
        return {std::string(pick(language, "L'altro computer ha la versione ",
                                 "The other computer runs version ")) +
                    play.peerVersion() + pick(language, ", questo la ", ", this one ") +
                    NetworkPlay::gameVersion() + ":",
                pick(language, "serve la stessa versione su entrambi.",
                     "both need the same version.")};
    case NetworkPlay::Ending::kRefusedBusy:
        return {pick(language, "Quella partita ha gia' due giocatori.",
                     "That match already has two players.")};
    case NetworkPlay::Ending::kUnknownHost:
        return {std::string(pick(language, "Nessun computer si chiama ",
                                 "No computer is called ")) +
                "\"" + address + "\"."};
    case NetworkPlay::Ending::kPortInUse:
        return {std::string(pick(language, "La porta ", "Port ")) + std::to_string(port) +
                    pick(language, " non si puo' usare su questo computer:",
                         " cannot be used on this computer:"),
                pick(language, "la tiene un altro programma. Prova --host con un'altra porta.",
                     "another program holds it. Try --host with another port.")};
    // kNone, like any ending not handled above, gives an empty list, which clears every status
    // line where it is shown.
    case NetworkPlay::Ending::kNone:
        break;
    }
    return {};
}
