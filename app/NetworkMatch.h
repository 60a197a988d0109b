#pragma once

// A match with the other computer, from the agreement to its end: it
// begins with the kick-off on both computers, the other side seated for
// the other computer; a rematch begins once both players asked for it;
// when the other computer leaves or goes silent the match is cleared and
// the network screen says why, over the players screen. Quitting the game
// tells the other computer.
class NetworkMatch
{
public:
    // Every frame, and while a still screen rests: takes what came and
    // follows it. True when something came.
    static bool service();
    // Both computers agreed: the kick-off.
    static void start();
    // This player wants a new match at 0 : 0 (Return at the ceremony, the
    // menu's rematch); it begins once the other player wants it too.
    static void askForRematch();
    // The network play ends here (cancelled, over, the game quits): the
    // other computer is told, the other side is no longer seated.
    static void endNetworkPlay();

private:
    static void followMatch();
    static void backToStartScreens();
    static void showRematchKeyLine();
    static void showSideNotice();
    static void hideSideNotice();
};
