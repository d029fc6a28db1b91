#pragma once
// The save store: typed values (integers, booleans, whole settings records) under string keys
// in one default save file. A write made during a Quitting or Paused dispatch is committed
// with the others of that dispatch as one atomic write; any other write commits at once.

#include <string>
#include <string_view>
#include <vector>

class SettingsAsset;

namespace SaveStore {
// The default save file, in the data folder.
inline constexpr std::string_view DefaultFileName = "save.json";

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue);
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
// Stores every field of the record.
void SetRecord(std::string_view key, SettingsAsset& record);
// Fills `into` from the record stored under `key` and returns true; returns false and leaves
// `into` untouched when the key is absent or holds something else (which is logged).
bool LoadRecord(std::string_view key, SettingsAsset& into);
bool HasKey(std::string_view key);
// The keys in the store, sorted.
std::vector<std::string> Keys();
// Deletes the default save file: every key is gone; the next save starts a new file.
void DeleteFile();
// Between these, writes and a deletion reach the disk as one commit when the outermost batch
// ends, as in a Quitting or Paused dispatch: a crash leaves the store as it was before the
// batch or as it is after it, never part of it. Every BeginBatch needs its EndBatch.
void BeginBatch();
void EndBatch();
}  // namespace SaveStore
