#include "engine/store/SaveStoreSystem.h"

#include <typeinfo>

#include "engine/core/World.h"
#include "engine/json/ValueJson.h"
#include "engine/store/RecordReader.h"
#include "engine/store/RecordWriter.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/TypeName.h"

namespace engine {
namespace {
using nlohmann::json;

constexpr const char* kInt = "int";
constexpr const char* kBool = "bool";
constexpr const char* kRecord = "record";
constexpr const char* kFields = "fields";

json Entry(const char* kind, json value) {
    json entry = json::object();
    entry[kind] = std::move(value);
    return entry;
}

const json* Member(const json& entry, const char* name) {
    auto it = entry.find(name);
    return it == entry.end() ? nullptr : &*it;
}

// What an entry holds, for the log line that says it is not what the caller asked for.
std::string KindOf(const json& entry) {
    int number = 0;
    bool flag = false;
    if (const json* v = Member(entry, kInt); v && ReadJson(*v, number).empty()) return "an integer";
    if (const json* v = Member(entry, kBool); v && ReadJson(*v, flag).empty()) return "a boolean";
    const json* type = Member(entry, kRecord);
    const json* fields = Member(entry, kFields);
    if (type && type->is_string() && fields && fields->is_object())
        return "a " + type->get<std::string>() + " record";
    return "a value this game cannot read";
}
}  // namespace

SaveStoreSystem::SaveStoreSystem(DataFolder folder, StoreOptions options)
    : _folder(folder),
      _file("save store", std::move(folder), kDefaultFileName, options),
      _values(_file.Load()) {}

SaveStoreSystem::~SaveStoreSystem() = default;

void SaveStoreSystem::SetInt(std::string_view key, int value) {
    PutScalar(key, kInt, value);
}

int SaveStoreSystem::GetInt(std::string_view key, int defaultValue) const {
    const json* entry = Find(key);
    if (!entry) return defaultValue;
    int value = 0;
    if (const json* stored = Member(*entry, kInt); stored && ReadJson(*stored, value).empty()) return value;
    Complain(key, "holds " + KindOf(*entry) + ", not an integer; using the default");
    return defaultValue;
}

void SaveStoreSystem::SetBool(std::string_view key, bool value) {
    PutScalar(key, kBool, value);
}

bool SaveStoreSystem::GetBool(std::string_view key, bool defaultValue) const {
    const json* entry = Find(key);
    if (!entry) return defaultValue;
    bool value = false;
    if (const json* stored = Member(*entry, kBool); stored && ReadJson(*stored, value).empty()) return value;
    Complain(key, "holds " + KindOf(*entry) + ", not a boolean; using the default");
    return defaultValue;
}

void SaveStoreSystem::SetRecord(std::string_view key, SettingsAsset& record) {
    RecordWriter writer;
    record.Fields(writer);
    if (!writer.Problem().empty()) return Complain(key, writer.Problem() + "; not saved");
    json entry = Entry(kRecord, DemangledName(typeid(record)));
    entry[kFields] = writer.Result();
    Put(key, std::move(entry));
}

bool SaveStoreSystem::LoadRecord(std::string_view key, SettingsAsset& into) const {
    const json* entry = Find(key);
    if (!entry) return false;
    const std::string type = DemangledName(typeid(into));
    const json* storedType = Member(*entry, kRecord);
    const json* fields = Member(*entry, kFields);
    if (!storedType || !storedType->is_string() || !fields || !fields->is_object()) {
        Complain(key, "holds " + KindOf(*entry) + ", not a " + type + " record; the record was not loaded");
        return false;
    }
    if (*storedType != type) {
        Complain(key, "holds " + KindOf(*entry) + ", not a " + type + "; the record was not loaded");
        return false;
    }
    RecordReader check(*fields, RecordReader::Mode::Check);
    into.Fields(check);
    if (!check.Problem().empty()) {
        Complain(key, check.Problem() + "; the " + type + " was not loaded");
        return false;
    }
    RecordReader apply(*fields, RecordReader::Mode::Apply);
    into.Fields(apply);
    return true;
}

bool SaveStoreSystem::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> SaveStoreSystem::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values.items()) keys.push_back(key);
    return keys;
}

void SaveStoreSystem::DeleteFile() {
    _values = json::object();
    if (_dispatchDepth > 0) {
        _deletePending = true;
        _dirty = true;
        return;
    }
    _dirty = false;
    _lastCommitFailed = !_file.Delete();
}

void SaveStoreSystem::EndDispatch() {
    if (_dispatchDepth > 0 && --_dispatchDepth == 0 && _dirty) Commit();
}

void SaveStoreSystem::Put(std::string_view key, json entry) {
    _values[std::string(key)] = std::move(entry);
    Changed();
}

// A key that already holds a value of this kind alone gets the new value in place: the same
// entry as a new one would be, without making its object, member and key again (the wallet
// is written at every picked-up note).
void SaveStoreSystem::PutScalar(std::string_view key, const char* kind, json value) {
    if (auto entry = _values.find(key); entry != _values.end() && entry->is_object() && entry->size() == 1) {
        if (auto stored = entry->find(kind); stored != entry->end()) {
            *stored = std::move(value);
            return Changed();
        }
    }
    Put(key, Entry(kind, std::move(value)));
}

void SaveStoreSystem::Changed() {
    _dirty = true;
    if (_dispatchDepth == 0) Commit();
}

const json* SaveStoreSystem::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

void SaveStoreSystem::Complain(std::string_view key, const std::string& problem) const {
    Log::Error(_file.Label() + ": \"" + std::string(key) + "\" (" + Path().string() + ") " + problem);
}

void SaveStoreSystem::Commit() {
    // A deletion followed by writes is one replacement of the file; one with nothing after it
    // is a removal. Either way the old contents never come back beside part of the new ones.
    if (_deletePending && _values.empty()) {
        _lastCommitFailed = !_file.Delete();
        _dirty = false;
    } else if (_file.Commit(_values)) {
        _dirty = false;
        _lastCommitFailed = false;
    } else {
        _lastCommitFailed = true;
        // The new contents wait in memory for the next change; what was deleted must not stay.
        if (_deletePending) _file.Delete();
    }
    _deletePending = false;
}

}  // namespace engine

void SaveStore::SetInt(std::string_view key, int value) {
    engine::CurrentService<engine::SaveStoreSystem>().SetInt(key, value);
}
int SaveStore::GetInt(std::string_view key, int defaultValue) {
    return engine::CurrentService<engine::SaveStoreSystem>().GetInt(key, defaultValue);
}
void SaveStore::SetBool(std::string_view key, bool value) {
    engine::CurrentService<engine::SaveStoreSystem>().SetBool(key, value);
}
bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
    return engine::CurrentService<engine::SaveStoreSystem>().GetBool(key, defaultValue);
}
void SaveStore::SetRecord(std::string_view key, SettingsAsset& record) {
    engine::CurrentService<engine::SaveStoreSystem>().SetRecord(key, record);
}
bool SaveStore::LoadRecord(std::string_view key, SettingsAsset& into) {
    return engine::CurrentService<engine::SaveStoreSystem>().LoadRecord(key, into);
}
bool SaveStore::HasKey(std::string_view key) {
    return engine::CurrentService<engine::SaveStoreSystem>().HasKey(key);
}
std::vector<std::string> SaveStore::Keys() {
    return engine::CurrentService<engine::SaveStoreSystem>().Keys();
}
void SaveStore::DeleteFile() {
    engine::CurrentService<engine::SaveStoreSystem>().DeleteFile();
}
void SaveStore::BeginBatch() {
    engine::CurrentService<engine::SaveStoreSystem>().BeginBatch();
}
void SaveStore::EndBatch() {
    engine::CurrentService<engine::SaveStoreSystem>().EndBatch();
}
