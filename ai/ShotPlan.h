#pragma once

// One move the computer may make: a body of its side (its place among the
// match's bodies: the figures in roster order, then the ball), the heading
// the player camera faces when the flick goes (degrees, as the arrow
// points: 0 along the pitch's +z, 90 along +x) and the power, 1 to 100.
struct ShotPlan
{
    int body = -1;
    float heading = 0.0f;
    int power = 0;

    bool isValid() const { return body >= 0; }
};
