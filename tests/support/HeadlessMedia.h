#pragma once

// The game's media on the headless engine root (HeadlessOgre), as the game
// itself has them: every location of the [General] section of
// run/resources.cfg in the group of that name, with the overlay system, the
// fireworks' particle renderer and the picture decoder that their scripts
// and textures need. Textures go to a texture manager that never draws.
// Loaded once per program, at the first call.
class HeadlessMedia
{
public:
    static constexpr const char* kGroup = "General";

    static void load();
};
