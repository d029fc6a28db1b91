#pragma once
// The save store of one world: integers, booleans and whole records under string keys, kept
// in one file of the data folder. Serves the platform's SaveStore functions.
//
// Every write commits the whole store at once, except during a Quitting or Paused dispatch:
// what the save objects write there becomes one commit when the dispatch ends, so a crash
// mid-save never leaves half of a save behind. A commit makes the file's document at once and
// hands it to the world's StoreWriter, which puts it on disk beside the frame; the end of a
// Quitting or Paused dispatch waits until it is there.
//
// In the file each value says its kind: {"int": 120}, {"bool": true}, or a record as
// {"record": "SPlayerMovementSettings", "fields": {...}} with the fields of RecordWriter.
// The values are held in a SaveTable and records are written as text (RecordText), so that the
// commits of play allocate nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/store/DataFolder.h"
#include "engine/store/JsonText.h"
#include "engine/store/RecordText.h"
#include "engine/store/SaveTable.h"
#include "engine/store/StoreFile.h"
#include "platform/SaveStore.h"
#include "platform/SettingsAsset.h"

namespace engine {

class StoreWriter;

class SaveStoreSystem final : public WorldSystem {
public:
    static constexpr std::string_view kDefaultFileName = SaveStore::DefaultFileName;

    // Loads what the folder holds; a bad file is set aside and logged (StoreFile.h).
    explicit SaveStoreSystem(DataFolder folder, StoreOptions options = {});
    ~SaveStoreSystem() override;
    SaveStoreSystem(const SaveStoreSystem&) = delete;
    SaveStoreSystem& operator=(const SaveStoreSystem&) = delete;

    void SetInt(std::string_view key, int value);
    // The stored integer, or `defaultValue` when the key is absent or holds another kind (logged).
    int GetInt(std::string_view key, int defaultValue) const;
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue) const;
    // Stores the record's type and every field. A record with a number JSON cannot spell
    // (not finite) is refused and logged; the key keeps what it held.
    void SetRecord(std::string_view key, SettingsAsset& record);
    // Fills `into` from the record under `key`; false, `into` untouched and an error logged when
    // the stored value is not a record of `into`'s type or any stored field is bad. False
    // without a log when the key is absent.
    bool LoadRecord(std::string_view key, SettingsAsset& into) const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // Every key is gone and the file and its backup are removed; the next write starts a new file.
    // In a dispatch or batch the removal waits for its end, with the writes made after it.
    void DeleteFile();

    // A Quitting or Paused dispatch: one commit, on disk before the dispatch ends (the process
    // may go any moment after either).
    void BeginDispatch() override { BeginBatch(); }
    void EndDispatch() override;
    // SaveStore::BeginBatch/EndBatch: one commit of what the game writes in between (a level
    // win's writes, a purchase), which the frame does not wait for.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    // The writer's failures are logged in the frame after they happen.
    void Input() override { _file.LogReports(); }
    // Until every commit made so far is on disk (or failed, and logged).
    void Flush();

    // The data folder the store lives in; the platform's Files functions serve it.
    const DataFolder& Folder() const { return _folder; }
    const std::filesystem::path& Path() const { return _file.Path(); }
    // Every value held, as the next commit would write it (for the world hash).
    nlohmann::json Values() const { return _table.ToJson(); }
    // Commits this instance made (a batch is one), handed to the writer; fewer writes may reach
    // the disk, as a commit takes the place of one the writer had not begun.
    std::uint64_t Commits() const { return _commits; }
    // Whether the last commit (a deletion too) that the writer finished failed to reach the
    // disk: the state is then in memory only until a later commit, with the next change,
    // succeeds and clears this.
    bool LastCommitFailed() const { return _file.LastWriteFailed(); }
    // For tests that make a write fail on purpose.
    AtomicFile& File() { return _file.File(); }

private:
    // Commits now, or at the end of the dispatch or batch that is open.
    void Changed();
    void Complain(std::string_view key, const std::string& problem) const;
    void Commit();
    // The stored type name of a record class; valid until the next call.
    std::string_view TypeNameOf(const SettingsAsset& record);

    DataFolder _folder;
    StoreFile _file;
    std::unique_ptr<StoreWriter> _ownWriter;  // outside any world only
    StoreWriter& _writer;
    SaveTable _table;
    RecordText _recordText;
    JsonText _entry;
    std::vector<std::pair<const std::type_info*, std::string>> _typeNames;
    std::uint64_t _commits = 0;
    int _batchDepth = 0;
    // Changes not handed to the writer yet: batched in a dispatch or batch.
    bool _dirty = false;
    // A deletion made in a batch, not handed to the writer yet.
    bool _deletePending = false;
};

}  // namespace engine
