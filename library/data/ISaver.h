#pragma once
// Writes one record type to a single file and reads it back.

#include <string>

template <class T>
class ISaver {
public:
    virtual ~ISaver() = default;

    // Relative to the project folder; used only inside the authoring editor.
    virtual const std::string& EditorSavePath() const = 0;
    // In the persistent data folder.
    virtual const std::string& BuildSavePath() const = 0;
    // EditorSavePath inside the authoring editor, BuildSavePath otherwise.
    virtual std::string GetPath() const = 0;
    // Throws std::invalid_argument("Data cannot be null") for no record; file failures are
    // logged and thrown on as DataFileError.
    virtual void Save(const T* data) = 0;
    // The stored record; on the first run (no file) a new record, Init() called, written.
    virtual T Load() = 0;
    // Deletes the file if there is one.
    virtual void Delete() = 0;
};
