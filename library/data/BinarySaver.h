/*
 * Ties FileSaver's path choice, first-run record and null check to the "data.bin" format. The
 * base's Save and Load pick the path, then call the two private overrides, which hand the path and
 * field declaration on to BinaryDataFile unchanged.
 */
#pragma once
// Keeps the record in "data.bin" (layout in BinaryFormat.h).

#include "library/data/BinaryDataFile.h"
#include "library/data/FileSaver.h"
#include "platform/Files.h"

template <DataRecord T>
class BinarySaver final : public FileSaver<T> {
public:
    explicit BinarySaver(const std::filesystem::path& dataFolder = Files::PersistentDataFolder(),
                         bool runsInEditor = Files::RunsInEditor())
        : FileSaver<T>("data.bin", dataFolder, runsInEditor) {}

private:
    void Write(const std::string& path, const RecordFields& fields) override {
        BinaryDataFile::Write(path, fields);
    }
    void Read(const std::string& path, const RecordFields& fields) override {
        BinaryDataFile::Read(path, fields);
    }
};
