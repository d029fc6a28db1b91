#pragma once
// The numbers a vector, rotation or colour is made of, in the order both data files store
// them and under the names the JSON file gives them, listed once for every data-file visitor.

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/Math.h"

namespace ValueParts {

template <class T>
inline constexpr bool kComposite =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2Int> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, ColorRGBA>;

// The parts of `value` as references (const when `value` is); a single number is its own part.
template <class T>
auto Of(T& value) {
    using Kind = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Kind, Vec2> || std::is_same_v<Kind, Vec2Int>)
        return std::tie(value.x, value.y);
    else if constexpr (std::is_same_v<Kind, Vec3>)
        return std::tie(value.x, value.y, value.z);
    else if constexpr (std::is_same_v<Kind, Quat>)
        return std::tie(value.x, value.y, value.z, value.w);
    else if constexpr (std::is_same_v<Kind, ColorRGBA>)
        return std::tie(value.r, value.g, value.b, value.a);
    else
        return std::tie(value);
}

template <class T>
constexpr auto Names() {
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2Int>)
        return std::array<std::string_view, 2>{"x", "y"};
    else if constexpr (std::is_same_v<T, Vec3>)
        return std::array<std::string_view, 3>{"x", "y", "z"};
    else if constexpr (std::is_same_v<T, Quat>)
        return std::array<std::string_view, 4>{"x", "y", "z", "w"};
    else {
        static_assert(std::is_same_v<T, ColorRGBA>, "only vectors, rotations and colours have named parts");
        return std::array<std::string_view, 4>{"r", "g", "b", "a"};
    }
}

}  // namespace ValueParts
