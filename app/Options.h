#pragma once

#include <string>

// What the player sets on the options screen, kept in the player's folder
// ("options.cfg", key=value lines) and applied at once. Fullscreen is the
// window's own and is kept with the engine's settings instead.
class Options
{
public:
    static constexpr const char* kFileName = "options.cfg";

    // How far one window width of mouse motion turns the aimed figure.
    static constexpr float kAimSpeeds[] = {40.0f, 90.0f, 180.0f};
    static constexpr int kAimSpeedCount = 3;
    // The goals that win a match.
    static constexpr int kMatchLengths[] = {1, 2, 3, 5};
    static constexpr int kMatchLengthCount = 4;
    // Volumes go in steps of a tenth.
    static constexpr int kMaxVolume = 10;
    // What the shot guide shows while a figure is aimed: where the flick
    // takes the figure and the ball all the way, the first stretch of it,
    // or nothing. Guide is the first start's.
    enum class ShotGuide { kFull, kGuide, kOff };
    static constexpr int kShotGuideCount = 3;

    // The first start: today's aim (40 degrees a width, the mouse to the
    // right turning the figure to its left), full volumes, first to three,
    // the shot guide at Guide.
    int aimSpeed = 0;            // index into kAimSpeeds
    bool aimFollowsMouse = false; // the mouse to the right turns the figure right
    int musicVolume = kMaxVolume;
    int effectsVolume = kMaxVolume;
    int matchLength = 2;         // index into kMatchLengths
    ShotGuide shotGuide = ShotGuide::kGuide; // read by the aim while a figure is aimed

    // The options the file holds; what is missing or damaged keeps its
    // first-start value. Never throws.
    static Options load(const std::string& path);
    // False, told on stderr, when the file cannot be written.
    bool save(const std::string& path) const;

    // The signed turn in degrees of one window width of mouse motion to
    // the right, as the aimed figure's yaw takes it.
    float turnPerWidth() const;
    int goalsToWin() const { return kMatchLengths[matchLength]; }
    float musicGain() const { return float(musicVolume) / kMaxVolume; }
    float effectsGain() const { return float(effectsVolume) / kMaxVolume; }

    bool operator==(const Options& o) const;
};
