#pragma once

#include "match/Decision.h"

#include <string>

class MovingBody;
struct Match;

// Where every decision of a match is taken: the player's mouse and
// keyboard come here through their listeners, and so do the decisions of
// the computer and of the other computer. A decision is taken only in the
// phase that waits for it; once it took effect, the match's decision
// listener (Match::decisionTaken) is told which side took it.
class Decisions
{
public:
    // Whether the match, as it stands, waits for this kind of decision.
    static bool fitsNow(const Match& match, const Decision& decision);
    // Takes the decision as the side's player would; false (and nothing
    // changes) when it does not fit now or the match refuses it (a figure
    // not of the attacking side, a goalkeeper put down on another body).
    static bool take(Match& match, const Decision& decision);
    // Called by the match once a decision took effect, with the side that
    // took it.
    static void taken(const Match& match, const Decision& decision, const std::string& side);
    // The body's place among the match's bodies, or -1.
    static int indexOf(const Match& match, const MovingBody* body);
};
