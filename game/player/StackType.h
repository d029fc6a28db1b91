#pragma once
// The two kinds of carried object; drop areas take only the kind they accept.

#include "platform/EnumNames.h"

enum class StackType { Box = 0, Item = 1 };
inline constexpr EnumName kStackTypeNames[] = {{"Box", 0}, {"Item", 1}};
constexpr std::span<const EnumName> FieldEnumNames(StackType) {
    return kStackTypeNames;
}
