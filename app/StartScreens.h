#pragma once

// The two screens before the match. On the language screen the cursor
// keys choose Italian or English (with a click when the choice changes) and
// Return confirms it: the instructions screen of that language appears and
// its anthem plays. Return on the instructions screen builds the match
// scene and starts play. There is no way back.
class StartScreens
{
public:
    // One key pressed while a start screen is shown.
    static void keyPressed(int key);

private:
    static void chooseEnglish();
    static void chooseItalian();
    static void confirmLanguage();
    static void startMatch();
};
