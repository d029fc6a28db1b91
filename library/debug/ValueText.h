#pragma once
// How a watched value reads in the debug watch list, appended to a reused string:
//
//   bool          "True" or "False"
//   integers      decimal digits
//   float, double the shortest text that reads back as the same number ('.' as the point)
//   text          itself
//   Vec2, Vec3    "X:1.5 Y:-2 Z:0.25"
//   anything else what its operator<< writes

#include <charconv>
#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "library/text/NumberText.h"
#include "platform/Math.h"

namespace ValueText {

void AppendVector(std::string& out, Vec2 v);
void AppendVector(std::string& out, Vec3 v);

template <class T>
concept Streamable = requires(std::ostream& stream, const T& value) {
    stream << value;
};

template <class T>
void Append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        NumberText::AppendShortest(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        AppendVector(out, value);
    } else {
        static_assert(Streamable<T>, "a watched value needs an operator<< to be shown");
        std::ostringstream stream;
        stream << value;
        out += stream.str();
    }
}

}  // namespace ValueText
