/*
 * Matches a sprite name against a small constant table of built-in shapes, comparing whole names
 * with case.
 */
#include "frontend/core/SpriteShapes.h"

#include <array>
#include <utility>

namespace frontend {

std::optional<SpriteShape> SpriteShapeOf(std::string_view sprite) {
    static constexpr std::array<std::pair<std::string_view, SpriteShape>, 9> kNames{{
        {"", SpriteShape::Rect},
        {"Rounded", SpriteShape::Rounded},
        {"Pill", SpriteShape::Pill},
        {"Circle", SpriteShape::Circle},
        {"Ring", SpriteShape::Ring},
        {"Arrow", SpriteShape::Arrow},
        {"Note", SpriteShape::Note},
        {"Check", SpriteShape::Check},
        {"Star", SpriteShape::Star},
    }};
    for (const auto& [name, shape] : kNames)
        if (name == sprite) return shape;
    // An unknown name, or a known one in another case such as "pill", gives an empty optional
    // rather than a default shape.
    return std::nullopt;
}

}  // namespace frontend
