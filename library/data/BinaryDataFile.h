#pragma once
// "data.bin" on disk. Failures are logged as the savers promise, then thrown on.

#include <string>

#include "library/data/RecordFields.h"

namespace BinaryDataFile {
// Writes the record over the start of the file, creating it if missing and without
// truncating it: the format marks its own end, so longer leftovers are never read.
// A file that cannot be opened fails without a log line; a failure to serialise logs
// "Serialization failed due to: ..." first.
void Write(const std::string& path, const RecordFields& fields);
// Fills the record's fields from the file. A file that cannot be opened fails without a log
// line; a file that cannot be deserialised logs "Deserialization failed due to: ..." first.
void Read(const std::string& path, const RecordFields& fields);
}  // namespace BinaryDataFile
