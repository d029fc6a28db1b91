#pragma once
// What both savers share: the two paths, the choice between them, the first-run record and
// deleting. The formats differ only in how they write and read the file.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "library/data/DataRecord.h"
#include "library/data/ISaver.h"
#include "library/data/RecordFields.h"
#include "library/files/DataFileError.h"
#include "library/files/TextFile.h"

template <DataRecord T>
class FileSaver : public ISaver<T> {
public:
    const std::string& EditorSavePath() const override { return _editorSavePath; }
    const std::string& BuildSavePath() const override { return _buildSavePath; }
    std::string GetPath() const override { return _runsInEditor ? _editorSavePath : _buildSavePath; }

    void Save(const T* data) override {
        if (!data) throw std::invalid_argument("Data cannot be null");
        T copy = *data;  // the field declaration takes its fields by reference
        Write(GetPath(), FieldsOf(copy));
    }

    T Load() override {
        std::string path = GetPath();
        T record{};
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            record.Init();
            Save(&record);
            return record;
        }
        Read(path, FieldsOf(record));
        return record;
    }

    void Delete() override { TextFile::Delete(GetPath()); }

protected:
    // `fileName` goes after "Assets/" and after the data folder; the folder is read once, here.
    FileSaver(std::string_view fileName, const std::filesystem::path& dataFolder, bool runsInEditor)
        : _editorSavePath("Assets/" + std::string(fileName)),
          _buildSavePath(dataFolder.string() + "/" + std::string(fileName)),
          _runsInEditor(runsInEditor) {}

    virtual void Write(const std::string& path, const RecordFields& fields) = 0;
    virtual void Read(const std::string& path, const RecordFields& fields) = 0;

private:
    static RecordFields FieldsOf(T& record) {
        return [&record](FieldVisitor& visitor) { record.Fields(visitor); };
    }

    std::string _editorSavePath;
    std::string _buildSavePath;
    bool _runsInEditor;
};
