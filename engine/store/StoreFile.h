#pragma once
// The file of one store: its values as one JSON document with a format version and a
// checksum, written with an AtomicFile.
//
//   {"checksum":"8c3f5e0a9d27b641","values":{...},"version":1}
//
// The checksum is the FNV-1a 64 of the values' canonical dump (sorted keys, no spaces), so a
// file is checked by parsing it and dumping its values again. A copy that does not parse,
// fails its checksum or has another version is set aside under a new name, the log names
// it, and the backup is checked and used in its place.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace engine {

struct StoreOptions {
    // Off only where speed matters more than surviving a power cut (benchmarks).
    bool sync = true;
    // Whether the first write (and the first after a deletion) gets a backup too.
    AtomicFile::FirstWrite firstWrite = AtomicFile::FirstWrite::Unguarded;
};

class StoreFile {
public:
    static constexpr int kVersion = 1;

    // `label` starts every log line of this file ("save store").
    StoreFile(std::string label, DataFolder folder, std::string_view name, StoreOptions options);
    ~StoreFile();
    // The writer of the document is bound to the buffer it fills.
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // The values of the newest good copy on disk, an empty object when there is none.
    nlohmann::json Load();
    // Writes `values` as the new contents. A failure is logged with the file's name and
    // leaves the disk as it was.
    bool Commit(const nlohmann::json& values);
    // Removes the file and its backup (nothing happens when there is none); failures are
    // logged, and false.
    bool Delete();

    const std::string& Label() const { return _label; }
    const std::filesystem::path& Path() const { return _file.MainPath(); }
    // Successful commits since construction.
    std::uint64_t Commits() const { return _commits; }
    AtomicFile& File() { return _file; }

private:
    // Keeps a bad copy under a new name and says so; false when it had to stay where it is.
    bool SetAside(const std::filesystem::path& file, const std::string& problem);

    std::string _label;
    AtomicFile _file;
    // The document of the last commit. Kept with its capacity, and written through one kept
    // serializer, so a commit (the game commits at every picked-up note) does not go to the
    // heap once the buffer has grown to the size of the store.
    std::string _text;
    std::unique_ptr<nlohmann::detail::serializer<nlohmann::json>> _writer;
    std::uint64_t _commits = 0;
    // The file under the name failed its checks and is still there: the next commit must
    // not make it the backup.
    bool _mainIsBad = false;
};

}  // namespace engine
