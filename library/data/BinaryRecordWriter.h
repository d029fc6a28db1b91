#pragma once
// Writes a record's fields into the bytes of a "data.bin" file (layout in BinaryFormat.h).

#include <string>
#include <string_view>

#include "library/data/BinaryFormat.h"
#include "library/data/ValueFieldVisitor.h"

class BinaryRecordWriter final : public ValueFieldVisitor {
public:
    // `path` only names the file in errors.
    explicit BinaryRecordWriter(std::string path) : ValueFieldVisitor(std::move(path)) {}

    void Value(std::string_view name, FieldValue value) override;

    // Header and payload of everything visited so far.
    std::string FileBytes() const;

private:
    // One per kind of value; Value picks the one for the field.
    void Write(std::string_view name, bool& value);
    void Write(std::string_view name, int& value);
    void Write(std::string_view name, float& value);
    void Write(std::string_view name, std::string& value);
    void Write(std::string_view name, Vec2& value);
    void Write(std::string_view name, Vec2Int& value);
    void Write(std::string_view name, Vec3& value);
    void Write(std::string_view name, Quat& value);
    void Write(std::string_view name, ColorRGBA& value);
    void Write(std::string_view name, EaseCurve& value);
    void Write(std::string_view name, std::vector<ColorRGBA>& value);
    void Write(std::string_view name, std::vector<std::string>& value);
    void Write(std::string_view name, std::vector<int>& value);
    void Write(std::string_view name, std::vector<float>& value);
    void Put(std::string_view name, BinaryFormat::Tag tag, std::string_view value);
    std::string _payload;
};
