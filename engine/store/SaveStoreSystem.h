#pragma once
// The save store of one world: integers, booleans and whole records under string keys, kept
// in one file of the data folder. Serves the platform's SaveStore functions.
//
// Every write commits the whole store at once, except during a Quitting or Paused dispatch:
// what the save objects write there becomes one commit when the dispatch ends, so a crash
// mid-save never leaves half of a save behind.
//
// In the file each value says its kind: {"int": 120}, {"bool": true}, or a record as
// {"record": "SPlayerMovementSettings", "fields": {...}} with the fields of RecordWriter.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoreFile.h"
#include "platform/SaveStore.h"
#include "platform/SettingsAsset.h"

namespace engine {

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

    void BeginDispatch() override { ++_dispatchDepth; }
    void EndDispatch() override;
    // SaveStore::BeginBatch/EndBatch: a dispatch the game opens itself (a level win's writes).
    void BeginBatch() { BeginDispatch(); }
    void EndBatch() { EndDispatch(); }

    // The data folder the store lives in; the platform's Files functions serve it.
    const DataFolder& Folder() const { return _folder; }
    const std::filesystem::path& Path() const { return _file.Path(); }
    // Every value held, as the next commit would write it (for the world hash).
    const nlohmann::json& Values() const { return _values; }
    // Successful commits of this instance (a batch is one).
    std::uint64_t Commits() const { return _file.Commits(); }
    // Whether the last commit (a deletion too) failed to reach the disk: the state is then in
    // memory only until a later commit, with the next change, succeeds and clears this.
    bool LastCommitFailed() const { return _lastCommitFailed; }
    // For tests that make a write fail on purpose.
    AtomicFile& File() { return _file.File(); }

private:
    void Put(std::string_view key, nlohmann::json entry);
    void PutScalar(std::string_view key, const char* kind, nlohmann::json value);
    // Commits now, or at the end of the dispatch or batch that is open.
    void Changed();
    const nlohmann::json* Find(std::string_view key) const;
    void Complain(std::string_view key, const std::string& problem) const;
    void Commit();

    DataFolder _folder;
    StoreFile _file;
    nlohmann::json _values;
    int _dispatchDepth = 0;
    // Changes not on disk yet: batched in a dispatch, or a commit that failed.
    bool _dirty = false;
    // A deletion made in a dispatch, not on disk yet.
    bool _deletePending = false;
    bool _lastCommitFailed = false;
};

}  // namespace engine
