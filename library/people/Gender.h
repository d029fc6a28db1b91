#pragma once

#include <string_view>

enum class Gender { Male = 0, Female = 1 };

// The name as declared: "Male" or "Female".
std::string_view GenderName(Gender gender);
