/*
 * Keeps the preferences as one JSON object in memory, loaded at construction, and answers reads
 * from there. Setting a value hands the whole document to the store writer, and Flush waits for
 * that writer. The static PrefsStore functions at the end forward to the current service.
 */
#include "engine/store/PrefsStoreSystem.h"

#include "engine/core/World.h"
#include "engine/json/ValueJson.h"
#include "engine/store/StoreWriter.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace engine {
namespace {
// Takes the options by value, so the caller's stay unchanged; even the first preferences file then
// gets a backup.
StoreOptions WithFirstBackup(StoreOptions options) {
    options.firstWrite = AtomicFile::FirstWrite::WithBackup;
    return options;
}
}  // namespace

PrefsStoreSystem::PrefsStoreSystem(DataFolder folder, StoreOptions options)
    : _file("preferences store", std::move(folder), kFileName, WithFirstBackup(options)),
      _writer(StoreWriter::For(_ownWriter)),
      _values(_file.Load()) {
    _writer.Join(_file);
}

PrefsStoreSystem::~PrefsStoreSystem() {
    _writer.Leave(_file);
    _file.LogReports();
}

int PrefsStoreSystem::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    int value = 0;
    // An empty result means the value was read. Otherwise the stored value stays as it is, so
    // HasKey still reports a key whose GetInt gives the default.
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
    Commit();
}

void PrefsStoreSystem::Commit() {
    _file.LogReports();
    _file.StartDocument().Value(_values);
    _file.FinishDocument();
    // The injection is taken here, on the calling thread, and taking it clears it, so it meets
    // this write alone.
    _writer.Write(_file, _file.Document(), false, _file.File().TakeInjection());
    ++_commits;
}

void PrefsStoreSystem::Flush() {
    _writer.Wait();
    _file.LogReports();
}

bool PrefsStoreSystem::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void PrefsStoreSystem::DeleteAll() {
    // The file is removed rather than rewritten as an empty object, and _commits does not count
    // it.
    _values = nlohmann::json::object();
    _writer.Remove(_file);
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
