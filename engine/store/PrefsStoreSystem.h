#pragma once
// The preferences store of one world: a few integers under string keys, in a file of their
// own beside the save file, so deleting the save file leaves them alone. Every set is
// committed at once, also during a dispatch, through the world's StoreWriter (the one the save
// store uses, so the two files change on disk in the order the game changed them). Serves the
// platform's PrefsStore functions.
//
// The file has a backup from its very first write: it holds how far the player has come, and
// one bad byte in it must not send them back to the first level.
//
// In the file the values are plain integers: {"Level": 3}.

#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoreFile.h"

namespace engine {

class StoreWriter;

class PrefsStoreSystem final : public WorldSystem {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Loads what the folder holds; a bad file is set aside and logged (StoreFile.h).
    explicit PrefsStoreSystem(DataFolder folder, StoreOptions options = {});
    ~PrefsStoreSystem() override;
    PrefsStoreSystem(const PrefsStoreSystem&) = delete;
    PrefsStoreSystem& operator=(const PrefsStoreSystem&) = delete;

    // The stored integer, or `defaultValue` when the key is absent or holds something else (logged).
    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    // Every key is gone and the file and its backup are removed.
    void DeleteAll();

    // The end of a Quitting or Paused dispatch waits for the writer, as the save store's does.
    void EndDispatch() override { Flush(); }
    // The writer's failures are logged in the frame after they happen.
    void Input() override { _file.LogReports(); }
    // Until every commit made so far is on disk (or failed, and logged).
    void Flush();

    // Every value held, as the next commit would write it (for the world hash).
    const nlohmann::json& Values() const { return _values; }
    const std::filesystem::path& Path() const { return _file.Path(); }
    // Commits made (one per set), handed to the writer.
    std::uint64_t Commits() const { return _commits; }
    // Whether the last write (a set or a deletion) the writer finished failed to reach the disk;
    // the next one that reaches it clears this.
    bool LastCommitFailed() const { return _file.LastWriteFailed(); }
    // For tests that make a write fail on purpose.
    AtomicFile& File() { return _file.File(); }

private:
    void Commit();

    StoreFile _file;
    std::unique_ptr<StoreWriter> _ownWriter;  // outside any world only
    StoreWriter& _writer;
    nlohmann::json _values;
    std::uint64_t _commits = 0;
};

}  // namespace engine
