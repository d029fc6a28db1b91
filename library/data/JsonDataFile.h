#pragma once
// "data.json" on disk: one compact JSON object. Failures are logged as the savers promise,
// then thrown on.

#include <string>

#include "library/data/RecordFields.h"

namespace JsonDataFile {
// Replaces the file's content with the record. Logs "Serialization failed due to: ..." when
// the record cannot be converted, "File save failed due to: ..." when the file cannot be written.
void Write(const std::string& path, const RecordFields& fields);
// Fills the record's fields from the file. Logs "Couldn't read data from <path> due to: ..."
// when the file cannot be read, "Deserialization failed due to: ..." when its text is no record.
void Read(const std::string& path, const RecordFields& fields);
}  // namespace JsonDataFile
