/*
 * Saves and loads one record by running the caller's field callback against a binary writer or
 * reader. Both directions log a failure in serialising or deserialising and rethrow the same
 * exception, so the caller still has to handle it.
 */
#include "library/data/BinaryDataFile.h"

#include <filesystem>
#include <fstream>

#include "library/data/BinaryRecordReader.h"
#include "library/data/BinaryRecordWriter.h"
#include "library/files/DataFileError.h"
#include "library/files/TextFile.h"
#include "platform/Log.h"

namespace BinaryDataFile {
namespace {
void LogFailure(std::string_view what, const std::exception& failure) {
    Log::Error(std::string(what) + failure.what());
}

// The error_code overload does not throw: a path that is missing or cannot be queried passes here
// and is left to the open that follows.
void RefuseFolder(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw DataFileError(path, "is a folder, not a file");
}

}  // namespace

void Write(const std::string& path, const RecordFields& fields) {
    // The bytes are made before the file is touched, so a record that cannot be written
    // leaves the file as it was.
    std::string bytes;
    try {
        BinaryRecordWriter writer(path);
        // The callback only collects fields in memory; FileBytes then adds the header.
        fields(writer);
        bytes = writer.FileBytes();
    } catch (const std::exception& failure) {
        LogFailure("Serialization failed due to: ", failure);
        throw;
    }
    try {
        RefuseFolder(path);
        TextFile::WriteAll(path, bytes);
    } catch (const std::exception& failure) {
        LogFailure("File save failed due to: ", failure);
        throw;
    }
}

void Read(const std::string& path, const RecordFields& fields) {
    RefuseFolder(path);
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw DataFileError(path, "cannot be opened for reading");
    try {
        BinaryRecordReader reader(stream, path);
        // Fields are filled one by one, so those visited before a failure keep their new values.
        fields(reader);
    } catch (const std::exception& failure) {
        LogFailure("Deserialization failed due to: ", failure);
        throw;
    }
}

}  // namespace BinaryDataFile
