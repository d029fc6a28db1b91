#pragma once
// The fixed size of both cells of a watch-list row, in screen pixels.

struct GUILayoutOptions {
    float height = 72;
    float width = 144;
    constexpr bool operator==(const GUILayoutOptions&) const = default;
};
