/*
 * Vector, colour, rotation and matrix arithmetic on small structs that are passed by value and
 * share no state. Degrees become quaternions through half-angle sines and cosines, a quaternion
 * turns vectors by cross products, and the matrix takes its columns from three turned axes.
 * Products of quaternions and of matrices both apply the right operand first. The rotation code
 * expects unit quaternions and does not check for them. Several functions test for near-zero
 * lengths or clamp cosines, because rounding would otherwise produce NaNs.
 */
#pragma once
// Plain value types of the game: Y is up, a node's forward is +Z, right is +X.
// Rotations are unit quaternions; angles given in degrees where the game authors them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison of each part, with no tolerance: values computed along different routes may
    // differ in the last bit and compare unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vec2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A zero vector stays zero instead of turning into NaNs.
    Vec3 Normalized() const {
        float m = Magnitude();
        // The result has length 1 or 0, nothing between; LookRotation relies on this. Lengths up
        // to 1e-6 count as zero too.
        return m > 1e-6f ? *this / m : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// t is not clamped: 1.5 goes half the distance past b.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Magnitude();
}

// Spherical interpolation of two directions: the angle and the length are both interpolated,
// so turning a facing towards a shorter target vector also shortens it.
inline Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float la = a.Magnitude(), lb = b.Magnitude();
    // A vector this short has no usable direction, so the blend is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float d = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(d) * t;
    // What is left of nb without its part along na: the direction, square to na, in which the turn
    // goes.
    Vec3 rel = nb - na * d;
    if (rel.SqrMagnitude() < 1e-12f) {
        // Opposite or equal directions: any perpendicular axis is as good as another.
        if (d > 0) return Lerp(a, b, t);
        // The cross product shrinks to nothing when na is parallel to the chosen axis, so a nearly
        // vertical na uses Right instead of Up.
        rel = std::fabs(na.y) < 0.99f ? Cross(na, Vec3::Up()) : Cross(na, Vec3::Right());
    }
    rel = rel.Normalized();
    return (na * std::cos(theta) + rel * std::sin(theta)) * Lerp(la, lb, t);
}

struct ColorRGBA {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ColorRGBA&) const = default;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    // Compares parts, not rotations: q and -q turn vectors alike but are unequal here. Angle
    // treats them as the same.
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }

    // (a * b) * v equals a * (b * v), so b acts first; swapping the operands generally gives
    // another rotation.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Equals q * v * inverse(q) for a unit quaternion, without two full products. A turn of 90
    // degrees about Up takes +Z to +X.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // The conjugate, which is the inverse only at unit length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quat{x / m, y / m, z / m, w / m} : Quat{};
    }

    static Quat AngleAxis(float degrees, Vec3 axis);
    // Euler angles in degrees, applied Z, then X, then Y (the usual order of scene editors).
    static Quat Euler(Vec3 degrees);
    Vec3 EulerAngles() const;
    // The rotation whose forward (+Z) is `forward` with `up` kept as upright as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat Slerp(Quat a, Quat b, float t);
    static float Angle(Quat a, Quat b);
};

inline Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    // Half the angle in radians, hence 360 and not 180: 90 degrees gives pi / 4.
    float h = degrees * std::numbers::pi_v<float> / 360.0f;
    Vec3 n = axis.Normalized() * std::sin(h);
    return {n.x, n.y, n.z, std::cos(h)};
}

inline Quat Quat::Euler(Vec3 d) {
    return AngleAxis(d.y, Vec3::Up()) * AngleAxis(d.x, Vec3::Right()) * AngleAxis(d.z, Vec3::Forward());
}

// Angles may come back as a different but equal triple: Euler({100, 0, 0}) reads as about (80,
// 180, 180), since asin keeps X within 90 degrees of level.
inline Vec3 Quat::EulerAngles() const {
    constexpr float kDeg = 180.0f / std::numbers::pi_v<float>;
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.8 degrees of straight up or down, Y and Z turn about nearly the same axis and
    // cannot be told apart. The other branch gives the whole turn to Y and sets Z to 0.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    // Negative angles move up a full turn, so -30 reads as 330.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex * kDeg), wrap(ey * kDeg), wrap(ez * kDeg)};
}

inline Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    // f has length 1 or 0, so 0.5 separates the two; without a direction the result is the
    // identity.
    if (f.SqrMagnitude() < 0.5f) return {};
    Vec3 r = Cross(up, f);
    if (r.SqrMagnitude() < 1e-8f) r = Cross(Vec3::Forward(), f);  // looking straight up or down
    r = r.Normalized();
    // Already of unit length, because f and r are perpendicular unit vectors.
    Vec3 u = Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m11 = u.y, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // The trace is 4w² - 1, so a positive one means |w| > 0.5 and dividing by s = 4w is well
    // conditioned. Otherwise the largest diagonal entry picks the largest of x, y and z as
    // divisor. Facing -Z gives a trace of -1 and m11 = 1, so s = 4 and q = (0, 1, 0, 0).
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

// Unlike the Slerp of directions, this one does not clamp t.
inline Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a sine close to zero below; over so small an arc a
    // normalized straight blend is practically the same.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(d);
    float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

inline float Quat::Angle(Quat a, Quat b) {
    // d is the cosine of half the angle between the rotations. The absolute value makes q and -q
    // zero apart and keeps the result within 0 to 180 degrees.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

// Column-major affine transform, as the renderer uploads it.
struct Mat4 {
    // Column c, row r is at m[c * 4 + r], so the translation sits in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s) {
        // Each column is a scaled axis after rotation, so points are scaled first, then rotated,
        // then moved.
        Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
        return {{cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1}};
    }
    // Takes w as 1 and ignores the bottom row, so there is no perspective divide.
    Vec3 TransformPoint(Vec3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Mat4 operator*(const Mat4& o) const {
        // Built in a separate matrix, so m and o stay intact while they are read, even in a = a *
        // b.
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = v;
            }
        return r;
    }
};
