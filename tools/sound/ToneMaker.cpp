// flickpit_tone_maker: the two effects that are easier to build sample by
// sample than with sox: the referee's pea whistle and the menu click.
//
//   flickpit_tone_maker whistle <out.wav>
//   flickpit_tone_maker click <out.wav>
//
// Output is 16-bit mono PCM at 44100 Hz.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

void putLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, Rate, 4);
    putLe(out, Rate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double s : samples)
    {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        putLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

// Two-pole resonator: white noise in, a band around centre out.
class Resonator
{
public:
    Resonator(double centre, double bandwidth)
    {
        const double r = std::exp(-Pi * bandwidth / Rate);
        mA1 = 2 * r * std::cos(2 * Pi * centre / Rate);
        mA2 = -r * r;
        mGain = 1 - r;
    }
    double operator()(double in)
    {
        const double y = mGain * in + mA1 * mY1 + mA2 * mY2;
        mY2 = mY1;
        mY1 = y;
        return y;
    }

private:
    double mA1, mA2, mGain, mY1 = 0, mY2 = 0;
};

void normalise(std::vector<double>& s, double peak)
{
    double most = 0;
    for (double v : s)
        most = std::max(most, std::abs(v));
    if (most > 0)
        for (double& v : s)
            v *= peak / most;
}

// A pea whistle: the ball inside the chamber chops the air stream some thirty
// times a second, which shakes both the pitch and the loudness of the tone.
std::vector<double> whistle()
{
    const double seconds = 1.0;
    const int n = static_cast<int>(seconds * Rate);
    std::vector<double> out(static_cast<std::size_t>(n));
    std::mt19937 rng(1847);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> wobble(-1.0, 1.0);
    Resonator breath(3000, 900);

    double phase = 0, trillPhase = 0, trillRate = 31;
    for (int i = 0; i < n; ++i)
    {
        const double t = static_cast<double>(i) / Rate;
        // The pea does not spin evenly: let its rate wander a little.
        if (i % 512 == 0)
            trillRate = std::clamp(trillRate + 1.5 * wobble(rng), 26.0, 36.0);
        trillPhase += 2 * Pi * trillRate / Rate;
        const double trill = std::sin(trillPhase);

        // Blown in with a small upward scoop, then steady.
        const double scoop = 1 - 0.06 * std::exp(-t / 0.03);
        const double freq = 2950 * scoop + 230 * trill;
        phase += 2 * Pi * freq / Rate;
        const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase + 0.5);

        const double attack = std::min(1.0, t / 0.025);
        const double release = std::min(1.0, (seconds - t) / 0.08);
        const double blow = attack * release * (0.92 + 0.08 * std::sin(2 * Pi * 2.3 * t));
        const double chop = 0.6 + 0.4 * (0.5 + 0.5 * trill);
        out[static_cast<std::size_t>(i)] = blow * (chop * tone + 0.9 * breath(noise(rng)));
    }
    normalise(out, 0.85);
    return out;
}

// A short woody tick: two damped partials over a very short noise burst.
std::vector<double> click()
{
    const double seconds = 0.045;
    const int n = static_cast<int>(seconds * Rate);
    std::vector<double> out(static_cast<std::size_t>(n));
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    Resonator body(2400, 600);
    for (int i = 0; i < n; ++i)
    {
        const double t = static_cast<double>(i) / Rate;
        const double ring = std::exp(-t / 0.007);
        const double partials =
            std::sin(2 * Pi * 1750 * t) + 0.5 * std::sin(2 * Pi * 3900 * t + 1.0);
        const double burst = t < 0.003 ? body(noise(rng)) * 6 : body(0.0) * 6;
        // The last few milliseconds fade to true silence.
        const double tail = std::min(1.0, (seconds - t) / 0.005);
        out[static_cast<std::size_t>(i)] = tail * (ring * partials + burst);
    }
    normalise(out, 0.7);
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " whistle|click <out.wav>\n";
        return 2;
    }
    const std::string what = argv[1];
    std::vector<double> samples;
    if (what == "whistle")
        samples = whistle();
    else if (what == "click")
        samples = click();
    else
    {
        std::cerr << "unknown sound \"" << what << "\"\n";
        return 2;
    }
    if (!writeWav(argv[2], samples))
    {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
