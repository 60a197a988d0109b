#pragma once

#include <string>
#include <vector>

// The aim's view kept clear: while a figure is aimed from the player
// camera, every other figure and goal that stands in the way (between the
// camera and the aimed figure or its power bar, or close before the
// camera, as the net is when a goalkeeper aims from inside its goal) is
// drawn see-through, as the aimed figure is. Only the look changes: no
// body moves and nothing of the match depends on it.
class ClearView
{
public:
    // Veils what is in the way now and unveils what no longer is (all of
    // it once the aim is over).
    static void follow();

    // A figure is aimed and seen from the player camera.
    static bool isAiming();

    // The entities seen through now because they were in the way.
    static const std::vector<std::string>& veiled();
};
