#pragma once

class MovingBody;

// The current selection: the chosen body and whether it belongs to the
// away side (its scene node's name begins with 'f').
class SelectedFigure
{
public:
    SelectedFigure();

    // nullptr clears the selection.
    void select(MovingBody* body);
    MovingBody* getBody();
    bool isAway();

    MovingBody* mBody;
    bool mAway;
};
