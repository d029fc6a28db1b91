#pragma once
// Reads a record from the JSON text of a "data.json" file (the shapes of JsonRecordWriter.h).
// The constructor parses the text; visiting a record then fills each declared field the
// object holds. A missing field keeps its value; a field of the wrong shape, or text that is
// not a JSON object, is a DataFileError naming the file and the field.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "library/data/ValueFieldVisitor.h"

class JsonRecordReader final : public ValueFieldVisitor {
public:
    JsonRecordReader(std::string_view text, std::string path);

    void Value(std::string_view name, FieldValue value) override;

private:
    // The value of any kind a data file holds, from its JSON.
    template <class T>
    T Decode(std::string_view name, const nlohmann::json& value) const;
    const nlohmann::json* Member(std::string_view name) const;
    float Number(std::string_view name, const nlohmann::json& value) const;
    int Whole(std::string_view name, const nlohmann::json& value) const;
    std::string Text(std::string_view name, const nlohmann::json& value) const;

    nlohmann::json _object;
};
