#pragma once
// What a declared field holds, as the inspector and the edit rules tell them apart: one kind per
// value kind of platform/Fields.h, enums (ints with named values) and the four kinds of
// reference.

#include <string_view>

enum class FieldKind {
    Bool,
    Int,
    Enum,
    Float,
    String,
    Vec2,
    Vec2Int,
    Vec3,
    Quat,
    Color,
    Ease,
    IntList,
    FloatList,
    ColorList,
    StringList,
    Asset,  // a template or a settings record, by content path
    AssetList,
    Reference,  // a node or component of the same file, by id
    ReferenceList,
};

// "float", "asset list", ...
std::string_view FieldKindName(FieldKind kind);
