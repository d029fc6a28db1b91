/*
 * Passes a visitor through a record's own Fields() and notes the name, kind and address of each
 * member it declares. Of() starts the walk, the record calls back one override per field, and each
 * override ends in Note(). Author() searches the resulting list and writes through the address it
 * finds. The addresses point into the record itself, so a list must not be used after its record
 * is gone.
 */
#pragma once
// Lists the fields a record declares, as "Name:kind" with the member each name is bound to.
// Tests author records through it the way content does: by field name, not by mutators.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Fields.h"
#include "platform/SettingsAsset.h"

struct ListedField {
    std::string name;
    std::string kind;
    // Untyped, so `kind` is the only record of what it points to; check it before casting.
    void* slot;
};

class FieldLister final : public FieldVisitor {
public:
    static std::vector<ListedField> Of(SettingsAsset& record) {
        FieldLister lister;
        record.Fields(lister);
        // Copies the list out of the local lister, in the order the record declared its fields.
        return lister._fields;
    }

    void Value(std::string_view name, FieldValue value) override {
        // The pointer's static type picks the KindOf overload, so a value type without one fails
        // to compile instead of being listed wrongly.
        std::visit([&](auto* slot) { Note(name, KindOf(slot), slot); }, value);
    }
    void Asset(std::string_view name, const Object*& asset, FieldType type) override {
        Note(name, "asset<" + type.name() + ">", &asset);
    }
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override {
        // Notes the list that the slot refers to. The ListSlot is a by-value parameter, and its
        // own address would be dead after the call.
        Note(name, "assets<" + type.name() + ">", list.list);
    }
    void Reference(std::string_view name, ObjectId& target, FieldType type) override {
        Note(name, "ref<" + type.name() + ">", &target);
    }
    void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) override {
        Note(name, "refs<" + type.name() + ">", list.list);
    }

private:
    static const char* KindOf(bool*) { return "bool"; }
    static const char* KindOf(int*) { return "int"; }
    static const char* KindOf(float*) { return "float"; }
    static const char* KindOf(std::string*) { return "string"; }
    static const char* KindOf(Vec2*) { return "Vec2"; }
    static const char* KindOf(Vec2Int*) { return "Vec2Int"; }
    static const char* KindOf(Vec3*) { return "Vec3"; }
    static const char* KindOf(Quat*) { return "Quat"; }
    static const char* KindOf(ColorRGBA*) { return "ColorRGBA"; }
    static const char* KindOf(EaseCurve*) { return "EaseCurve"; }
    static const char* KindOf(std::vector<int>*) { return "list<int>"; }
    static const char* KindOf(std::vector<float>*) { return "list<float>"; }
    static const char* KindOf(std::vector<ColorRGBA>*) { return "list<ColorRGBA>"; }
    static const char* KindOf(std::vector<std::string>*) { return "list<string>"; }

    void Note(std::string_view name, std::string kind, void* slot) {
        _fields.push_back({std::string(name), std::move(kind), slot});
    }
    std::vector<ListedField> _fields;
};

// Writes one authored int or float field by name, the way the content loader does.
template <class T>
void Author(SettingsAsset& record, std::string_view name, T value) {
    // The line below has just two kind names to choose from, so other types are refused at compile
    // time.
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>);
    constexpr std::string_view kind = std::is_same_v<T, int> ? "int" : "float";
    for (const ListedField& field : FieldLister::Of(record)) {
        // The kind must match as well as the name, because the cast relies on it. Passing 1 for a
        // float field finds no match and ends in the failure below; the caller has to write 1.0f.
        if (field.name == name && field.kind == kind) {
            *static_cast<T*>(field.slot) = value;
            return;
        }
    }
    // Reached only when nothing matched, so the record is unchanged. The failure is not fatal and
    // the calling test goes on.
    ADD_FAILURE() << "the record declares no " << kind << " field " << name;
}
