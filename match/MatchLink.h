#pragma once

struct Match;

// How an object of a match reaches the match it belongs to. Copying an
// object's state from another match's (a copy of the match, a snapshot)
// keeps the match it belongs to: assignment leaves the link alone.
class MatchLink
{
public:
    explicit MatchLink(Match& match) : mMatch(&match) {}
    MatchLink(const MatchLink&) = default;
    MatchLink& operator=(const MatchLink&) { return *this; }

    Match& operator*() const { return *mMatch; }
    Match* operator->() const { return mMatch; }

private:
    Match* mMatch;
};
