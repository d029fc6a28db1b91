/*
 * Gives FileSaver the name "data.json" and passes the path it chose, with the record's field
 * declaration, to JsonDataFile. Failures thrown there pass through both overrides, so they reach
 * the caller of Save or Load.
 */
#pragma once
// Keeps the record in "data.json" as one compact JSON object.

#include "library/data/FileSaver.h"
#include "library/data/JsonDataFile.h"
#include "platform/Files.h"

template <DataRecord T>
class JsonSaver final : public FileSaver<T> {
public:
    explicit JsonSaver(const std::filesystem::path& dataFolder = Files::PersistentDataFolder(),
                       bool runsInEditor = Files::RunsInEditor())
        : FileSaver<T>("data.json", dataFolder, runsInEditor) {}

private:
    void Write(const std::string& path, const RecordFields& fields) override {
        JsonDataFile::Write(path, fields);
    }
    void Read(const std::string& path, const RecordFields& fields) override {
        JsonDataFile::Read(path, fields);
    }
};
