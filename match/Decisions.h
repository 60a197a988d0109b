#pragma once

#include "match/Decision.h"

#include <functional>
#include <string>

// Where every decision of the match is taken: the player's mouse and
// keyboard come here through their listeners, and so do the decisions of
// the other computer. A decision is taken only in the phase that waits for
// it; once it took effect, whoever listens is told which side took it.
class Decisions
{
public:
    // Whether the match, as it stands, waits for this kind of decision.
    static bool fitsNow(const Decision& decision);
    // Takes the decision as the side's player would; false (and nothing
    // changes) when it does not fit now or the match refuses it (a figure
    // not of the attacking side, a goalkeeper put down on another body).
    static bool take(const Decision& decision);

    // Called by the match once a decision took effect, with the side that
    // took it.
    static void taken(const Decision& decision, const std::string& side);
    // Told of every decision taken; empty when nobody listens.
    static std::function<void(const Decision&, const std::string&)> onTaken;

    // The body's place among the match's bodies, or -1.
    static int indexOf(const class MovingBody* body);
};
