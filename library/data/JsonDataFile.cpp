/*
 * Moves a record between its field declaration and a file in two steps, conversion and disk
 * access. Each step has its own try block, so the log tells which one failed before the same
 * exception goes on to the caller. Write builds the full text before it touches the file, so a
 * record that cannot be converted leaves the old file as it was.
 */
#include "library/data/JsonDataFile.h"

#include "library/data/JsonRecordReader.h"
#include "library/data/JsonRecordWriter.h"
#include "library/files/TextFile.h"
#include "platform/Log.h"

namespace JsonDataFile {

void Write(const std::string& path, const RecordFields& fields) {
    std::string text;
    try {
        JsonRecordWriter writer(path);
        fields(writer);
        text = writer.Text();
    } catch (const std::exception& failure) {
        Log::Error(std::string("Serialization failed due to: ") + failure.what());
        throw;
    }
    try {
        TextFile::WriteAll(path, text);
    } catch (const std::exception& failure) {
        Log::Error(std::string("File save failed due to: ") + failure.what());
        throw;
    }
}

void Read(const std::string& path, const RecordFields& fields) {
    std::string text;
    try {
        text = TextFile::ReadAll(path);
    } catch (const std::exception& failure) {
        Log::Error("Couldn't read data from " + path + " due to: " + failure.what());
        throw;
    }
    try {
        JsonRecordReader reader(text, path);
        // Fields are filled one by one, so a failure here can leave the earlier ones already
        // overwritten.
        fields(reader);
    } catch (const std::exception& failure) {
        Log::Error(std::string("Deserialization failed due to: ") + failure.what());
        throw;
    }
}

}  // namespace JsonDataFile
