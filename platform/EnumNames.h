#pragma once
// The names of an enum's values, for what shows fields to a person (the editor's inspector).
// Content still spells an enum as its int. An enum names its values with a function beside it,
// found by argument-dependent lookup:
//
//   enum class StackType { Box = 0, Item = 1 };
//   inline constexpr EnumName kStackTypeNames[] = {{"Box", 0}, {"Item", 1}};
//   constexpr std::span<const EnumName> FieldEnumNames(StackType) { return kStackTypeNames; }
//
// An enum without one travels as a plain int.

#include <span>
#include <string_view>

struct EnumName {
    std::string_view name;
    int value;
};

template <class E>
constexpr std::span<const EnumName> EnumNamesOf() {
    if constexpr (requires(E e) { FieldEnumNames(e); }) {
        return FieldEnumNames(E{});
    } else {
        return {};
    }
}
