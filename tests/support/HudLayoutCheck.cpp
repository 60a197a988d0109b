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
    {"Flickpit/ArbitroBox", {"Flickpit/ArbitroFoto", "Flickpit/Descrizione"}},
    {"Flickpit/Tabellone", {"Flickpit/P1", "Flickpit/P2"}},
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

namespace
{
// A box with its parts inside the window.
void expectBoxFits(const std::string& stage, const char* box, const std::vector<std::string>& parts)
{
    std::vector<OverlayRect> rects;
    for (const std::string& part : parts)
        rects.push_back(OverlayRect::of(part));
    const OverlayRect outside = OverlayRect::of(box);
    EXPECT_TRUE(OverlayRect::viewport().contains(outside))
        << stage << ": " << outside << " is not inside the window";
    expectInsideAndApart(stage, outside, rects);
}

std::vector<std::string> numbered(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}
} // namespace

void HudLayoutCheck::expectMenuFits(const std::string& stage)
{
    std::vector<std::string> parts = numbered("Flickpit/Pausa/Voce", 2);
    for (const char* name : {"Flickpit/Pausa/Titolo", "Flickpit/Pausa/Tasti", "Flickpit/Pausa/Foto"})
        parts.push_back(name);
    expectBoxFits(stage, "Flickpit/Pausa/Box", parts);
}

void HudLayoutCheck::expectOptionsFit(const std::string& stage)
{
    // The names, and the values of every line but the last ("Back").
    std::vector<std::string> parts = numbered("Flickpit/Opzioni/Nome", 7);
    for (const std::string& value : numbered("Flickpit/Opzioni/Valore", 6))
        parts.push_back(value);
    parts.push_back("Flickpit/Opzioni/Titolo");
    parts.push_back("Flickpit/Opzioni/Tasti");
    expectBoxFits(stage, "Flickpit/Opzioni/Box", parts);
}

void HudLayoutCheck::expectKeyLineFits(const std::string& stage)
{
    expectBoxFits(stage, "Flickpit/Tasti/Box", {"Flickpit/Tasti/Testo"});
}
