#pragma once
// Reads one record of a "data.bin" file (layout in BinaryFormat.h). The constructor reads and
// checks the header and the whole payload; visiting a record then fills each declared field
// that the file holds. A field the file lacks keeps its value; a field stored with another
// type, or any damage to the file, is a DataFileError naming the file and the place.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/data/BinaryFormat.h"
#include "library/data/ValueFieldVisitor.h"

class BinaryRecordReader final : public ValueFieldVisitor {
public:
    // Reads from the stream's position; bytes after the payload are left unread.
    BinaryRecordReader(std::istream& stream, std::string path);
    // The fields point into the payload.
    BinaryRecordReader(const BinaryRecordReader&) = delete;
    BinaryRecordReader& operator=(const BinaryRecordReader&) = delete;

    void Value(std::string_view name, FieldValue value) override;

private:
    // Decodes any kind of value a data file holds.
    template <class T>
    void Read(std::string_view name, T& value);
    struct StoredField {
        std::string_view name;
        std::uint8_t tag;
        std::string_view value;
    };
    void ReadPayload(std::istream& stream);
    void IndexFields();
    // The stored value of the field, or nothing when the file lacks it. `size` (when given)
    // is the exact length a value of this type has.
    std::optional<std::string_view> Value(std::string_view name, BinaryFormat::Tag tag,
                                          std::optional<std::size_t> size = std::nullopt) const;

    std::string _payload;
    std::vector<StoredField> _fields;
};
