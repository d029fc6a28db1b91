#pragma once
// Writes a record's fields as one JSON object under their field names, in declaration order.
// Vectors, rotations and colours are objects of their components ({"x":..,"y":..},
// {"r":..,"g":..,"b":..,"a":..}), ease curves their names ("OutBack"), lists arrays. A value
// JSON cannot carry (a float that is not a finite number, text that is not UTF-8) is refused,
// since it would not read back.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "library/data/ValueFieldVisitor.h"

class JsonRecordWriter final : public ValueFieldVisitor {
public:
    // `path` only names the file in errors.
    explicit JsonRecordWriter(std::string path) : ValueFieldVisitor(std::move(path)) {}

    void Value(std::string_view name, FieldValue value) override;

    // The object written compactly, without indentation.
    std::string Text() const { return _object.dump(); }

private:
    // The JSON of any kind of value a data file holds.
    template <class T>
    nlohmann::ordered_json Encode(std::string_view name, const T& value) const;
    nlohmann::ordered_json Number(std::string_view name, float value) const;
    nlohmann::ordered_json Utf8(std::string_view name, const std::string& value) const;

    nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};
