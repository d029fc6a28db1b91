#pragma once
// Reads a record from the JSON text of a "data.json" file (the shapes of JsonRecordWriter.h).
// The constructor parses the text; visiting a record then fills each declared field the
// object holds. A missing field keeps its value; a field of the wrong shape, or text that is
// not a JSON object, is a DataFileError naming the file and the field.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "library/data/ValueFieldVisitor.h"

class JsonRecordReader final : public ValueFieldVisitor {
public:
    JsonRecordReader(std::string_view text, std::string path);

    void Value(std::string_view name, FieldValue value) override;

private:
    // One per kind of value; Value picks the one for the field.
    void Read(std::string_view name, bool& value);
    void Read(std::string_view name, int& value);
    void Read(std::string_view name, float& value);
    void Read(std::string_view name, std::string& value);
    void Read(std::string_view name, Vec2& value);
    void Read(std::string_view name, Vec2Int& value);
    void Read(std::string_view name, Vec3& value);
    void Read(std::string_view name, Quat& value);
    void Read(std::string_view name, ColorRGBA& value);
    void Read(std::string_view name, EaseCurve& value);
    void Read(std::string_view name, std::vector<ColorRGBA>& value);
    void Read(std::string_view name, std::vector<std::string>& value);
    void Read(std::string_view name, std::vector<int>& value);
    void Read(std::string_view name, std::vector<float>& value);
    const nlohmann::json* Member(std::string_view name) const;
    float Number(std::string_view name, const nlohmann::json& value) const;
    int Whole(std::string_view name, const nlohmann::json& value) const;
    std::string Text(std::string_view name, const nlohmann::json& value) const;
    // The named components of an object value, each a number ("x", "y", "z").
    template <std::size_t N>
    std::array<float, N> Components(std::string_view name, const nlohmann::json& value,
                                    const std::array<const char*, N>& keys) const;

    nlohmann::json _object;
};
