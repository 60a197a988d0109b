#pragma once

// Small geometry kit for the mesh maker: every shape is described in world
// units (as the player will see it) and mapped back into the mesh's own
// units through the transform of the scene node that will carry it.

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class ManualObject;
class SceneManager;
}

namespace meshmaker
{

using Ogre::ColourValue;
using Ogre::Vector2;
using Ogre::Vector3;

// How a node places its mesh in the world: world = origin + rotate(scale * mesh).
// Only yaws by multiples of 90 degrees are needed, so the rotation is a quarter-turn count.
struct NodeFrame
{
    Vector3 origin = Vector3::ZERO;
    Vector3 scale = Vector3::UNIT_SCALE;

    Vector3 toMesh(const Vector3& world) const;
    Vector3 normalToMesh(const Vector3& worldNormal) const;
};

struct Vertex
{
    Vector3 position; // world units
    Vector3 normal;   // world units, unit length
    ColourValue colour;
    Vector2 uv;
};

// Light used to bake shading into vertex colours: the scene is lit by a
// white ambient light, so the shape is given by the colours themselves.
Vector3 bakedLightDirection();
ColourValue shade(const ColourValue& base, const Vector3& worldNormal);

class MeshBuilder
{
public:
    explicit MeshBuilder(NodeFrame frame) : mFrame(frame) {}

    // Optional yaw of every following shape about the world y axis through
    // `pivot` (for shapes that face the other way), in degrees.
    void setYaw(float degrees, const Vector3& pivot = Vector3::ZERO);

    // Shading baked into colours (true) or plain colours (false).
    void setBaked(bool baked) { mBaked = baked; }

    using SurfaceFn = std::function<Vector3(float u, float v)>;
    using ColourFn = std::function<ColourValue(float u, float v, const Vector3& p)>;

    // A parametric surface over u, v in [0, 1]; the outward side is the one
    // towards dP/dv x dP/du. `uvScale` maps (u, v) to texture coordinates.
    void surface(const std::string& material, const SurfaceFn& fn, int nu, int nv,
                 const ColourFn& colour, Vector2 uvScale = Vector2(1, 1));

    // A closed ellipsoid.
    void ellipsoid(const std::string& material, const Vector3& centre, const Vector3& radii,
                   const ColourFn& colour, int nu = 24, int nv = 16);
    // A body of revolution about the vertical through `centre`; profile points
    // are (radius, height) from bottom to top; xs and zs stretch the radius.
    void lathe(const std::string& material, const Vector3& centre,
               const std::vector<Vector2>& profile, const ColourFn& colour, int nu = 32,
               float xs = 1, float zs = 1);
    // A round-ended tube (capsule) from a to b with radii ra, rb.
    void capsule(const std::string& material, const Vector3& a, const Vector3& b, float ra,
                 float rb, const ColourFn& colour, int nu = 16, int nv = 12);
    // A box between two corners, each face given the uv rectangle `faceUv`
    // (u0, v0, u1, v1) per face index: 0 -x, 1 +x, 2 -y, 3 +y, 4 -z, 5 +z.
    void box(const std::string& material, const Vector3& lo, const Vector3& hi,
             const ColourValue& colour, const std::vector<Ogre::Vector4>& faceUv = {});
    // A flat quad a-b-c-d (counter-clockwise seen from the front), optional
    // two-sided, with the given corner uvs.
    void quad(const std::string& material, const Vector3& a, const Vector3& b, const Vector3& c,
              const Vector3& d, const ColourValue& colour, Vector2 uva = Vector2(0, 1),
              Vector2 uvb = Vector2(1, 1), Vector2 uvc = Vector2(1, 0),
              Vector2 uvd = Vector2(0, 0));
    // A triangle of given corners and per-corner colours (front counter-clockwise).
    void triangle(const std::string& material, const Vector3& a, const Vector3& b,
                  const Vector3& c, const ColourValue& ca, const ColourValue& cb,
                  const ColourValue& cc);

    // A triangle with its own corner normals (for curved surfaces).
    void smoothTriangle(const std::string& material, const Vector3& a, const Vector3& b,
                        const Vector3& c, const Vector3& na, const Vector3& nb,
                        const Vector3& nc, const ColourValue& colour);

    // Writes the collected sections as a mesh file.
    void save(Ogre::SceneManager* sceneMgr, const std::string& meshName,
              const std::string& path) const;

private:
    struct Section
    {
        std::vector<Vertex> vertices;
        std::vector<unsigned> indices;
    };
    Section& section(const std::string& material);
    Vector3 place(const Vector3& p) const;
    Vector3 placeNormal(const Vector3& n) const;
    unsigned add(Section& s, const Vector3& p, const Vector3& n, const ColourValue& c,
                 const Vector2& uv);

    NodeFrame mFrame;
    bool mBaked = true;
    float mYawCos = 1, mYawSin = 0;
    Vector3 mPivot = Vector3::ZERO;
    std::vector<std::string> mOrder;
    std::map<std::string, Section> mSections;
};

ColourValue rgb(int r, int g, int b);
MeshBuilder::ColourFn solid(const ColourValue& c);

} // namespace meshmaker
