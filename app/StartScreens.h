#pragma once

#include <string>

// The three screens before the match. On the language screen the cursor
// keys choose Italian or English (with a click when the choice changes) and
// Return confirms it: the anthem of that language plays and the players
// screen of that language appears (see PlayersScreen), where Return
// confirms who plays; then the instructions screen, which tells the match
// about to start. Return there builds the match scene and starts play. A
// click on a tile lights it, a click on the lit tile confirms it, and a
// click on the instructions starts play. From the ceremony or the menu of
// Escape the match is cleared away and the players screen comes back. The
// language and who plays are kept in the player's folder (KeptChoices),
// and the choices made last are lit the next time the game starts.
class StartScreens
{
public:
    // The language screen, the language chosen last lit (Italian at first).
    static void showLanguages();

    // One key pressed while a start screen is shown: O opens the options
    // on every one of them.
    static void keyPressed(int key);
    // A press of the pointer (fractions of the window): on the key line it
    // opens the options; on a tile it acts as the keys do.
    static void pointerPressed(float x, float y);

    // The instructions screen's line of the match about to start: who
    // plays and the goals to win (again after the options).
    static void describeMatch();

    // Leaves the match (from the ceremony or the menu): over the network
    // the other computer is told; the match is cleared away and the
    // players screen shows again with the choices of that match lit.
    static void backFromMatch();

    // Over the network: the players screen waits, hidden, and the match
    // begins; once it is over the players screen shows again.
    static void startNetworkMatch();
    static void showPlayersAgain();
    // Back from the network screen to the players screen it stood over.
    static void backToPlayers();

private:
    static void openOptions();
    // The key line of the options in the lit language (on the players
    // screen as its lit choice asks).
    static void showKeyLine();
    static void chooseEnglish();
    static void chooseItalian();
    static void confirmLanguage();
    // A press on a language's tile ("" for none).
    static void pressLanguage(const std::string& language);
    static void confirmPlayers();
    static void startMatch();
};
