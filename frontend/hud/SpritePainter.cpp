/*
 * Draws each built-in shape with ImGui primitives, scaled to the rectangle it is given. Round
 * parts, corner radii and most line widths derive from the shorter side, so they keep their
 * proportions in a stretched box, while the arrow and the check mark follow width and height
 * separately.
 */
#include "frontend/hud/SpritePainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The same colour a shade darker, for the inner marks of a note.
ImU32 Darker(ImU32 color) {
    // Only the colour channels are scaled; alpha stays, so the marks fade with the note.
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
    return ImGui::ColorConvertFloat4ToU32({c.x * 0.7f, c.y * 0.7f, c.z * 0.7f, c.w});
}

void Star(ImDrawList& list, ImVec2 centre, float radius, ImU32 color) {
    ImVec2 points[10];
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        // Ten points 36 degrees apart, starting straight up; even ones are the tips and odd ones
        // the notches at 45% of the radius.
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        points[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    }
    // A star is not convex: a fan of triangles from its centre.
    for (int i = 0; i < 10; ++i) list.AddTriangleFilled(centre, points[i], points[(i + 1) % 10], color);
}

}  // namespace

void DrawSpriteShape(ImDrawList& list, SpriteShape shape, Vec2 min, Vec2 max, unsigned int color) {
    const ImVec2 a{min.x, min.y}, b{max.x, max.y};
    const float w = max.x - min.x, h = max.y - min.y, shorter = std::min(w, h);
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    switch (shape) {
        case SpriteShape::Rect:
            list.AddRectFilled(a, b, color);
            return;
        case SpriteShape::Rounded:
            list.AddRectFilled(a, b, color, shorter * 0.22f);
            return;
        case SpriteShape::Pill:
            // A radius of half the shorter side turns the short ends into half circles.
            list.AddRectFilled(a, b, color, shorter * 0.5f);
            return;
        case SpriteShape::Circle:
            list.AddCircleFilled(centre, shorter * 0.5f, color, 48);
            return;
        case SpriteShape::Ring: {
            const float thickness = shorter * 0.08f;
            // The stroke is centred on its path, so the radius gives up half the thickness. In a
            // 100 pixel box the stroke is 8 wide at radius 46, and its outer edge lands on 50.
            list.AddCircle(centre, shorter * 0.5f - thickness * 0.5f, color, 64, thickness);
            return;
        }
        case SpriteShape::Arrow: {
            // Half the shaft's width: the shaft takes 36% of the box.
            const float shaft = w * 0.18f;
            const float headTop = min.y + h * 0.45f;
            // Runs one pixel into the head so that no seam shows between the two. The head fills
            // the lower 55% and points down.
            list.AddRectFilled({centre.x - shaft, min.y}, {centre.x + shaft, headTop + 1}, color,
                               shaft * 0.5f);
            list.AddTriangleFilled({min.x, headTop}, {max.x, headTop}, {centre.x, max.y}, color);
            return;
        }
        case SpriteShape::Note: {
            list.AddRectFilled(a, b, color, shorter * 0.12f);
            const ImU32 ink = Darker(color);
            list.AddRect({min.x + shorter * 0.12f, min.y + shorter * 0.12f},
                         {max.x - shorter * 0.12f, max.y - shorter * 0.12f}, ink, shorter * 0.06f, 0,
                         shorter * 0.05f);
            list.AddCircleFilled(centre, shorter * 0.22f, ink, 32);
            return;
        }
        case SpriteShape::Check: {
            // In a 100 by 100 box the stroke goes from (15, 55) down to (40, 80) and up to (85,
            // 25).
            const ImVec2 points[3] = {{min.x + w * 0.15f, min.y + h * 0.55f},
                                      {min.x + w * 0.40f, min.y + h * 0.80f},
                                      {min.x + w * 0.85f, min.y + h * 0.25f}};
            list.AddPolyline(points, 3, color, 0, shorter * 0.14f);
            return;
        }
        case SpriteShape::Star:
            Star(list, centre, shorter * 0.5f, color);
            return;
    }
}

}  // namespace frontend
