/*
 * Turns a field's kind into the short word a person reads for it. The switch has no default
 * branch, so a compiler that warns about unhandled enumerators can point here when a kind is added
 * to the enum. The views returned are of string literals and stay valid for the whole run.
 */
#include "app/editor/FieldKind.h"

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "Vec2";
        case FieldKind::Vec2Int:
            return "Vec2Int";
        case FieldKind::Vec3:
            return "Vec3";
        case FieldKind::Quat:
            return "Quat";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Ease:
            return "ease";
        case FieldKind::IntList:
            return "int list";
        case FieldKind::FloatList:
            return "float list";
        case FieldKind::ColorList:
            return "colour list";
        case FieldKind::StringList:
            return "string list";
        case FieldKind::Asset:
            return "asset";
        case FieldKind::AssetList:
            return "asset list";
        case FieldKind::Reference:
            return "reference";
        case FieldKind::ReferenceList:
            return "reference list";
    }
    // Reached only when the value matches no enumerator, such as a number cast to the enum.
    return "?";
}
