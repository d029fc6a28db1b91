/*
 * Answers the four kinds of asset and object fields with one shared error, without reading or
 * changing the slot. A record that declares such a field therefore fails both to save and to load,
 * even when the reference is empty.
 */
#include "library/data/ValueFieldVisitor.h"

#include "library/files/DataFileError.h"

namespace {
constexpr std::string_view kNotAValue =
    "refers to an asset or a scene object; data files hold plain values only";
}  // namespace

void ValueFieldVisitor::Asset(std::string_view name, const Object*&, FieldType) {
    Fail(name, kNotAValue);
}

void ValueFieldVisitor::AssetList(std::string_view name, ListSlot<const Object*>, FieldType) {
    Fail(name, kNotAValue);
}

void ValueFieldVisitor::Reference(std::string_view name, ObjectId&, FieldType) {
    Fail(name, kNotAValue);
}

void ValueFieldVisitor::ReferenceList(std::string_view name, ListSlot<ObjectId>, FieldType) {
    Fail(name, kNotAValue);
}

void ValueFieldVisitor::Fail(std::string_view field, std::string_view problem) const {
    throw DataFileError(_path, "field \"" + std::string(field) + "\" " + std::string(problem));
}
