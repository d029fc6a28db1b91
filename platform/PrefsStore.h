#pragma once
// The preferences store: a few integers under string keys, in a file of their own that
// survives the deletion of the save file. Every set is stored at once.

#include <string_view>

namespace PrefsStore {
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteAll();
}  // namespace PrefsStore
