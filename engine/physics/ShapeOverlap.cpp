/*
 * Decides exactly whether two shapes meet, with one method for each pairing. Two boxes go through
 * a separating axis test on BoxFrames. Every other shape is a segment thickened by a radius, so a
 * pairing with one compares a squared distance with the squared radius or sum of radii, which
 * needs no square root.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>

namespace engine {
namespace {

// A box as centre, unit axes and half extents.
struct BoxFrame {
    Vec3 center;
    Vec3 axis[3];
    float half[3];
};

constexpr float kTiny = 1e-6f;

BoxFrame FrameOf(const WorldShape& s) {
    static constexpr Vec3 kWorldAxes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    BoxFrame f{s.center, {}, {}};
    for (int i = 0; i < 3; ++i) {
        f.half[i] = s.halfAxes[i].Magnitude();
        f.axis[i] = f.half[i] > kTiny ? s.halfAxes[i] / f.half[i] : Vec3{};
    }
    // A flat box (a zero size) still needs a direction for its flat axis.
    for (int i = 0; i < 3; ++i) {
        if (f.half[i] > kTiny) continue;
        Vec3 n = Cross(f.axis[(i + 1) % 3], f.axis[(i + 2) % 3]);
        // Two unit axes at right angles give a product of squared length 1. If one of them is
        // still zero the product is zero, and the world axis stands in.
        f.axis[i] = n.SqrMagnitude() > 0.5f ? n.Normalized() : kWorldAxes[i];
    }
    return f;
}

float PointBoxDistanceSq(const BoxFrame& b, Vec3 p) {
    Vec3 d = p - b.center;
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        // Only the part beyond a face counts: a projection of 1.5 against a half size of 1 adds
        // 0.25, and a point inside adds nothing on any axis.
        float outside = std::fabs(Dot(d, b.axis[i])) - b.half[i];
        if (outside > 0) sum += outside * outside;
    }
    return sum;
}

// The squared distance from a box is convex along a segment, so a golden-section search
// finds its minimum.
float SegmentBoxDistanceSq(const BoxFrame& b, Vec3 p0, Vec3 p1) {
    Vec3 d = p1 - p0;
    auto at = [&](float t) { return PointBoxDistanceSq(b, p0 + d * t); };
    // The search below probes only inside the segment, so the ends are measured here and kept for
    // the final minimum.
    float best = std::min(at(0), at(1));
    if (best == 0 || d.SqrMagnitude() < kTiny * kTiny) return best;
    constexpr float kGolden = 0.618034f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // Each round keeps 0.618 of the interval, so 32 rounds leave about 2e-7 of it; a distance of
    // zero cannot improve and ends the search.
    for (int i = 0; i < 32 && std::min(f1, f2) > 0; ++i) {
        // The minimum cannot lie beyond the worse probe, so that end is cut off. The better probe
        // already sits where the next round needs one, which saves an evaluation.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = at(x2);
        }
    }
    return std::min({best, f1, f2});
}

float SegmentSegmentDistanceSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    constexpr float kEps = 1e-12f;
    if (a <= kEps && e <= kEps) return Dot(r, r);
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // For nearly parallel segments the division is unreliable, so s starts at 0 and the
            // lines below find the t that fits. The limit scales with a * e, making it independent
            // of segment length.
            s = denom > kEps * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the second segment it is set to the nearer end and s is solved again
            // for that point. With a = 16, c = -4 and t = -0.5, t becomes 0 and s 0.25.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Boxes are apart exactly when some axis separates their projections, and the candidates are three
// face axes from each box and nine edge products.
bool BoxesOverlap(const BoxFrame& a, const BoxFrame& b) {
    Vec3 between = b.center - a.center;
    auto separated = [&](Vec3 axis) {
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Dot(a.axis[i], axis));
            rb += b.half[i] * std::fabs(Dot(b.axis[i], axis));
        }
        return std::fabs(Dot(between, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axis[i]) || separated(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The product is not normalized: its length scales the centre distance and both
            // reaches alike, so the comparison still holds.
            Vec3 axis = Cross(a.axis[i], b.axis[j]);
            // Parallel edges give no axis; the face axes above already cover them.
            if (axis.SqrMagnitude() > kTiny && separated(axis)) return false;
        }
    return true;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxesOverlap(FrameOf(a), FrameOf(b));
    if (aBox || bBox) {
        const WorldShape& box = aBox ? a : b;
        const WorldShape& round = aBox ? b : a;
        float d =
            SegmentBoxDistanceSq(FrameOf(box), round.center - round.segment, round.center + round.segment);
        return d <= round.radius * round.radius;
    }
    float reach = a.radius + b.radius;
    return SegmentSegmentDistanceSq(a.center - a.segment, a.center + a.segment, b.center - b.segment,
                                    b.center + b.segment) <= reach * reach;
}

}  // namespace engine
