/*
 * Builds indexed triangle meshes from three building blocks: flat faces, surfaces of revolution
 * and discs. BuildPrimitive picks one shape function, which appends to a local Builder, and the
 * finished geometry is moved out. Indices are 16-bit and count the vertices pushed so far, so a
 * mesh must stay within 65,536 vertices. BuildWireSphere stands apart and returns plain line
 * points without indices.
 */
#include "frontend/core/PrimitiveGeometry.h"

#include <cmath>
#include <numbers>

namespace frontend {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kRound = 32;  // segments around
constexpr int kRings = 16;  // segments from pole to pole

class Builder {
public:
    PrimitiveGeometry geometry;

    std::uint16_t Vertex(Vec3 p, Vec3 n, Vec2 uv, Vec2 axes) {
        geometry.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {axes.x, axes.y}});
        return static_cast<std::uint16_t>(geometry.vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        geometry.indices.insert(geometry.indices.end(), {a, b, c});
    }
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat face with centre `c`, half extents along `u` and `v` (normal u x v), and the local
    // axes its texture runs along.
    void Face(Vec3 c, Vec3 u, Vec3 v, Vec2 axes, Vec2 texels) {
        // u x v must point outward, since it sets both the normal and the winding: the box's +X
        // face has u = (0, 0, -0.5) and v = (0, 0.5, 0), whose product is (0.25, 0, 0).
        Vec3 n = Cross(u, v).Normalized();
        auto a = Vertex(c - u - v, n, {0, 0}, axes);
        auto b = Vertex(c + u - v, n, {texels.x, 0}, axes);
        auto d = Vertex(c + u + v, n, {texels.x, texels.y}, axes);
        auto e = Vertex(c - u + v, n, {0, texels.y}, axes);
        Quad(a, b, d, e);
    }

    // A ring-by-ring surface of revolution around Y: profile(t) gives (radius, y, normal's
    // radial part, normal's y part) for t from 0 (bottom) to 1 (top).
    template <class Profile>
    void Revolve(int rings, Profile profile, float vLength) {
        auto first = static_cast<std::uint16_t>(geometry.vertices.size());
        for (int ring = 0; ring <= rings; ++ring) {
            float t = static_cast<float>(ring) / static_cast<float>(rings);
            auto [radius, y, nr, ny] = profile(t);
            // The last column repeats the first position with its own u, pi instead of 0, so the
            // texture does not run backwards across the closing segment; pi is the girth of a
            // circle of diameter 1.
            for (int s = 0; s <= kRound; ++s) {
                float a = kTau * static_cast<float>(s) / kRound;
                float cx = std::sin(a), cz = std::cos(a);
                Vertex({radius * cx, y, radius * cz}, Vec3{nr * cx, ny, nr * cz}.Normalized(),
                       {static_cast<float>(s) / kRound * std::numbers::pi_v<float>, t * vLength}, {0, 1});
            }
        }
        for (int ring = 0; ring < rings; ++ring)
            for (int s = 0; s < kRound; ++s) {
                // Each ring holds 33 vertices, so with first 0, ring 1 and s 2 this corner is 35
                // and the one above it 68. The quads face outward only if the profile climbs from
                // bottom to top.
                auto a = static_cast<std::uint16_t>(first + ring * (kRound + 1) + s);
                auto b = static_cast<std::uint16_t>(a + kRound + 1);
                Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), b);
            }
    }

    // A flat disc at height y facing up (+1) or down (-1).
    void Disc(float y, float radius, float facing) {
        Vec3 n{0, facing, 0};
        auto centre = Vertex({0, y, 0}, n, {0.5f, 0.5f}, {0, 2});
        auto first = static_cast<std::uint16_t>(geometry.vertices.size());
        for (int s = 0; s <= kRound; ++s) {
            float a = kTau * static_cast<float>(s) / kRound;
            Vertex({radius * std::sin(a), y, radius * std::cos(a)}, n,
                   {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}, {0, 2});
        }
        for (int s = 0; s < kRound; ++s) {
            auto a = static_cast<std::uint16_t>(first + s);
            auto b = static_cast<std::uint16_t>(a + 1);
            // The angle runs from +Z towards +X, which is counter-clockwise seen from above, so a
            // disc facing down swaps the last two corners.
            if (facing > 0) {
                Triangle(centre, a, b);
            } else {
                Triangle(centre, b, a);
            }
        }
    }
};

struct Ring {
    float radius, y, normalRadial, normalY;
};

void Box(Builder& b) {
    b.Face({0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, {2, 1}, {1, 1});
    b.Face({-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}, {2, 1}, {1, 1});
    b.Face({0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0, 2}, {1, 1});
    b.Face({0, -0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 2}, {1, 1});
    b.Face({0, 0, 0.5f}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 1}, {1, 1});
    b.Face({0, 0, -0.5f}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 1}, {1, 1});
}

void Sphere(Builder& b) {
    b.Revolve(
        kRings,
        [](float t) {
            // Starts at pi so that y climbs from -0.5 to 0.5, the order Revolve's winding needs; t
            // = 0.5 gives pi / 2, the equator.
            float polar = std::numbers::pi_v<float> * (1.0f - t);  // bottom pole to top pole
            float r = std::sin(polar), y = std::cos(polar);
            return Ring{0.5f * r, 0.5f * y, r, y};
        },
        1);
}

void Cylinder(Builder& b) {
    b.Revolve(
        1,
        [](float t) {
            return Ring{0.5f, -1.0f + 2.0f * t, 1, 0};
        },
        2);
    b.Disc(1.0f, 0.5f, 1);
    b.Disc(-1.0f, 0.5f, -1);
}

void Capsule(Builder& b) {
    // Two hemispheres of radius 0.5 joined by a straight band from y = -0.5 to 0.5.
    constexpr int half = kRings / 2;
    b.Revolve(
        2 * half + 1,
        [](float t) {
            // Recovers the ring index from t, rounding because ring / 17 * 17 may fall just under
            // a whole number. Rings 0 to 8 form the lower half and 9 to 17 the upper; ring 8 (k =
            // 8, y = -0.5) and ring 9 (k = 0, y = 0.5) both have radius 0.5, so the quads between
            // them are the straight band.
            int ring = static_cast<int>(std::lround(t * (2 * half + 1)));
            bool top = ring > half;
            int k = top ? ring - half - 1 : ring;
            float polar = std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / half;  // 0 .. pi/2
            float r = top ? std::cos(polar) : std::sin(polar);
            float y = top ? std::sin(polar) : -std::cos(polar);
            float centre = top ? 0.5f : -0.5f;
            return Ring{0.5f * r, centre + 0.5f * y, r, y};
        },
        2);
}

void Cone(Builder& b) {
    // The side's normal leans up by the slope of a cone of radius 0.5 and height 1.
    constexpr float slope = 0.5f;
    b.Revolve(
        1,
        [](float t) {
            // The side runs along (-0.5, 1) in radius and height, and (1, 0.5) is at right angles
            // to it: -0.5 + 0.5 = 0. At the tip all 33 vertices share one point but keep their own
            // normals.
            return Ring{0.5f * (1.0f - t), -0.5f + t, 1, slope};
        },
        1);
    b.Disc(-0.5f, 0.5f, -1);
}

void Plane(Builder& b) {
    b.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0, 2}, {1, 1});
}

}  // namespace

PrimitiveGeometry BuildPrimitive(PrimitiveMesh mesh) {
    Builder b;
    switch (mesh) {
        case PrimitiveMesh::Box:
            Box(b);
            break;
        case PrimitiveMesh::Sphere:
            Sphere(b);
            break;
        case PrimitiveMesh::Cylinder:
            Cylinder(b);
            break;
        case PrimitiveMesh::Capsule:
            Capsule(b);
            break;
        case PrimitiveMesh::Cone:
            Cone(b);
            break;
        case PrimitiveMesh::Plane:
            Plane(b);
            break;
        case PrimitiveMesh::Composed:
            break;
    }
    return std::move(b.geometry);
}

std::vector<float> BuildWireSphere(int segments) {
    std::vector<float> lines;
    auto point = [&lines](Vec3 p) { lines.insert(lines.end(), {p.x, p.y, p.z}); };
    // Circles in XY, XZ and YZ with radius 1, two points per segment: 16 segments give 3 * 16 * 2
    // * 3 = 288 floats. Zero segments give an empty list.
    for (int circle = 0; circle < 3; ++circle)
        for (int s = 0; s < segments; ++s)
            for (int end = 0; end < 2; ++end) {
                float a = kTau * static_cast<float>(s + end) / static_cast<float>(segments);
                float c = std::cos(a), d = std::sin(a);
                point(circle == 0 ? Vec3{c, d, 0} : circle == 1 ? Vec3{c, 0, d} : Vec3{0, c, d});
            }
    return lines;
}

}  // namespace frontend
