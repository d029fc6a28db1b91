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

    using FieldVisitor::Field;
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Field(std::string_view name, Vec2Int& value) override;
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Quat& value) override;
    void Field(std::string_view name, ColorRGBA& value) override;
    void Field(std::string_view name, EaseCurve& value) override;
    void Field(std::string_view name, std::vector<ColorRGBA>& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;

    // Header and payload of everything visited so far.
    std::string FileBytes() const;

private:
    void Put(std::string_view name, BinaryFormat::Tag tag, std::string_view value);
    std::string _payload;
};
