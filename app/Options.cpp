/*
 * Reads and writes Options as KeptChoices keys: words for the aim speed, aim direction and shot
 * guide, digits for the volumes and the goal count. load starts from the defaults and replaces a
 * field only when the stored text matches a known word or an in-range number. save reads the file
 * again first, so keys it does not own stay as they are.
 */
#include "app/Options.h"

#include "app/KeptChoices.h"

#include <string>

namespace
{
const char* const kAimSpeedKey = "aim_speed";
const char* const kAimDirectionKey = "aim_direction";
const char* const kMusicKey = "music_volume";
const char* const kEffectsKey = "effects_volume";
const char* const kGoalsKey = "goals_to_win";
const char* const kShotGuideKey = "shot_guide";

const char* const kAimSpeedNames[] = {"normal", "fast", "very_fast"};
// In the order of Options::ShotGuide.
const char* const kShotGuideNames[] = {"full", "guide", "off"};
static_assert(sizeof(kShotGuideNames) / sizeof(kShotGuideNames[0]) == Options::kShotGuideCount,
              "a name for every level of the shot guide");
const char* const kFollowsMouse = "follows_mouse";
const char* const kAgainstMouse = "against_mouse";

// A whole number from 0 to max written as digits, else -1.
int smallNumber(const std::string& text, int max)
{
    // The length check comes before the loop, so n stays below 100; two digits are enough for the
    // maxima of 10 and 99 used here.
    if (text.empty() || text.size() > 2)
        return -1;
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    // For example "12" with max 10 gives -1, and the caller keeps the default.
    return n <= max ? n : -1;
}
} // namespace

// Namespace-scope definitions of the constexpr arrays, needed before C++17 when they are indexed
// at run time.
constexpr float Options::kAimSpeeds[];
constexpr int Options::kMatchLengths[];

Options Options::load(const std::string& path)
{
    const KeptChoices kept = KeptChoices::read(path);
    Options o;
    for (int i = 0; i < kAimSpeedCount; ++i)
        if (kept.value(kAimSpeedKey) == kAimSpeedNames[i])
            o.aimSpeed = i;
    // Any other text, including a missing key, reads as against the mouse.
    o.aimFollowsMouse = kept.value(kAimDirectionKey) == kFollowsMouse;
    const int music = smallNumber(kept.value(kMusicKey), kMaxVolume);
    if (music >= 0)
        o.musicVolume = music;
    const int effects = smallNumber(kept.value(kEffectsKey), kMaxVolume);
    if (effects >= 0)
        o.effectsVolume = effects;
    // The file holds the goal count, not the index. "5" matches kMatchLengths[3], so matchLength
    // becomes 3; a count that is not listed, such as 4, keeps the default index 2.
    const int goals = smallNumber(kept.value(kGoalsKey), 99);
    for (int i = 0; i < kMatchLengthCount; ++i)
        if (goals == kMatchLengths[i])
            o.matchLength = i;
    for (int i = 0; i < kShotGuideCount; ++i)
        if (kept.value(kShotGuideKey) == kShotGuideNames[i])
            o.shotGuide = ShotGuide(i);
    return o;
}

bool Options::save(const std::string& path) const
{
    KeptChoices kept = KeptChoices::read(path);
    kept.set(kAimSpeedKey, kAimSpeedNames[aimSpeed]);
    kept.set(kAimDirectionKey, aimFollowsMouse ? kFollowsMouse : kAgainstMouse);
    kept.set(kMusicKey, std::to_string(musicVolume));
    kept.set(kEffectsKey, std::to_string(effectsVolume));
    // Written as the goal count, the form load matches against kMatchLengths.
    kept.set(kGoalsKey, std::to_string(goalsToWin()));
    kept.set(kShotGuideKey, kShotGuideNames[int(shotGuide)]);
    return kept.write(path);
}

float Options::turnPerWidth() const
{
    // A positive yaw turns the figure to its left.
    const float speed = kAimSpeeds[aimSpeed];
    // For example, fast (90) with aimFollowsMouse gives -90.
    return aimFollowsMouse ? -speed : speed;
}

bool Options::operator==(const Options& o) const
{
    return aimSpeed == o.aimSpeed && aimFollowsMouse == o.aimFollowsMouse &&
           musicVolume == o.musicVolume && effectsVolume == o.effectsVolume &&
           matchLength == o.matchLength && shotGuide == o.shotGuide;
}
