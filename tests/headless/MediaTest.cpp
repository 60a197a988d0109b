// The game's media as the engine sees them, without a window: every mesh
// loads and sits where the match's line and body tests expect it, every
// script parses, every picture decodes, and every name the game asks for
// exists.

#include "tests/support/HeadlessMedia.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>
#include <OgreParticleSystemManager.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <cmath>
#include <fstream>
#include <set>

namespace
{

const char* const kGroup = HeadlessMedia::kGroup;

// The roster's card pictures.
const char* const kSkins[] = {
    "Flickpit/SkinPaoVen", "Flickpit/SkinDarLom", "Flickpit/SkinNicBel", "Flickpit/SkinTonDis",
    "Flickpit/SkinLeoPir", "Flickpit/SkinSerDel", "Flickpit/SkinEttCal", "Flickpit/SkinFauDir",
    "Flickpit/SkinNelGar", "Flickpit/SkinPinTre", "Flickpit/SkinCirDem", "Flickpit/SkinEnzPel",
    "Flickpit/SkinBruAsc", "Flickpit/SkinRocFit", "Flickpit/SkinGiaCas", "Flickpit/SkinLivZam",
    "Flickpit/SkinSanOre", "Flickpit/SkinFelMan", "Flickpit/SkinOreBon", "Flickpit/SkinSilCar",
    "Flickpit/SkinEliSan", "Flickpit/SkinTulFer"};

// The players screen's frames of its rows, lit tiles and veil.
const char* const kPlayersScreenPieces[] = {
    "Flickpit/Giocatori/Sfondo",       "Flickpit/Giocatori/Riga0",
    "Flickpit/Giocatori/Riga1",        "Flickpit/Giocatori/Riga2",
    "Flickpit/Giocatori/DueGiocatori", "Flickpit/Giocatori/ControComputer",
    "Flickpit/Giocatori/InRete",       "Flickpit/Giocatori/OpenGL",
    "Flickpit/Giocatori/DirectX",      "Flickpit/Giocatori/Facile",
    "Flickpit/Giocatori/Medio",        "Flickpit/Giocatori/Difficile",
    "Flickpit/Giocatori/Velo"};

const char* const kMeshes[] = {"cube.mesh",         "pallone.mesh",        "staccionata.mesh",
                               "porta.mesh",        "PortiereCasa.mesh",   "PortiereOspite.mesh",
                               "OminoCasa.mesh",    "OminoOspite.mesh",    "freccia.mesh",
                               "energia.mesh",      "forza.mesh"};

struct MeshVertex
{
    Ogre::Vector3 position;
    Ogre::ColourValue colour;
};

// Every vertex of every submesh, read back from the (system-memory) buffers.
std::vector<MeshVertex> verticesOf(const Ogre::MeshPtr& mesh)
{
    std::vector<MeshVertex> out;
    for (Ogre::SubMesh* sub : mesh->getSubMeshes())
    {
        Ogre::VertexData* data = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        const Ogre::VertexElement* pos =
            data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::VertexElement* col =
            data->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
        Ogre::HardwareVertexBufferSharedPtr buf =
            data->vertexBufferBinding->getBuffer(pos->getSource());
        Ogre::HardwareBufferLockGuard lock(buf, Ogre::HardwareBuffer::HBL_READ_ONLY);
        const unsigned char* base = static_cast<const unsigned char*>(lock.pData);
        for (size_t i = 0; i < data->vertexCount; ++i)
        {
            const unsigned char* v = base + (data->vertexStart + i) * buf->getVertexSize();
            const float* p;
            pos->baseVertexPointerToElement(const_cast<unsigned char*>(v), &p);
            MeshVertex mv{Ogre::Vector3(p[0], p[1], p[2]), Ogre::ColourValue::White};
            if (col && col->getSource() == pos->getSource())
            {
                Ogre::RGBA* c;
                col->baseVertexPointerToElement(const_cast<unsigned char*>(v), &c);
                if (col->getType() == Ogre::VET_COLOUR_ABGR)
                    mv.colour.setAsABGR(*c);
                else
                    mv.colour.setAsARGB(*c);
            }
            out.push_back(mv);
        }
    }
    return out;
}

// World = pitch scale * (node position + node scale * rotated mesh point).
struct Placement
{
    Ogre::Vector3 position; // pitch-local
    Ogre::Vector3 scale;    // in the pitch frame
    bool turned;            // yawed half a turn
    Ogre::Vector3 toPitch(const Ogre::Vector3& m) const
    {
        Ogre::Vector3 s = scale * m;
        if (turned)
            s = Ogre::Vector3(-s.x, s.y, -s.z);
        return position + s;
    }
    Ogre::Vector3 toWorld(const Ogre::Vector3& m) const
    {
        return toPitch(m) * Ogre::Vector3(300, 0.2f, 400);
    }
};

const Placement kFigureNode{{0, 0, 0}, {0.125f, 150, 0.1f}, false};

} // namespace

class MediaTest : public HeadlessOgreTest
{
protected:
    // The game's own resource list: the [General] section of run/resources.cfg.
    static void SetUpTestSuite() { HeadlessMedia::load(); }

    static Ogre::MeshPtr mesh(const std::string& name)
    {
        return Ogre::MeshManager::getSingleton().load(name, kGroup);
    }
    // The box of the vertices themselves (the engine pads a mesh's bounds
    // by a small factor on loading).
    static Ogre::AxisAlignedBox bounds(const std::string& name)
    {
        Ogre::AxisAlignedBox box;
        for (const MeshVertex& v : verticesOf(mesh(name)))
            box.merge(v.position);
        return box;
    }
    static Ogre::OverlayManager& overlays() { return Ogre::OverlayManager::getSingleton(); }

    // Texture names used by the materials of an overlay's elements.
    static std::set<std::string> texturesOf(Ogre::OverlayElement* e)
    {
        std::set<std::string> names;
        // Text areas are skipped: their material comes with the font, and a
        // font cannot be drawn without a render system.
        Ogre::MaterialPtr m;
        if (e->getTypeName() != "TextArea")
            m = Ogre::MaterialManager::getSingleton().getByName(e->getMaterialName(), kGroup);
        if (m)
            for (Ogre::Technique* t : m->getTechniques())
                for (Ogre::Pass* p : t->getPasses())
                    for (Ogre::TextureUnitState* u : p->getTextureUnitStates())
                        names.insert(u->getTextureName());
        if (e->isContainer())
            for (const auto& child : static_cast<Ogre::OverlayContainer*>(e)->getChildren())
            {
                std::set<std::string> more = texturesOf(child.second);
                names.insert(more.begin(), more.end());
            }
        return names;
    }
    static std::set<std::string> texturesOf(const std::string& overlay)
    {
        std::set<std::string> names;
        for (Ogre::OverlayContainer* c : overlays().getByName(overlay)->get2DElements())
        {
            std::set<std::string> more = texturesOf(c);
            names.insert(more.begin(), more.end());
        }
        return names;
    }
};

TEST_F(MediaTest, EveryMeshLoadsAndNamesOnlyMaterialsThatExist)
{
    for (const char* name : kMeshes)
    {
        Ogre::MeshPtr m = mesh(name);
        ASSERT_TRUE(m) << name;
        EXPECT_GT(m->getNumSubMeshes(), 0u) << name;
        for (Ogre::SubMesh* sub : m->getSubMeshes())
            EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(
                sub->getMaterialName(), kGroup))
                << name << " uses " << sub->getMaterialName();
    }
}

TEST_F(MediaTest, PitchBoxIsAHundredUnitsWideWithItsTopAtWorldHeightTen)
{
    const Ogre::AxisAlignedBox b = bounds("cube.mesh");
    EXPECT_EQ(b.getMinimum(), Ogre::Vector3(-50, -50, -50));
    EXPECT_EQ(b.getMaximum(), Ogre::Vector3(50, 50, 50));
    EXPECT_FLOAT_EQ(b.getMaximum().y * 0.2f, 10.0f);
}

TEST_F(MediaTest, BallHasRadiusSevenPointSevenFiveAndRestsOnThePitch)
{
    // A sphere about the node's origin with every vertex at the radius: under
    // "PalloneNode" (world scale 40, centre at world y = 320) its lowest point
    // touches the pitch top at y = 10.
    EXPECT_LT(bounds("pallone.mesh").getCenter().length(), 1e-3f);
    for (const MeshVertex& v : verticesOf(mesh("pallone.mesh")))
        ASSERT_NEAR(v.position.length(), 7.75f, 0.005f) << v.position;

    // A pattern of dark and light patches, so that rolling shows.
    int dark = 0, light = 0;
    for (const MeshVertex& v : verticesOf(mesh("pallone.mesh")))
        if (v.colour.r < 0.3f)
            ++dark;
        else if (v.colour.r > 0.7f)
            ++light;
    EXPECT_GT(dark, 100);
    EXPECT_GT(light, dark);
}

TEST_F(MediaTest, FiguresStandOnRoundBasesOnThePitchTop)
{
    struct Case
    {
        const char* mesh;
        float nodeLocalY;
    };
    for (const Case& c : {Case{"OminoCasa.mesh", 0}, Case{"OminoOspite.mesh", 0},
                          Case{"PortiereCasa.mesh", 20}, Case{"PortiereOspite.mesh", 50}})
    {
        Placement node = kFigureNode;
        node.position.y = c.nodeLocalY;
        const Ogre::AxisAlignedBox b = bounds(c.mesh);
        const Ogre::Vector3 lo = node.toWorld(b.getMinimum()), hi = node.toWorld(b.getMaximum());
        EXPECT_NEAR(lo.y, 10.0f, 0.5f) << c.mesh << ": the base's bottom on the pitch top";
        EXPECT_NEAR(hi.y, 1310.0f, 40.0f) << c.mesh << ": about 1300 tall";
        // The base is the widest part and round in the world.
        EXPECT_NEAR(hi.x, 450.0f, 5.0f) << c.mesh;
        EXPECT_NEAR(-lo.x, 450.0f, 5.0f) << c.mesh;
        EXPECT_NEAR(hi.z, 450.0f, 5.0f) << c.mesh;
        EXPECT_NEAR(-lo.z, 450.0f, 5.0f) << c.mesh;
    }
}

TEST_F(MediaTest, SidesAndGoalkeepersWearDifferentColours)
{
    auto meanColour = [](const char* name) {
        Ogre::ColourValue sum(0, 0, 0, 0);
        const std::vector<MeshVertex> vs = verticesOf(mesh(name));
        for (const MeshVertex& v : vs)
            sum += v.colour;
        return sum / float(vs.size());
    };
    auto distance = [](const Ogre::ColourValue& a, const Ogre::ColourValue& b) {
        return Ogre::Vector3(a.r - b.r, a.g - b.g, a.b - b.b).length();
    };
    const Ogre::ColourValue home = meanColour("OminoCasa.mesh"),
                            away = meanColour("OminoOspite.mesh"),
                            homeKeeper = meanColour("PortiereCasa.mesh"),
                            awayKeeper = meanColour("PortiereOspite.mesh");
    EXPECT_GT(distance(home, away), 0.2f);
    EXPECT_GT(distance(home, homeKeeper), 0.1f);
    EXPECT_GT(distance(away, awayKeeper), 0.1f);
    EXPECT_GT(distance(homeKeeper, awayKeeper), 0.1f);
}

TEST_F(MediaTest, AwayFiguresFaceTheHomeGoal)
{
    // The kicking foot reaches forward: +z for the home side, -z for the away side.
    EXPECT_GT(bounds("OminoCasa.mesh").getMaximum().z, -bounds("OminoCasa.mesh").getMinimum().z - 1);
    auto forwardmost = [](const char* name, float sign) {
        float best = -1e9f;
        for (const MeshVertex& v : verticesOf(mesh(name)))
            if (kFigureNode.toWorld(v.position).y > 250) // above the base
                best = std::max(best, sign * kFigureNode.toWorld(v.position).z);
        return best;
    };
    EXPECT_GT(forwardmost("OminoCasa.mesh", 1), forwardmost("OminoCasa.mesh", -1) + 50);
    EXPECT_GT(forwardmost("OminoOspite.mesh", -1), forwardmost("OminoOspite.mesh", 1) + 50);
}

TEST_F(MediaTest, FenceStandsJustOutsideTheReboundLinesAllRound)
{
    const Placement fence{{1.8f, -200, 1.5f}, {1.18f, 1000, 0.955f}, false};
    float minX = 1e9f, minZ = 1e9f, maxX = 0, maxZ = 0, bottom = 1e9f;
    for (const MeshVertex& v : verticesOf(mesh("staccionata.mesh")))
    {
        const Ogre::Vector3 p = fence.toPitch(v.position);
        // Nothing of the fence inside the playing area |x| < 46, |z| < 47.
        EXPECT_FALSE(std::abs(p.x) < 46 && std::abs(p.z) < 47) << p;
        maxX = std::max(maxX, std::abs(p.x));
        maxZ = std::max(maxZ, std::abs(p.z));
        bottom = std::min(bottom, fence.toWorld(v.position).y);
        if (std::abs(p.z) < 40)
            minX = std::min(minX, std::abs(p.x));
        if (std::abs(p.x) < 40)
            minZ = std::min(minZ, std::abs(p.z));
    }
    EXPECT_NEAR(minX, 46.2f, 0.2f) << "long sides";
    EXPECT_NEAR(minZ, 47.2f, 0.2f) << "ends";
    EXPECT_LT(maxX, 50.0f) << "on the table";
    EXPECT_LT(maxZ, 50.0f) << "on the table";
    EXPECT_NEAR(bottom, 10.0f, 0.5f) << "standing on the pitch top";
}

TEST_F(MediaTest, GoalMouthsOpenBetweenThePostsOnBothGoalLines)
{
    const Placement goals[] = {{{-0.2f, 0, -43.8f}, {0.17f, 250, 0.12f}, false},
                               {{-0.2f, 0, 43.8f}, {0.17f, 250, 0.12f}, true}};
    for (const Placement& goal : goals)
    {
        const float end = goal.turned ? 1.0f : -1.0f;
        float innerPost = 1e9f, outerPost = 0, deepest = 0, shallowest = 1e9f;
        for (const MeshVertex& v : verticesOf(mesh("porta.mesh")))
        {
            const Ogre::Vector3 p = goal.toPitch(v.position);
            const float depth = end * p.z; // 45 on the goal line
            deepest = std::max(deepest, depth);
            shallowest = std::min(shallowest, depth);
            // Below the crossbar and on the goal line: the posts.
            if (goal.toWorld(v.position).y < 1000 && std::abs(depth - 45) < 0.2f)
            {
                innerPost = std::min(innerPost, std::abs(p.x));
                outerPost = std::max(outerPost, std::abs(p.x));
            }
        }
        EXPECT_NEAR(innerPost, 6.75f, 0.25f) << "end " << end;
        EXPECT_NEAR(outerPost, 7.75f, 0.25f) << "end " << end;
        EXPECT_GT(shallowest, 44.5f) << "nothing in front of the posts, end " << end;
        EXPECT_GT(deepest, 46.0f) << "netting behind the line, end " << end;
        EXPECT_LT(deepest, 47.0f) << "inside the fence, end " << end;
    }
}

TEST_F(MediaTest, AimingRigArrowPointsAheadAndTheBarSpansTheMarkersSweep)
{
    // The arrow's node is turned so that the mesh's -z is the way of the shot.
    const Ogre::AxisAlignedBox arrow = bounds("freccia.mesh");
    EXPECT_LT(arrow.getMinimum().z, -40.0f);
    EXPECT_GT(arrow.getMaximum().z, -12.0f);

    // The bar hangs under the "Power" node, half the figure's scale: its
    // ends are at about +-27 where the marker sweeps (+-25 away, +-27 home).
    const Ogre::AxisAlignedBox bar = bounds("energia.mesh");
    EXPECT_NEAR(bar.getMaximum().x * 0.5f, 27.0f, 2.0f);
    EXPECT_NEAR(bar.getMinimum().x * 0.5f, -27.0f, 2.0f);

    // Weak end (green) at mesh +x, strong end (red) at -x: for the home side
    // a marker at positive x gives a weak shot, and the away rig is mirrored.
    MeshVertex weak{Ogre::Vector3(-1e9f, 0, 0), Ogre::ColourValue::Black},
        strong{Ogre::Vector3(1e9f, 0, 0), Ogre::ColourValue::Black};
    for (const MeshVertex& v : verticesOf(mesh("energia.mesh")))
    {
        const bool bright = std::max(v.colour.r, v.colour.g) > 0.5f;
        if (bright && v.position.x > weak.position.x)
            weak = v;
        if (bright && v.position.x < strong.position.x)
            strong = v;
    }
    EXPECT_GT(weak.colour.g, weak.colour.r + 0.3f);
    EXPECT_GT(strong.colour.r, strong.colour.g + 0.3f);

    // The marker is a small pointer, narrower than one power step.
    const Ogre::AxisAlignedBox marker = bounds("forza.mesh");
    EXPECT_LT(marker.getSize().x, 3.0f);
    EXPECT_GT(marker.getSize().y * 1.2f, 2 * 3.0f * 0.5f) << "reaches past the bar's height";
}

TEST_F(MediaTest, NamedMaterialsExistAndEveryPictureDecodes)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    std::vector<std::string> named = {"Examples/Pavimento", "pallone",  "Score/Zero",
                                      "Score/Uno",          "Score/Due", "Score/Tre"};
    named.insert(named.end(), std::begin(kSkins), std::end(kSkins));
    for (const std::string& name : named)
        EXPECT_TRUE(materials.resourceExists(name, kGroup)) << name;

    // Every texture of every material of ours exists and decodes.
    std::set<std::string> textures;
    for (const auto& entry : materials.getResourceIterator())
    {
        auto m = Ogre::static_pointer_cast<Ogre::Material>(entry.second);
        if (m->getGroup() != kGroup)
            continue;
        for (Ogre::Technique* t : m->getTechniques())
            for (Ogre::Pass* p : t->getPasses())
                for (Ogre::TextureUnitState* u : p->getTextureUnitStates())
                    if (!u->getTextureName().empty())
                        textures.insert(u->getTextureName());
    }
    EXPECT_GE(textures.size(), 40u);
    std::set<std::string> skinPictures;
    for (const std::string& name : textures)
    {
        Ogre::Image image;
        ASSERT_NO_THROW(image.load(name, kGroup)) << name;
        EXPECT_GT(image.getWidth(), 0u) << name;
        EXPECT_GT(image.getHeight(), 0u) << name;
        if (name.rfind("skin_", 0) == 0)
            skinPictures.insert(name);
    }
    EXPECT_EQ(skinPictures.size(), std::size(kSkins)) << "one picture per figure";
    for (const char* screen : {"English.jpg", "Italiano.jpg", "menuEng3.jpg", "menuIta3.jpg",
                               "giocatoriIta.jpg", "giocatoriEng.jpg"})
    {
        Ogre::Image image;
        image.load(screen, kGroup);
        EXPECT_EQ(image.getWidth(), 1024u) << screen;
        EXPECT_EQ(image.getHeight(), 768u) << screen;
    }
}

TEST_F(MediaTest, OverlaysAndTheElementsTheGameLooksUp)
{
    for (const char* o : {"Flickpit/Menu4", "Flickpit/Menu", "Flickpit/Menu5", "Flickpit/Menu6",
                          "Flickpit/Giocatori", "Flickpit/PanelOverlay", "Flickpit/Arbitro",
                          "Flickpit/Punteggio", "Flickpit/Final1", "Flickpit/Final2",
                          "Flickpit/Coppa", "Core/DebugOverlay", "Core/NoticeOverlay",
                          "Flickpit/Turno"})
    {
        ASSERT_NE(overlays().getByName(o), nullptr) << o;
        EXPECT_FALSE(overlays().getByName(o)->isVisible()) << o << " starts hidden";
    }
    for (const char* e : {"Flickpit/Main", "Flickpit/AnotherPanel", "Flickpit/Nome",
                          "Flickpit/Squadra", "Flickpit/Ruolo", "Flickpit/Descrizione",
                          "Flickpit/P1", "Flickpit/P2", "Core/AverageFps", "Core/CurrFps",
                          "Core/BestFps", "Core/WorstFps", "Core/NumTris", "Core/DebugText",
                          "Core/NoticeText", "Flickpit/Motivo", "Flickpit/TurnoBox",
                          "Flickpit/TurnoMaglia", "Flickpit/TurnoSquadra", "Flickpit/TurnoTiri",
                          "Flickpit/ChiDirectX", "Flickpit/ChiOpenGL"})
        EXPECT_TRUE(overlays().hasOverlayElement(e)) << e;
    for (const char* e : kPlayersScreenPieces)
        EXPECT_TRUE(overlays().hasOverlayElement(e)) << e;
    // The English players screen's, then back to the Italian one's.
    Ogre::OverlayElement* background = overlays().getOverlayElement("Flickpit/Giocatori/Sfondo");
    Ogre::OverlayElement* tile = overlays().getOverlayElement("Flickpit/Giocatori/Medio");
    EXPECT_NO_THROW(background->setMaterialName("Flickpit/GiocatoriEng"));
    EXPECT_NO_THROW(tile->setMaterialName("Flickpit/SceltaEng"));
    background->setMaterialName("Flickpit/GiocatoriIta");
    tile->setMaterialName("Flickpit/SceltaIta");

    // Every material the game puts on an element can be set.
    for (const char* skin : kSkins)
        EXPECT_NO_THROW(overlays().getOverlayElement("Flickpit/AnotherPanel")->setMaterialName(skin));
    for (const char* digit : {"Score/Zero", "Score/Uno", "Score/Due", "Score/Tre"})
        EXPECT_NO_THROW(overlays().getOverlayElement("Flickpit/P1")->setMaterialName(digit));
    for (const char* shirt : {"Flickpit/TurnoDirectX", "Flickpit/TurnoOpenGL"})
        EXPECT_NO_THROW(overlays().getOverlayElement("Flickpit/TurnoMaglia")->setMaterialName(shirt));

    // The textures the game unloads belong to the overlays that show them.
    struct Use
    {
        const char* overlay;
        std::vector<std::string> textures;
    };
    for (const Use& use :
         {Use{"Flickpit/Menu4", {"Italiano.jpg"}}, Use{"Flickpit/Menu", {"English.jpg"}},
          Use{"Flickpit/Menu5", {"menuEng3.jpg"}}, Use{"Flickpit/Menu6", {"menuIta3.jpg"}},
          Use{"Flickpit/Giocatori",
              {"giocatoriIta.jpg", "sceltaIta.png", "rigaScelta.png", "velo.png"}},
          Use{"Flickpit/PanelOverlay", {"nuovoMod.jpg"}},
          Use{"Flickpit/Arbitro", {"arbitro.PNG", "arbitro.tga"}},
          Use{"Flickpit/Punteggio", {"squadre.png"}},
          Use{"Flickpit/Turno", {"turno.png", "magliaOpenGL.png"}}})
    {
        const std::set<std::string> used = texturesOf(use.overlay);
        for (const std::string& t : use.textures)
            EXPECT_TRUE(used.count(t)) << use.overlay << " shows " << t;
    }

    // Room for the five lines of the longest rule message.
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        overlays().getOverlayElement("Flickpit/Descrizione"));
    EXPECT_GE(text->getHeight(), 5 * text->getCharHeight() - 1e-4f);
}

namespace
{
// A rectangle of a picture, in its pixels.
struct PictureRect
{
    float left, top, right, bottom;
};

// An element's place over the 1024 x 768 picture of its screen.
PictureRect onScreenPicture(Ogre::OverlayElement* e)
{
    const float left = (e->getLeft() + (e->getParent() ? e->getParent()->getLeft() : 0)) * 1024;
    const float top = (e->getTop() + (e->getParent() ? e->getParent()->getTop() : 0)) * 768;
    return {left, top, left + e->getWidth() * 1024, top + e->getHeight() * 768};
}

float brightness(const Ogre::ColourValue& c)
{
    return (c.r + c.g + c.b) / 3;
}

// The middles of a rectangle's four sides, `inset` pixels inwards.
std::vector<std::pair<int, int>> sideMiddles(const PictureRect& r, float inset)
{
    const float x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    auto pixel = [](float at) { return int(std::lround(at)); };
    return {{pixel(r.left + inset), pixel(y)},
            {pixel(r.right - 1 - inset), pixel(y)},
            {pixel(x), pixel(r.top + inset)},
            {pixel(x), pixel(r.bottom - 1 - inset)}};
}
} // namespace

// Each lit tile of the players screen lies over the unlit tile that the
// background holds for the same choice, and its part of the atlas is one
// whole lit tile: the two pictures and the overlay's places agree.
TEST_F(MediaTest, PlayersScreenTilesLieOverTheirPlaces)
{
    const char* const kTiles[] = {"DueGiocatori", "ControComputer", "InRete", "OpenGL",
                                  "DirectX",      "Facile",         "Medio",  "Difficile"};
    for (const char* language : {"Ita", "Eng"})
    {
        Ogre::Image background;
        Ogre::Image atlas;
        background.load(std::string("giocatori") + language + ".jpg", kGroup);
        atlas.load(std::string("scelta") + language + ".png", kGroup);
        for (const char* name : kTiles)
        {
            SCOPED_TRACE(std::string(language) + " " + name);
            auto* tile = static_cast<Ogre::PanelOverlayElement*>(
                overlays().getOverlayElement(std::string("Flickpit/Giocatori/") + name));
            const PictureRect place = onScreenPicture(tile);
            // The unlit tile's grey border runs round the place, darker
            // inside it.
            for (const auto& p : sideMiddles(place, 4))
            {
                const Ogre::ColourValue border = background.getColourAt(p.first, p.second, 0);
                EXPECT_NEAR(border.b - border.r, 0.11f, 0.08f) << p.first << ", " << p.second;
                EXPECT_GT(brightness(border), 0.35f) << p.first << ", " << p.second;
            }
            EXPECT_LT(brightness(background.getColourAt(int(place.left + 12),
                                                        int(place.top + 12), 0)),
                      0.3f);
            // The lit tile: a gold border, as large as its place.
            Ogre::Real u1, v1, u2, v2;
            tile->getUV(u1, v1, u2, v2);
            const PictureRect slot{u1 * atlas.getWidth(), v1 * atlas.getHeight(),
                                   u2 * atlas.getWidth(), v2 * atlas.getHeight()};
            EXPECT_NEAR(slot.right - slot.left, place.right - place.left, 0.5f);
            EXPECT_NEAR(slot.bottom - slot.top, place.bottom - place.top, 0.5f);
            for (const auto& p : sideMiddles(slot, 5))
            {
                const Ogre::ColourValue gold = atlas.getColourAt(p.first, p.second, 0);
                EXPECT_GT(gold.a, 0.9f) << p.first << ", " << p.second;
                EXPECT_GT(gold.r, 0.9f) << p.first << ", " << p.second;
                EXPECT_LT(gold.b, 0.4f) << p.first << ", " << p.second;
            }
            for (const auto& p : sideMiddles(slot, 0))
                EXPECT_LT(atlas.getColourAt(p.first, p.second, 0).a, 0.3f)
                    << "clear round the tile at " << p.first << ", " << p.second;
        }
    }
    // Each row's tiles lie in its frame, and the veil covers the last two
    // frames.
    const std::vector<std::vector<const char*>> rows = {
        {"DueGiocatori", "ControComputer", "InRete"},
        {"OpenGL", "DirectX"},
        {"Facile", "Medio", "Difficile"}};
    std::vector<PictureRect> frames;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        frames.push_back(onScreenPicture(
            overlays().getOverlayElement("Flickpit/Giocatori/Riga" + std::to_string(row))));
        for (const char* name : rows[row])
        {
            const PictureRect t = onScreenPicture(
                overlays().getOverlayElement(std::string("Flickpit/Giocatori/") + name));
            EXPECT_TRUE(t.left >= frames[row].left && t.right <= frames[row].right &&
                        t.top >= frames[row].top && t.bottom <= frames[row].bottom)
                << name << " outside the frame of row " << row;
        }
    }
    const PictureRect veil =
        onScreenPicture(overlays().getOverlayElement("Flickpit/Giocatori/Velo"));
    EXPECT_NEAR(veil.top, frames[1].top, 0.5f);
    EXPECT_NEAR(veil.bottom, frames[2].bottom, 0.5f);
    EXPECT_NEAR(veil.left, frames[1].left, 0.5f);
    EXPECT_NEAR(veil.right, frames[1].right, 0.5f);
}

TEST_F(MediaTest, FontsComeFromTheDejaVuFamily)
{
    for (const char* name : {"Flickpit/Testo", "Flickpit/Grassetto", "Flickpit/Stretto"})
    {
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name, kGroup);
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->getSource().rfind("DejaVu", 0), 0u) << name;
        EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists(kGroup,
                                                                              font->getSource()))
            << font->getSource();
    }
    // The GUI's font file is ours too.
    EXPECT_TRUE(std::ifstream(FLICKPIT_SOURCE_DIR "/media/gui/Tahoma-12.font").good());
}

TEST_F(MediaTest, FireworksTemplateHasBurstsThatFallAndFade)
{
    Ogre::ParticleSystem* fireworks =
        Ogre::ParticleSystemManager::getSingleton().getTemplate("Flickpit/erruption");
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->getMaterialName(), "Flickpit/Scintilla");
    EXPECT_GE(fireworks->getNumEmitters(), 3u);
    std::set<std::string> affectors;
    for (unsigned short i = 0; i < fireworks->getNumAffectors(); ++i)
        affectors.insert(fireworks->getAffector(i)->getType());
    EXPECT_TRUE(affectors.count("LinearForce"));
    EXPECT_TRUE(affectors.count("ColourFader"));
    // Seen from (0, 0, 25) with the default field of view (about 20 units
    // tall there): the bursts start inside the view.
    for (unsigned short i = 0; i < fireworks->getNumEmitters(); ++i)
    {
        const Ogre::Vector3 p = fireworks->getEmitter(i)->getPosition();
        EXPECT_LT(std::abs(p.x), 9.0f) << i;
        EXPECT_LT(std::abs(p.y), 7.0f) << i;
    }
}
