#include "engine/store/PrefsStoreSystem.h"

#include "engine/core/World.h"
#include "engine/json/ValueJson.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace engine {
namespace {
StoreOptions WithFirstBackup(StoreOptions options) {
    options.firstWrite = AtomicFile::FirstWrite::WithBackup;
    return options;
}
}  // namespace

PrefsStoreSystem::PrefsStoreSystem(DataFolder folder, StoreOptions options)
    : _file("preferences store", std::move(folder), kFileName, WithFirstBackup(options)),
      _values(_file.Load()) {}

PrefsStoreSystem::~PrefsStoreSystem() = default;

int PrefsStoreSystem::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    int value = 0;
    if (ReadJson(*it, value).empty()) return value;
    Log::Error(_file.Label() + ": \"" + std::string(key) + "\" (" + Path().string() +
               ") does not hold a 32-bit integer; using the default");
    return defaultValue;
}

void PrefsStoreSystem::SetInt(std::string_view key, int value) {
    // A key already there is set in place, without making its name again.
    if (auto stored = _values.find(key); stored != _values.end())
        *stored = value;
    else
        _values[std::string(key)] = value;
    _lastCommitFailed = !_file.Commit(_values);
}

bool PrefsStoreSystem::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void PrefsStoreSystem::DeleteAll() {
    _values = nlohmann::json::object();
    _lastCommitFailed = !_file.Delete();
}

}  // namespace engine

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    return engine::CurrentService<engine::PrefsStoreSystem>().GetInt(key, defaultValue);
}
void PrefsStore::SetInt(std::string_view key, int value) {
    engine::CurrentService<engine::PrefsStoreSystem>().SetInt(key, value);
}
bool PrefsStore::HasKey(std::string_view key) {
    return engine::CurrentService<engine::PrefsStoreSystem>().HasKey(key);
}
void PrefsStore::DeleteAll() {
    engine::CurrentService<engine::PrefsStoreSystem>().DeleteAll();
}
