#pragma once

#include "match/Seats.h"

#include <string>

// The referee's texts in both languages. Every text is built from fixed
// pieces and team names; the language code "ENG" gives English, any other
// code Italian.
class RuleMessages
{
public:
    std::string kickOffText(const std::string& team, const std::string& language);
    std::string foulText(const std::string& team, const std::string& language);
    std::string foulContactText(const std::string& team, const std::string& language);
    std::string outsideText(const std::string& team, const std::string& language);
    std::string goalKickText(const std::string& team, const std::string& language);
    // The same restart from the corner flag: the goal kick's text with the
    // corner's name.
    std::string cornerText(const std::string& team, const std::string& language);
    std::string turnSwitchText(const std::string& team, const std::string& language);
    std::string defenceQuestionText(const std::string& attacking, const std::string& defending,
                                    const std::string& language);
    std::string attackTurnText(const std::string& team, const std::string& language);
    std::string keeperQuestionText(const std::string& language);
    std::string keeperIllegalText(const std::string& language);
    // While the goalkeeper is placed: why a click is refused (it touches
    // another body), and what to do.
    std::string keeperTouchingText(const std::string& language);
    std::string keeperPlacementText(const std::string& language);
    std::string chooseDefenderText(const std::string& team, const std::string& language);

    // Why the referee decided as he did: one line under the decision.
    enum class Reason
    {
        None,
        NoTouch,        // no figure touched the ball
        OpponentsLast,  // the named side, now attacking, touched it last
        ThirdShot,      // the named side has had its three shots in a row
        OutOff,         // the ball went out off a player of the named side
        FoulBy,         // the named side struck an opponent before the ball
        DefenceFoulBy,  // the named side's defensive move touched a player
        GoalConceded,   // the named side conceded the goal and kicks off
        GoalKickOff     // after the goal the named side kicks off
    };
    std::string reasonText(Reason reason, const std::string& team, const std::string& language);

    // The line under the goal cry: the side the goal counts for and, when
    // the side that conceded touched the ball last, its own goal
    // (ownGoalBy "" for a goal of the scorers' own).
    std::string goalReasonText(const std::string& scorers, const std::string& ownGoalBy,
                               const std::string& language);

    // Who plays a side, against the computer or over the network: its name
    // on the score board, its turn beside the score, and the line under a
    // question that a side played elsewhere answers ("" for the player here).
    std::string seatNameText(Seats::Who who, const std::string& language);
    std::string turnOfText(Seats::Who who, const std::string& language);
    std::string decidingText(Seats::Who who, const std::string& language);

    // The turn beside the score: whose it is, and how many shots it has
    // left (or that it is a defensive move).
    std::string turnLabelText(const std::string& team, const std::string& language);
    std::string shotsLeftText(int shots, const std::string& language);
    std::string defensiveMoveLabelText(const std::string& language);

    // The goal cry of the referee box, the same in both languages.
    static const std::string kGoalText;
};
