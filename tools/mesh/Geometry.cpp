/*
 * Builds triangle meshes from shapes described in world units and writes them out as mesh files.
 * Each shape call puts its vertices and indices into a section keyed by material name; `add`
 * applies the current yaw, normalises the normal and, when baking is on, darkens the colour with
 * `shade`. Vertices stay in world units until `save`, which maps each one into mesh units through
 * the builder's `NodeFrame` and emits the sections in the order their materials were first used.
 */
#include "Geometry.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>

namespace meshmaker
{

// Undoes origin and scale per component; with the pitch scale (300, 0.2, 400), world (300, 10, 0)
// gives mesh (1, 50, 0), the top of the 100-unit cube.
Vector3 NodeFrame::toMesh(const Vector3& world) const
{
    return (world - origin) / scale;
}

Vector3 NodeFrame::normalToMesh(const Vector3& n) const
{
    // Normals take the inverse transpose of the scale.
    return (n * scale).normalisedCopy();
}

Vector3 bakedLightDirection()
{
    // From above, a little towards the home end and the left touch line, so
    // that the fronts the overview camera sees are lit and the sides shaded.
    return Vector3(-0.45f, 0.8f, -0.4f).normalisedCopy();
}

ColourValue shade(const ColourValue& base, const Vector3& n)
{
    // With the straight-up normal (0, 1, 0), diffuse is about 0.8 and sky is 1, so k is about
    // 0.98; a downward normal gets diffuse 0 and sky 0, so k is 0.42.
    const float diffuse = std::max(0.0f, n.dotProduct(bakedLightDirection()));
    const float sky = 0.5f + 0.5f * n.y;
    float k = 0.42f + 0.5f * diffuse + 0.16f * sky;
    // A soft rim so that silhouettes separate from the grass.
    k = std::min(k, 1.08f);
    // Alpha is not scaled, and `saturate` then clamps every channel into [0, 1].
    ColourValue c(base.r * k, base.g * k, base.b * k, base.a);
    c.saturate();
    return c;
}

ColourValue rgb(int r, int g, int b)
{
    // Maps 0..255 to 0..1, so 255 becomes exactly 1.0; alpha is always opaque.
    return ColourValue(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

MeshBuilder::ColourFn solid(const ColourValue& c)
{
    // The colour is captured by value and u, v and the position are ignored, so every vertex gets
    // the same colour.
    return [c](float, float, const Vector3&) { return c; };
}

void MeshBuilder::setYaw(float degrees, const Vector3& pivot)
{
    // The cosine and sine are kept rather than the angle, so `place` needs no trigonometry per
    // vertex; the yaw affects only shapes added after this call.
    const float r = degrees * float(M_PI) / 180.0f;
    mYawCos = std::cos(r);
    mYawSin = std::sin(r);
    mPivot = pivot;
}

Vector3 MeshBuilder::place(const Vector3& p) const
{
    // At 180 degrees (cos -1, sin close to 0), a point at pivot + (x, y, z) moves to about pivot +
    // (-x, y, -z).
    const Vector3 d = p - mPivot;
    // Yaw about +y: x' = x cos + z sin, z' = -x sin + z cos.
    return mPivot + Vector3(d.x * mYawCos + d.z * mYawSin, d.y, -d.x * mYawSin + d.z * mYawCos);
}

Vector3 MeshBuilder::placeNormal(const Vector3& n) const
{
    // This is the same rotation as `place` without the pivot, because directions are not
    // translated.
    return Vector3(n.x * mYawCos + n.z * mYawSin, n.y, -n.x * mYawSin + n.z * mYawCos);
}

MeshBuilder::Section& MeshBuilder::section(const std::string& material)
{
    // `mOrder` records each material once, on first use, so `save` keeps that order and not the
    // map's alphabetical one.
    if (!mSections.count(material))
        mOrder.push_back(material);
    return mSections[material];
}

unsigned MeshBuilder::add(Section& s, const Vector3& p, const Vector3& n, const ColourValue& c,
                          const Vector2& uv)
{
    Vertex v;
    // The yaw is applied here, when the vertex is stored, so `shade` sees the turned normal and
    // the baked light stays fixed in the world.
    v.position = place(p);
    v.normal = placeNormal(n).normalisedCopy();
    v.colour = mBaked ? shade(c, v.normal) : c;
    v.uv = uv;
    s.vertices.push_back(v);
    // Indices count from the start of this section, which is what each `begin`/`end` block in
    // `save` expects.
    return unsigned(s.vertices.size() - 1);
}

void MeshBuilder::surface(const std::string& material, const SurfaceFn& fn, int nu, int nv,
                          const ColourFn& colour, Vector2 uvScale)
{
    Section& s = section(material);
    // The grid's indices are offset by the section's current vertex count, so several surfaces can
    // share one section.
    const unsigned first = unsigned(s.vertices.size());
    const float e = 1e-3f;
    // There are (nu + 1) x (nv + 1) vertices; along a closed seam, u = 0 and u = 1 give separate
    // vertices at the same point.
    for (int j = 0; j <= nv; ++j)
    {
        for (int i = 0; i <= nu; ++i)
        {
            const float u = float(i) / nu, v = float(j) / nv;
            const Vector3 p = fn(u, v);
            // Derivatives taken a little inside the patch, so poles get a normal too.
            const float vv = std::clamp(v, 2 * e, 1 - 2 * e);
            const float uu = std::clamp(u, e, 1 - e);
            const Vector3 du = fn(uu + e, vv) - fn(uu - e, vv);
            const Vector3 dv = fn(uu, vv + e) - fn(uu, vv - e);
            // dv x du sets the outward side, so the winding of the index triangles below has to
            // agree with it.
            Vector3 n = dv.crossProduct(du);
            // A degenerate patch falls back to +y rather than normalising a zero vector.
            if (n.squaredLength() < 1e-20f)
                n = Vector3::UNIT_Y;
            n.normalise();
            add(s, p, n, colour(u, v, p), Vector2(u * uvScale.x, v * uvScale.y));
        }
    }
    const unsigned row = unsigned(nu + 1);
    for (int j = 0; j < nv; ++j)
    {
        for (int i = 0; i < nu; ++i)
        {
            // With nu = 2 the row is 3, and cell (0, 0) uses first, first + 1, first + 3 and first
            // + 4.
            const unsigned p00 = first + j * row + i, p10 = p00 + 1, p01 = p00 + row,
                           p11 = p01 + 1;
            s.indices.insert(s.indices.end(), {p00, p11, p10, p00, p01, p11});
        }
    }
}

void MeshBuilder::ellipsoid(const std::string& material, const Vector3& c, const Vector3& r,
                            const ColourFn& colour, int nu, int nv)
{
    surface(material,
            [c, r](float u, float v) {
                // u gives longitude 0..2pi and v gives latitude -pi/2..pi/2, so v = 0 is the
                // bottom pole at centre.y - r.y.
                const float a = u * 2 * float(M_PI), b = (v - 0.5f) * float(M_PI);
                return c + Vector3(r.x * std::cos(b) * std::cos(a), r.y * std::sin(b),
                                   r.z * std::cos(b) * std::sin(a));
            },
            nu, nv, colour);
}

void MeshBuilder::lathe(const std::string& material, const Vector3& c,
                        const std::vector<Vector2>& profile, const ColourFn& colour, int nu,
                        float xs, float zs)
{
    // Arc-length parametrisation of the profile, so that the rows follow it.
    std::vector<float> len(1, 0.0f);
    for (size_t k = 1; k < profile.size(); ++k)
        len.push_back(len.back() + (profile[k] - profile[k - 1]).length());
    const float total = len.back();
    auto at = [profile, len, total](float v) {
        // For profile (0,0), (450,0), (450,50), len is {0, 450, 500}; at v = 0.95, d = 475, so the
        // search stops at k = 2, t = 0.5 and the point is (450, 25).
        const float d = v * total;
        size_t k = 1;
        while (k + 1 < len.size() && len[k] < d)
            ++k;
        // The lower bound keeps a repeated profile point, which gives a zero-length segment, from
        // dividing by zero.
        const float seg = std::max(len[k] - len[k - 1], 1e-6f);
        const float t = std::clamp((d - len[k - 1]) / seg, 0.0f, 1.0f);
        return profile[k - 1] + (profile[k] - profile[k - 1]) * t;
    };
    surface(material,
            [c, at, xs, zs](float u, float v) {
                const Vector2 q = at(v);
                const float a = u * 2 * float(M_PI);
                return c + Vector3(q.x * xs * std::cos(a), q.y, q.x * zs * std::sin(a));
            },
            nu, int(profile.size() - 1) * 3, colour);
}

void MeshBuilder::capsule(const std::string& material, const Vector3& a, const Vector3& b,
                          float ra, float rb, const ColourFn& colour, int nu, int nv)
{
    const Vector3 axis = (b - a).normalisedCopy();
    const float length = (b - a).length();
    Vector3 e1 = axis.perpendicular();
    const Vector3 e2 = e1.crossProduct(axis);
    // Profile: hemisphere at a, straight part, hemisphere at b; v runs a -> b.
    auto fn = [=](float u, float v) {
        const float ang = u * 2 * float(M_PI);
        const Vector3 radial = e1 * std::cos(ang) + e2 * std::sin(ang);
        float along, r;
        if (v < 0.25f)
        {
            // At v = 0, t is -pi/2, so `along` is -ra and r is 0: the tip sits ra behind a, on the
            // axis.
            const float t = (v / 0.25f - 1) * float(M_PI) / 2; // -pi/2 .. 0
            along = ra * std::sin(t);
            r = ra * std::cos(t);
        }
        else if (v > 0.75f)
        {
            const float t = ((v - 0.75f) / 0.25f) * float(M_PI) / 2; // 0 .. pi/2
            along = length + rb * std::sin(t);
            r = rb * std::cos(t);
        }
        else
        {
            // Between v = 0.25 and 0.75 the radius changes linearly from ra to rb, which makes a
            // cone frustum when the two differ.
            const float t = (v - 0.25f) / 0.5f;
            along = length * t;
            r = ra + (rb - ra) * t;
        }
        return a + axis * along + radial * r;
    };
    surface(material, fn, nu, nv, colour);
}

void MeshBuilder::box(const std::string& material, const Vector3& lo, const Vector3& hi,
                      const ColourValue& colour, const std::vector<Ogre::Vector4>& faceUv)
{
    auto uvOf = [&faceUv](int face) {
        // Faces with no entry in `faceUv` get the whole picture, (0, 0, 1, 1).
        return face < int(faceUv.size()) ? faceUv[face] : Ogre::Vector4(0, 0, 1, 1);
    };
    const Vector3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // Per face: outward normal and the "up" of its picture; "right" follows
    // so that right x up = normal (the face seen from outside).
    const Vector3 normals[6] = {Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_X,
                                Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Y,
                                Vector3::NEGATIVE_UNIT_Z, Vector3::UNIT_Z};
    for (int k = 0; k < 6; ++k)
    {
        const Vector3 n = normals[k];
        const Vector3 up = (k == 2 || k == 3) ? Vector3::UNIT_Z : Vector3::UNIT_Y;
        const Vector3 right = up.crossProduct(n);
        // Multiplying n by half component-wise keeps only the half-extent along that face's axis.
        const Vector3 c = mid + n * half;
        const Vector3 r = right * half, u = up * half;
        const Ogre::Vector4 t = uvOf(k);
        // Picture coordinates: (u0, v0) top-left, (u1, v1) bottom-right.
        quad(material, c - r - u, c + r - u, c + r + u, c - r + u, colour, Vector2(t.x, t.w),
             Vector2(t.z, t.w), Vector2(t.z, t.y), Vector2(t.x, t.y));
    }
}

void MeshBuilder::quad(const std::string& material, const Vector3& a, const Vector3& b,
                       const Vector3& c, const Vector3& d, const ColourValue& colour,
                       Vector2 uva, Vector2 uvb, Vector2 uvc, Vector2 uvd)
{
    Section& s = section(material);
    // The flat normal comes from a, b and c only; each call makes four new vertices, so
    // neighbouring quads share no vertices and keep hard edges.
    const Vector3 n = (b - a).crossProduct(c - a).normalisedCopy();
    const unsigned ia = add(s, a, n, colour, uva), ib = add(s, b, n, colour, uvb),
                   ic = add(s, c, n, colour, uvc), id = add(s, d, n, colour, uvd);
    s.indices.insert(s.indices.end(), {ia, ib, ic, ia, ic, id});
}

void MeshBuilder::triangle(const std::string& material, const Vector3& a, const Vector3& b,
                           const Vector3& c, const ColourValue& ca, const ColourValue& cb,
                           const ColourValue& cc)
{
    Section& s = section(material);
    const Vector3 n = (b - a).crossProduct(c - a).normalisedCopy();
    // The uvs are fixed at (0, 0), (1, 0) and (0, 1), so textures on triangles are only usable for
    // plain colours.
    const unsigned ia = add(s, a, n, ca, Vector2(0, 0)), ib = add(s, b, n, cb, Vector2(1, 0)),
                   ic = add(s, c, n, cc, Vector2(0, 1));
    s.indices.insert(s.indices.end(), {ia, ib, ic});
}

void MeshBuilder::smoothTriangle(const std::string& material, const Vector3& a,
                                 const Vector3& b, const Vector3& c, const Vector3& na,
                                 const Vector3& nb, const Vector3& nc,
                                 const ColourValue& colour)
{
    Section& s = section(material);
    const unsigned ia = add(s, a, na, colour, Vector2(0, 0)),
                   ib = add(s, b, nb, colour, Vector2(1, 0)),
                   ic = add(s, c, nc, colour, Vector2(0, 1));
    s.indices.insert(s.indices.end(), {ia, ib, ic});
}

void MeshBuilder::save(Ogre::SceneManager* sceneMgr, const std::string& meshName,
                       const std::string& path) const
{
    Ogre::ManualObject* mo = sceneMgr->createManualObject(meshName + ".maker");
    for (const std::string& material : mOrder)
    {
        // The real materials are scripts of the game; the mesh only records
        // their names, but the engine wants a material of that name to exist.
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // A missing material is created empty in the default group only so that the mesh can refer
        // to it by name.
        if (!materials.resourceExists(material, Ogre::RGN_DEFAULT))
            materials.create(material, Ogre::RGN_DEFAULT);
        const Section& s = mSections.at(material);
        mo->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        for (const Vertex& v : s.vertices)
        {
            // The yaw was already applied in `add`; only the frame mapping happens here.
            mo->position(mFrame.toMesh(v.position));
            mo->normal(mFrame.normalToMesh(v.normal));
            mo->colour(v.colour);
            mo->textureCoord(v.uv);
        }
        for (unsigned i : s.indices)
            mo->index(i);
        mo->end();
    }
    Ogre::MeshPtr mesh = mo->convertToMesh(meshName);
    Ogre::MeshSerializer().exportMesh(mesh.get(), path);
    sceneMgr->destroyManualObject(mo);
    // The manual object and the mesh are both released, so the same names can be used again in
    // later calls.
    Ogre::MeshManager::getSingleton().remove(mesh);
}

} // namespace meshmaker
