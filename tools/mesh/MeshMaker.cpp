// The mesh maker: writes every mesh of the game into one folder.
//
//   flickpit-mesh-maker <output folder>
//
// Each shape is described in world units, as it appears in the match, and
// mapped back through the transform of the scene node that carries it
// (the pitch node is scaled (300, 0.2, 400); its children add their own
// scales), so that what the player sees matches the game's line and body
// tests. The pitch top is at world y = 10.

#include "Geometry.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>

#include <array>
#include <cmath>
#include <iostream>

using namespace meshmaker;

namespace
{

const float kPitchTop = 10.0f;       // world y of the pitch surface
const Vector3 kPitchScale(300, 0.2f, 400);

// ---------------------------------------------------------------- pitch

void makePitch(Ogre::SceneManager* sm, const std::string& dir)
{
    // A box 100 units on a side, centred on its origin; the pitch node's
    // scale makes it 30000 x 20 x 40000 world units with the top at y = 10.
    MeshBuilder b(NodeFrame{});
    b.setBaked(false);
    const std::string m = "Examples/Pavimento";
    // The top carries the whole picture: u runs with x, v with z.
    b.quad(m, Vector3(-50, 50, -50), Vector3(-50, 50, 50), Vector3(50, 50, 50),
           Vector3(50, 50, -50), ColourValue::White, Vector2(0, 0), Vector2(0, 1), Vector2(1, 1),
           Vector2(1, 0));
    // The sides and the bottom take the dark border of the picture.
    const Vector2 edge(0.002f, 0.002f);
    const ColourValue side(0.6f, 0.6f, 0.6f);
    const Vector3 c[8] = {{-50, -50, -50}, {50, -50, -50}, {50, 50, -50}, {-50, 50, -50},
                          {-50, -50, 50},  {50, -50, 50},  {50, 50, 50},  {-50, 50, 50}};
    const int faces[5][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {0, 1, 5, 4}};
    for (const auto& f : faces)
        b.quad(m, c[f[0]], c[f[1]], c[f[2]], c[f[3]], side, edge, edge, edge, edge);
    b.save(sm, "cube.mesh", dir + "/cube.mesh");
}

// ----------------------------------------------------------------- ball

void makeBall(Ogre::SceneManager* sm, const std::string& dir)
{
    // World scale 40 on every axis: a mesh radius of 7.75 is 310 world
    // units, so with its centre at world y = 320 the ball sits on the pitch.
    // The classic pattern of twelve black pentagons and twenty white
    // hexagons shows the ball turning as it rolls.
    const float radius = 7.75f;
    MeshBuilder b(NodeFrame{});
    b.setBaked(false);
    const float phi = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vector3> ico;
    for (float s1 : {-1.0f, 1.0f})
        for (float s2 : {-1.0f, 1.0f})
        {
            ico.push_back(Vector3(0, s1, s2 * phi));
            ico.push_back(Vector3(s1, s2 * phi, 0));
            ico.push_back(Vector3(s2 * phi, 0, s1));
        }
    const float edge = 2.0f;
    auto adjacent = [&](int i, int j) {
        return i != j && std::abs((ico[i] - ico[j]).length() - edge) < 1e-3f;
    };
    auto cut = [&](int i, int j, float t) { return ico[i] + (ico[j] - ico[i]) * t; };

    const ColourValue white(0.86f, 0.86f, 0.86f), black(0.12f, 0.12f, 0.14f);
    auto polygon = [&](std::vector<Vector3> corners, const ColourValue& colour) {
        Vector3 centre = Vector3::ZERO;
        for (const Vector3& c : corners)
            centre += c;
        centre /= float(corners.size());
        // Order the corners around the centre, counter-clockwise from outside.
        const Vector3 n = centre.normalisedCopy();
        const Vector3 e1 = (corners[0] - centre).normalisedCopy();
        const Vector3 e2 = n.crossProduct(e1);
        std::sort(corners.begin(), corners.end(), [&](const Vector3& a, const Vector3& c) {
            return std::atan2((a - centre).dotProduct(e2), (a - centre).dotProduct(e1)) <
                   std::atan2((c - centre).dotProduct(e2), (c - centre).dotProduct(e1));
        });
        const int sub = 3;
        for (size_t k = 0; k < corners.size(); ++k)
        {
            const Vector3 p0 = centre, p1 = corners[k], p2 = corners[(k + 1) % corners.size()];
            auto at = [&](int i, int j) {
                const float a = float(i) / sub, c = float(j) / sub;
                return (p0 + (p1 - p0) * a + (p2 - p0) * c).normalisedCopy();
            };
            for (int i = 0; i < sub; ++i)
                for (int j = 0; j < sub - i; ++j)
                {
                    const Vector3 a = at(i, j), bb = at(i + 1, j), c = at(i, j + 1);
                    b.smoothTriangle("pallone", a * radius, bb * radius, c * radius, a, bb, c,
                                     colour);
                    if (i + j + 1 < sub)
                    {
                        const Vector3 d = at(i + 1, j + 1);
                        b.smoothTriangle("pallone", bb * radius, d * radius, c * radius, bb, d,
                                         c, colour);
                    }
                }
        }
    };
    for (int i = 0; i < 12; ++i)
    {
        std::vector<Vector3> corners;
        for (int j = 0; j < 12; ++j)
            if (adjacent(i, j))
                corners.push_back(cut(i, j, 1.0f / 3));
        polygon(corners, black);
    }
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            for (int k = j + 1; k < 12; ++k)
                if (adjacent(i, j) && adjacent(j, k) && adjacent(i, k))
                    polygon({cut(i, j, 1.0f / 3), cut(i, j, 2.0f / 3), cut(j, k, 1.0f / 3),
                             cut(j, k, 2.0f / 3), cut(k, i, 1.0f / 3), cut(k, i, 2.0f / 3)},
                            white);
    b.save(sm, "pallone.mesh", dir + "/pallone.mesh");
}

// ---------------------------------------------------------------- fence

void makeFence(Ogre::SceneManager* sm, const std::string& dir)
{
    // Node "StaccNode": pitch-local position (1.8, -200, 1.5), scale
    // (1.18, 1000, 0.955). The boards stand just outside the rebound lines
    // |x| = 46 and |z| = 47 of the pitch.
    NodeFrame f;
    f.origin = Vector3(1.8f, -200, 1.5f) * kPitchScale;
    f.scale = Vector3(1.18f, 1000, 0.955f) * kPitchScale;
    MeshBuilder b(f);
    b.setBaked(false);
    const std::string m = "Flickpit/Staccionata";
    const float ix = 46.3f * 300, iz = 47.3f * 400; // inner faces, world
    const float t = 180, top = 460, bottom = kPitchTop;
    const Ogre::Vector4 plain(0.05f, 0.86f, 0.95f, 0.94f);
    auto ad = [](int k) { return Ogre::Vector4(0.0f, k * 0.2f + 0.004f, 1.0f, k * 0.2f + 0.196f); };
    const ColourValue board(1, 1, 1), rail(0.55f, 0.58f, 0.66f);

    // Long sides (x = +-ix), nine boards each.
    const float zEnd = iz + t;
    for (int side : {-1, 1})
    {
        const int boards = 9;
        for (int k = 0; k < boards; ++k)
        {
            const float z0 = -zEnd + 2 * zEnd * k / boards, z1 = -zEnd + 2 * zEnd * (k + 1) / boards;
            std::vector<Ogre::Vector4> uv(6, plain);
            uv[side > 0 ? 0 : 1] = ad((k + (side > 0 ? 0 : 2)) % 4);
            const float x0 = side > 0 ? ix : -ix - t, x1 = side > 0 ? ix + t : -ix;
            b.box(m, Vector3(x0, bottom, z0 + 8), Vector3(x1, top, z1 - 8), board, uv);
        }
        const float x0 = side > 0 ? ix - 25 : -ix - t - 25, x1 = side > 0 ? ix + t + 25 : -ix + 25;
        b.box(m, Vector3(x0, top, -zEnd), Vector3(x1, top + 40, zEnd), rail,
              std::vector<Ogre::Vector4>(6, plain));
    }
    // Ends (z = +-iz), seven boards each.
    const float xEnd = ix + t;
    for (int side : {-1, 1})
    {
        const int boards = 7;
        for (int k = 0; k < boards; ++k)
        {
            const float x0 = -xEnd + 2 * xEnd * k / boards, x1 = -xEnd + 2 * xEnd * (k + 1) / boards;
            std::vector<Ogre::Vector4> uv(6, plain);
            // The middle board behind each goal names the goal's side:
            // Direct-X's at +z, OpenGL's at -z.
            uv[side > 0 ? 4 : 5] = ad((k + (side > 0 ? 3 : 2)) % 4);
            const float z0 = side > 0 ? iz : -iz - t, z1 = side > 0 ? iz + t : -iz;
            b.box(m, Vector3(x0 + 8, bottom, z0), Vector3(x1 - 8, top, z1), board, uv);
        }
        const float z0 = side > 0 ? iz - 25 : -iz - t - 25, z1 = side > 0 ? iz + t + 25 : -iz + 25;
        b.box(m, Vector3(-xEnd, top, z0), Vector3(xEnd, top + 40, z1), rail,
              std::vector<Ogre::Vector4>(6, plain));
    }
    b.save(sm, "staccionata.mesh", dir + "/staccionata.mesh");
}

// ----------------------------------------------------------------- goal

void makeGoal(Ogre::SceneManager* sm, const std::string& dir)
{
    // Node "Porta1Node": pitch-local position (-0.2, 0, -43.8), scale
    // (0.17, 250, 0.12), i.e. world scale (51, 50, 48). Built as the goal at
    // the negative-z end, relative to its node: the goal line z = -45 lies
    // 480 world units behind the node; the other goal is the same mesh
    // yawed half a turn. The posts cover |x| 6.75 ... 7.75 of the pitch.
    NodeFrame f;
    f.scale = Vector3(0.17f, 250, 0.12f) * kPitchScale;
    MeshBuilder b(f);
    const std::string frame = "Flickpit/Porta", net = "Flickpit/Rete";
    const float px = 7.25f * 300, post = 150, line = (-45.0f + 43.8f) * 400;
    const float back = (-46.8f + 43.8f) * 400, bar = 1450, backTop = 900;
    const ColourValue white(0.97f, 0.97f, 0.97f), grey(0.75f, 0.76f, 0.8f);
    for (float s : {-1.0f, 1.0f})
    {
        b.lathe(frame, Vector3(s * px, kPitchTop, line),
                {{0, 0}, {post, 0}, {post, bar}, {0, bar}}, solid(white), 20);
        b.capsule(frame, Vector3(s * px, kPitchTop, back), Vector3(s * px, backTop, back), 40,
                  40, solid(grey), 10, 8);
        b.capsule(frame, Vector3(s * px, bar, line), Vector3(s * px, backTop, back), 40, 40,
                  solid(grey), 10, 8);
        b.capsule(frame, Vector3(s * px, kPitchTop + 30, line), Vector3(s * px, kPitchTop + 30, back),
                  30, 30, solid(grey), 10, 8);
    }
    b.capsule(frame, Vector3(-px, bar, line), Vector3(px, bar, line), post, post, solid(white),
              20, 12);
    b.capsule(frame, Vector3(-px, backTop, back), Vector3(px, backTop, back), 40, 40, solid(grey),
              10, 8);
    b.capsule(frame, Vector3(-px, kPitchTop + 30, back), Vector3(px, kPitchTop + 30, back), 30, 30,
              solid(grey), 10, 8);

    // Netting: one mesh square about every 160 world units; two-sided.
    b.setBaked(false);
    const float cell = 160;
    const ColourValue netColour(1, 1, 1);
    auto netQuad = [&](Vector3 a, Vector3 c1, Vector3 c2, Vector3 d) {
        const float w = (c1 - a).length() / cell, h = (d - a).length() / cell;
        b.quad(net, a, c1, c2, d, netColour, Vector2(0, h), Vector2(w, h), Vector2(w, 0),
               Vector2(0, 0));
    };
    netQuad(Vector3(-px, bar, line), Vector3(px, bar, line), Vector3(px, backTop, back),
            Vector3(-px, backTop, back));
    netQuad(Vector3(-px, kPitchTop, back), Vector3(px, kPitchTop, back), Vector3(px, backTop, back),
            Vector3(-px, backTop, back));
    for (float s : {-1.0f, 1.0f})
    {
        // Side netting: a quad with the top edge sloping back to the rear bar.
        const Vector3 a(s * px, kPitchTop, line), c1(s * px, kPitchTop, back),
            c2(s * px, backTop, back), d(s * px, bar, line);
        const float w = (c1 - a).length() / cell, h = (d - a).length() / cell,
                    h2 = (c2 - c1).length() / cell;
        b.quad(net, a, c1, c2, d, netColour, Vector2(0, h), Vector2(w, h), Vector2(w, h - h2),
               Vector2(0, 0));
    }
    b.save(sm, "porta.mesh", dir + "/porta.mesh");
}

// -------------------------------------------------------------- figures

struct Kit
{
    ColourValue shirt, stripe, shorts, socks, baseRim, baseTop, gloves;
    int stripes; // vertical stripes on the shirt (0: plain)
    bool keeper;
};

const ColourValue kSkin = rgb(236, 188, 150), kHair = rgb(70, 44, 28), kShoe = rgb(28, 28, 30);

void figure(MeshBuilder& b, const Kit& k)
{
    // Facing +z; the base is round in the world, 450 units in radius, and
    // the head tops out 1300 units above the pitch.
    const std::string m = "Flickpit/Omino";
    const float y0 = kPitchTop;

    // Base: a weighted disc with a rounded rim and a raised centre.
    const float ring = 330, inner = 215;
    b.lathe(m, Vector3(0, y0, 0),
            {{0, 0}, {450, 0}, {450, 50}, {440, 75}, {410, 95}, {ring, 118}, {250, 140},
             {inner + 10, 150}, {inner, 172}, {0, 176}},
            [&k, ring](float, float, const Vector3& p) {
                const float r = std::sqrt(p.x * p.x + p.z * p.z);
                if (r > ring + 20)
                    return k.baseRim;
                if (r > ring - 12)
                    return rgb(240, 240, 240);
                return k.baseTop;
            },
            48);
    const float feet = y0 + 176;

    // Legs: the right one (x < 0) reaching forward for the kick.
    struct Leg
    {
        Vector3 foot, ankle, knee, hip;
    };
    const Leg legs[2] = {
        {{78, feet + 32, -10}, {78, feet + 70, -30}, {72, feet + 270, -8}, {66, 670, 0}},
        {{-84, feet + 70, 115}, {-84, feet + 105, 85}, {-76, feet + 290, 55}, {-66, 670, 10}},
    };
    for (const Leg& l : legs)
    {
        b.ellipsoid(m, l.foot, Vector3(52, 36, 92), solid(kShoe), 16, 10);
        b.capsule(m, l.ankle, l.knee, 48, 56, solid(k.socks));
        b.capsule(m, l.knee, l.hip, 58, 70, solid(kSkin));
    }

    // Shorts and shirt.
    b.lathe(m, Vector3(0, 590, 0),
            {{0, 0}, {118, 0}, {140, 40}, {142, 150}, {128, 200}, {0, 205}}, solid(k.shorts), 32,
            1.0f, 0.72f);
    b.lathe(m, Vector3(0, 770, 0),
            {{0, 0}, {126, 0}, {134, 70}, {150, 200}, {158, 270}, {128, 310}, {60, 330},
             {0, 332}},
            [&k](float u, float, const Vector3&) {
                if (k.stripes > 0 && int(u * k.stripes * 2) % 2 == 1)
                    return k.stripe;
                return k.shirt;
            },
            k.stripes > 0 ? k.stripes * 8 : 32, 1.0f, 0.62f);
    // Collar.
    b.lathe(m, Vector3(0, 1080, 0), {{0, 0}, {66, 0}, {62, 22}, {0, 24}}, solid(k.stripe), 20,
            1.0f, 0.8f);

    // Arms.
    for (float s : {-1.0f, 1.0f})
    {
        const Vector3 shoulder(s * 150, 1045, 0);
        Vector3 elbow, hand;
        if (k.keeper)
        {
            elbow = Vector3(s * 270, 1010, 40);
            hand = Vector3(s * 350, 1130, 70);
        }
        else
        {
            elbow = Vector3(s * 196, 885, -s * 10);
            hand = Vector3(s * 218, 745, 30 - s * 20);
        }
        b.capsule(m, shoulder, elbow, 50, 42, solid(k.shirt));
        b.capsule(m, elbow, hand, 40, 34, solid(k.keeper ? k.shirt : kSkin));
        b.ellipsoid(m, hand + (hand - elbow).normalisedCopy() * 30,
                    k.keeper ? Vector3(52, 56, 44) : Vector3(38, 40, 36),
                    solid(k.keeper ? k.gloves : kSkin), 14, 10);
    }

    // Neck, head, hair, eyes.
    b.capsule(m, Vector3(0, 1070, 0), Vector3(0, 1112, 4), 42, 40, solid(kSkin), 12, 8);
    b.ellipsoid(m, Vector3(0, 1188, 8), Vector3(90, 106, 96), solid(kSkin), 28, 18);
    b.ellipsoid(m, Vector3(0, 1218, -8), Vector3(96, 84, 100), solid(kHair), 28, 14);
    for (float s : {-1.0f, 1.0f})
        b.ellipsoid(m, Vector3(s * 32, 1196, 95), Vector3(13, 17, 9), solid(rgb(40, 30, 25)), 10,
                    8);
    b.ellipsoid(m, Vector3(0, 1150, 102), Vector3(26, 8, 6), solid(rgb(170, 70, 60)), 10, 6);
}

void makeFigure(Ogre::SceneManager* sm, const std::string& dir, const std::string& name,
                const Kit& kit, float nodeLocalY, bool away)
{
    // Figure nodes: scale (0.125, 150, 0.1) under the pitch node, world scale
    // (37.5, 30, 40); the node stands at world y = 0.2 * its local y.
    NodeFrame f;
    f.origin = Vector3(0, nodeLocalY * kPitchScale.y, 0);
    f.scale = Vector3(0.125f, 150, 0.1f) * kPitchScale;
    MeshBuilder b(f);
    // The away side faces the home goal (-z).
    if (away)
        b.setYaw(180);
    figure(b, kit);
    b.save(sm, name, dir + "/" + name);
}

// ------------------------------------------------------------ aiming rig

void makeArrow(Ogre::SceneManager* sm, const std::string& dir)
{
    // Under the arrow node, which shares the figure's scale; the rig turns
    // it so that its -z points the way the shot goes. It starts just clear
    // of the figure's base and lies low over the pitch.
    MeshBuilder b(NodeFrame{});
    b.setBaked(false);
    const std::string m = "Flickpit/Freccia";
    const float y = -4, h = 0.6f;
    // The head is wide enough to show either side of the figure from the
    // player camera behind it.
    const float z0 = -9, zNeck = -38, zTip = -56, shaft = 3.2f, head = 15.0f;
    const ColourValue back = rgb(255, 214, 40), tip = rgb(255, 120, 20), dark = rgb(120, 60, 10);
    // Outline of the arrow, counter-clockwise seen from above.
    const std::vector<Vector3> outline = {
        {-shaft, 0, z0}, {shaft, 0, z0}, {shaft, 0, zNeck}, {head, 0, zNeck},
        {0, 0, zTip},    {-head, 0, zNeck}, {-shaft, 0, zNeck}};
    auto colourAt = [&](const Vector3& p) {
        const float t = (p.z - z0) / (zTip - z0);
        return back * (1 - t) + tip * t;
    };
    const Vector3 up(0, y + h, 0), down(0, y - h, 0);
    // Top: the shaft as a quad, the head as a triangle.
    const Vector3 a = outline[0] + up, bb = outline[1] + up, c = outline[2] + up,
                  d = outline[6] + up;
    b.triangle(m, a, bb, c, colourAt(a), colourAt(bb), colourAt(c));
    b.triangle(m, a, c, d, colourAt(a), colourAt(c), colourAt(d));
    const Vector3 h1 = outline[3] + up, h2 = outline[4] + up, h3 = outline[5] + up;
    b.triangle(m, h1, h2, h3, colourAt(h1), colourAt(h2), colourAt(h3));
    // Rim all round, darker.
    for (size_t k = 0; k < outline.size(); ++k)
    {
        const Vector3 p = outline[k], q = outline[(k + 1) % outline.size()];
        b.quad(m, p + down, q + down, q + up, p + up, dark);
    }
    b.save(sm, "freccia.mesh", dir + "/freccia.mesh");
}

void makePowerBar(Ogre::SceneManager* sm, const std::string& dir)
{
    // Under the "Power" node (half the figure's scale): x = +-54 here is
    // +-27 at the marker's level. Mesh +x is the weak end and -x the strong
    // one; the rig mirrors the bar for the away side, so that from the
    // player camera the strong end is always on the right.
    MeshBuilder b(NodeFrame{});
    b.setBaked(false);
    const std::string m = "Flickpit/Energia";
    const float half = 54, hh = 3.0f, hz = 1.2f;
    b.box(m, Vector3(-half - 2.5f, -hh - 1.6f, -hz * 0.5f), Vector3(half + 2.5f, hh + 1.6f, hz * 0.5f),
          rgb(20, 22, 30));
    // Colour stops from weak (mesh +x: green) to strong (mesh -x: red).
    const std::vector<std::pair<float, ColourValue>> stops = {
        {half, rgb(40, 200, 60)}, {25, rgb(40, 200, 60)}, {0, rgb(250, 220, 40)},
        {-25, rgb(235, 30, 25)}, {-half, rgb(235, 30, 25)}};
    for (size_t k = 0; k + 1 < stops.size(); ++k)
    {
        const float x0 = stops[k].first, x1 = stops[k + 1].first;
        const ColourValue c0 = stops[k].second, c1 = stops[k + 1].second;
        for (float z : {-hz, hz})
        {
            // Both faces, each seen from its own side.
            const Vector3 p0(x0, -hh, z), p1(x1, -hh, z), p2(x1, hh, z), p3(x0, hh, z);
            if (z > 0)
            {
                b.triangle(m, p1, p0, p3, c1, c0, c0);
                b.triangle(m, p1, p3, p2, c1, c0, c1);
            }
            else
            {
                b.triangle(m, p0, p1, p2, c0, c1, c1);
                b.triangle(m, p0, p2, p3, c0, c1, c0);
            }
        }
        // Top and bottom edges.
        b.quad(m, Vector3(x1, hh, -hz), Vector3(x1, hh, hz), Vector3(x0, hh, hz),
               Vector3(x0, hh, -hz), c0 * 0.8f);
        b.quad(m, Vector3(x0, -hh, -hz), Vector3(x0, -hh, hz), Vector3(x1, -hh, hz),
               Vector3(x1, -hh, -hz), c0 * 0.6f);
    }
    // Ticks every quarter of the range, dark, on both faces.
    for (float x : {-25.0f, -12.5f, 0.0f, 12.5f, 25.0f})
        for (float z : {-hz - 0.05f, hz + 0.05f})
        {
            const float w = x == 0 ? 0.5f : 0.3f;
            const Vector3 p0(x - w, -hh, z), p1(x + w, -hh, z), p2(x + w, -hh * 0.3f, z),
                p3(x - w, -hh * 0.3f, z);
            if (z < 0)
                b.quad(m, p1, p0, p3, p2, rgb(20, 22, 30));
            else
                b.quad(m, p0, p1, p2, p3, rgb(20, 22, 30));
        }
    b.save(sm, "energia.mesh", dir + "/energia.mesh");
}

void makeMarker(Ogre::SceneManager* sm, const std::string& dir)
{
    // Under the "SegnaForza" node (the figure's scale, y stretched 1.2): two
    // white pointers that pinch the bar from above and below, with a thin
    // line between them, thick enough to be seen from either side.
    MeshBuilder b(NodeFrame{});
    b.setBaked(false);
    const std::string m = "Flickpit/Forza";
    const float yk = 1.0f / 1.2f; // bar units to mesh units in y
    const float tip = 1.7f * yk, end = 4.6f * yk, w = 1.4f, hz = 0.9f;
    const ColourValue white(1, 1, 1), edge = rgb(30, 30, 40);
    for (float s : {-1.0f, 1.0f})
    {
        // A wedge: tip towards the bar, flat end away from it.
        const Vector3 t0(0, s * tip, -hz), t1(0, s * tip, hz);
        const Vector3 l0(-w, s * end, -hz), l1(-w, s * end, hz), r0(w, s * end, -hz),
            r1(w, s * end, hz);
        if (s > 0)
        {
            b.triangle(m, t0, l0, r0, white, white, white);
            b.triangle(m, t1, r1, l1, white, white, white);
            b.quad(m, l0, l1, r1, r0, edge);
            b.quad(m, t0, t1, l1, l0, white * 0.75f);
            b.quad(m, r0, r1, t1, t0, white * 0.75f);
        }
        else
        {
            b.triangle(m, t0, r0, l0, white, white, white);
            b.triangle(m, t1, l1, r1, white, white, white);
            b.quad(m, r0, r1, l1, l0, edge);
            b.quad(m, l0, l1, t1, t0, white * 0.75f);
            b.quad(m, t0, t1, r1, r0, white * 0.75f);
        }
    }
    b.box(m, Vector3(-0.22f, -tip, -hz * 1.3f), Vector3(0.22f, tip, hz * 1.3f), white);
    b.save(sm, "forza.mesh", dir + "/forza.mesh");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    try
    {
        Ogre::LogManager* logs = new Ogre::LogManager();
        logs->createLog("mesh-maker.log", true, false, true);
        Ogre::Root* root = new Ogre::Root("", "", "");
        new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::SceneManager* sm = root->createSceneManager();

        makePitch(sm, dir);
        makeBall(sm, dir);
        makeFence(sm, dir);
        makeGoal(sm, dir);

        const ColourValue black = rgb(28, 28, 32), white = rgb(244, 244, 244);
        const Kit home{rgb(86, 172, 235), white, white, rgb(86, 172, 235), rgb(26, 84, 190), white,
                       white, 0, false};
        const Kit away{rgb(205, 28, 36), black, black, rgb(205, 28, 36), rgb(178, 22, 30), black,
                       white, 5, false};
        const Kit homeKeeper{rgb(248, 208, 36), black, black, rgb(248, 208, 36), rgb(26, 84, 190),
                             rgb(248, 208, 36), white, 0, true};
        const Kit awayKeeper{rgb(40, 168, 84), black, black, rgb(40, 168, 84), rgb(178, 22, 30),
                             rgb(40, 168, 84), rgb(255, 140, 30), 0, true};
        makeFigure(sm, dir, "OminoCasa.mesh", home, 0, false);
        makeFigure(sm, dir, "OminoOspite.mesh", away, 0, true);
        makeFigure(sm, dir, "PortiereCasa.mesh", homeKeeper, 20, false);
        makeFigure(sm, dir, "PortiereOspite.mesh", awayKeeper, 50, true);

        makeArrow(sm, dir);
        makePowerBar(sm, dir);
        makeMarker(sm, dir);
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << e.getFullDescription() << "\n";
        return 1;
    }
    std::cout << "meshes written to " << dir << "\n";
    return 0;
}
