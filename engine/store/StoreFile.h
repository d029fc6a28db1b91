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
//
// A commit has two halves. The document is made where the values live (StartDocument, the
// values' canonical dump appended, FinishDocument), into a buffer kept from commit to commit;
// Write and Delete then do the disk's work, on the thread the caller chooses (a store's
// StoreWriter), one at a time. Their failures become log lines kept for the thread that owns
// the log (TakeReports, LogReports); Commit does both halves and logs at once, for a file
// written outside a world.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/JsonText.h"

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
    // The room a document's buffers get up front, several times the game's save, so that the
    // first commits of a level do not go to the heap either.
    static constexpr std::size_t kDocumentRoom = 16 * 1024;

    // `label` starts every log line of this file ("save store").
    StoreFile(std::string label, DataFolder folder, std::string_view name, StoreOptions options);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // The values of the newest good copy on disk, an empty object when there is none.
    nlohmann::json Load();

    // Empties the document and opens it; the caller appends the values' canonical dump to what
    // this returns, then calls FinishDocument, which fills in the checksum and the version.
    JsonText& StartDocument();
    void FinishDocument();
    // The finished document's bytes; a writer may take them, leaving its own buffer in their place.
    std::string& Document() { return _document.Buffer(); }

    // Puts `document` on disk as the new contents. A failure leaves the disk as it was and a
    // report naming the file; with `removeOnFailure` it removes the file then (its values were
    // deleted before this write, and the old contents must not stay). `injected` is what a test
    // asked of this write (AtomicFile).
    bool Write(std::string_view document, const std::optional<AtomicFile::Injection>& injected,
               bool removeOnFailure = false);
    // Removes the file and its backup (nothing to remove is no failure); a failure is reported.
    bool Delete();
    // Writes `values` at once and logs a failure: the file of a store that has no writer thread.
    bool Commit(const nlohmann::json& values);

    // The reports of failed writes and deletions not yet taken, in the order they came.
    void TakeReports(std::vector<std::string>& into);
    // Logs them; for the thread that owns the log.
    void LogReports();

    const std::string& Label() const { return _label; }
    const std::filesystem::path& Path() const { return _file.MainPath(); }
    // Successful writes since construction.
    std::uint64_t Writes() const { return _writes.load(std::memory_order_acquire); }
    // Whether the last write or deletion that finished failed.
    bool LastWriteFailed() const { return _lastFailed.load(std::memory_order_acquire); }
    AtomicFile& File() { return _file; }

private:
    // Keeps a bad copy under a new name and says so; false when it had to stay where it is.
    bool SetAside(const std::filesystem::path& file, const std::string& problem);
    void Report(std::string line);
    bool Remove();
    bool Finished(bool ok);

    std::string _label;
    AtomicFile _file;
    // The document of the last commit, kept with its room: a commit (the game commits at every
    // picked-up note) does not go to the heap once it has grown to the size of the store.
    JsonText _document;
    std::size_t _valuesAt = 0;
    std::atomic<std::uint64_t> _writes{0};
    std::atomic<bool> _lastFailed{false};
    std::mutex _reportsLock;
    std::vector<std::string> _reports;
    std::atomic<bool> _reported{false};
    // The file under the name failed its checks and is still there: the next write must
    // not make it the backup. Only the thread that writes reads it after Load.
    bool _mainIsBad = false;
};

}  // namespace engine
