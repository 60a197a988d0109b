#include "tests/support/HudLayoutCheck.h"

#include "tests/support/OverlayRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A box of the display and what is drawn in it.
struct Box
{
    const char* box;
    std::vector<const char*> parts;
};

const Box kHudBoxes[] = {
    {"Flickpit/Main",
     {"Flickpit/AnotherPanel", "Flickpit/Nome", "Flickpit/Squadra", "Flickpit/Ruolo"}},
    {"Flickpit/ArbitroBox", {"Flickpit/ArbitroFoto", "Flickpit/Descrizione", "Flickpit/Motivo"}},
    {"Flickpit/Tabellone", {"Flickpit/P1", "Flickpit/P2"}},
    {"Flickpit/TurnoBox", {"Flickpit/TurnoMaglia", "Flickpit/TurnoSquadra", "Flickpit/TurnoTiri"}},
};

std::vector<OverlayRect> rectsOf(const std::vector<const char*>& names)
{
    std::vector<OverlayRect> rects;
    for (const char* name : names)
        rects.push_back(OverlayRect::of(name));
    return rects;
}

void expectInsideAndApart(const std::string& stage, const OverlayRect& outside,
                          const std::vector<OverlayRect>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        EXPECT_TRUE(outside.contains(rects[i])) << stage << ": " << rects[i] << " is not inside "
                                                << outside;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].overlaps(rects[j]))
                << stage << ": " << rects[i] << " overlaps " << rects[j];
    }
}
} // namespace

void HudLayoutCheck::expectHudFits(const std::string& stage)
{
    std::vector<const char*> boxes;
    for (const Box& b : kHudBoxes)
    {
        boxes.push_back(b.box);
        expectInsideAndApart(stage, OverlayRect::of(b.box), rectsOf(b.parts));
    }
    expectInsideAndApart(stage, OverlayRect::viewport(), rectsOf(boxes));
}

void HudLayoutCheck::expectCeremonyFits(const std::string& stage, const std::string& banner)
{
    const std::string strip = banner + "/Striscione";
    expectInsideAndApart(stage, OverlayRect::viewport(),
                         rectsOf({strip.c_str(), "Flickpit/Coppa/Trofeo"}));
}
