#pragma once
// How a float is spelled in JSON. Either spelling reads back as the very same float.

#include <nlohmann/json.hpp>

namespace engine {

enum class FloatSpelling {
    // The fewest digits that read back as the float, and no fraction for a whole one: 0.1,
    // 16, -0.0, 3.4028235e+38. How a person writes numbers in content.
    Shortest,
    // The float widened to a double: 0.10000000149011612, 16.0. The save store's files have
    // spelled floats so since their first version, and keep doing so byte for byte.
    Widened,
};

// `value` must be finite: JSON has no spelling for the others.
nlohmann::json SpellFloat(float value, FloatSpelling spelling);

}  // namespace engine
