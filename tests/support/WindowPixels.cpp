/*
 * Reads the game window's current pixels into an RGB buffer, and counts how many pixels differ
 * noticeably between two such reads.
 */
#include "tests/support/WindowPixels.h"

#include "app/Application.h"

#include <Ogre.h>

#include <cstdlib>

namespace
{
// Channels' differences summed over this are a different colour.
constexpr int kLittle = 24;
} // namespace

WindowPixels WindowPixels::now()
{
    Ogre::RenderWindow* window = app.mWindow;
    WindowPixels pixels;
    pixels.width = window->getWidth();
    pixels.height = window->getHeight();
    pixels.rgb.resize(std::size_t(pixels.width) * pixels.height * 3);
    Ogre::PixelBox box(pixels.width, pixels.height, 1, Ogre::PF_BYTE_RGB, pixels.rgb.data());
    window->copyContentsToMemory(box, box);
    return pixels;
}

int WindowPixels::apartFrom(const WindowPixels& other) const
{
    const std::vector<unsigned char>& a = rgb;
    const std::vector<unsigned char>& b = other.rgb;
    int apart = 0;
    for (std::size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
    {
        const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) +
                      std::abs(a[i + 2] - b[i + 2]);
        // A pixel counts when its three channel differences sum past kLittle: 10 in each channel
        // makes 30 and counts, while 8 in each makes 24 and does not. Only as many pixels as the
        // shorter buffer holds are compared.
        apart += d > kLittle;
    }
    return apart;
}
