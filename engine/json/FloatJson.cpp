#include "engine/json/FloatJson.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace engine {
namespace {
nlohmann::json Shortest(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    // to_chars writes a whole float without a fraction when that is shortest ("16"); a JSON
    // integer keeps it so. Negative zero stays a float, or it would lose its sign.
    if (text.find_first_of(".e") == std::string_view::npos && text != "-0") {
        std::int64_t whole = 0;
        if (std::from_chars(text.data(), end, whole).ec == std::errc()) return whole;
    }
    // The double nearest the shortest decimal has that decimal as its own shortest spelling
    // (a double holds every decimal of up to 15 digits apart), and JSON dumps doubles so.
    double nearest = 0;
    std::from_chars(text.data(), end, nearest);
    return nearest;
}
}  // namespace

nlohmann::json SpellFloat(float value, FloatSpelling spelling) {
    if (spelling == FloatSpelling::Shortest) return Shortest(value);
    return static_cast<double>(value);
}

}  // namespace engine
