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
    // Encodes any kind of value FieldValue can point at.
    template <class T>
    void Write(std::string_view name, const T& value);
    void Put(std::string_view name, BinaryFormat::Tag tag, std::string_view value);
    std::string _payload;
};
