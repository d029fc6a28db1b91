/*
 * Holds every stored value in a table in memory and hands the whole table to the writer as one
 * document per commit. Setters change the table and call Changed, which commits at once or, inside
 * a batch, leaves the commit to the outermost EndBatch. Getters read the table, so they also see
 * batched changes that no commit has taken yet. The SaveStore functions at the end forward to the
 * store that CurrentService returns.
 */
#include "engine/store/SaveStoreSystem.h"

#include <charconv>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/json/ValueJson.h"
#include "engine/store/RecordReader.h"
#include "engine/store/RecordWriter.h"
#include "engine/store/StoreWriter.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/TypeName.h"

namespace engine {
namespace {
using nlohmann::json;

// These member names are part of the file format: with one changed, entries in existing files are
// no longer recognised.
constexpr const char* kInt = "int";
constexpr const char* kBool = "bool";
constexpr const char* kRecord = "record";
constexpr const char* kFields = "fields";

// Finds nothing, rather than failing, when `entry` is not an object, so callers need not check its
// shape first.
const json* Member(const json& entry, const char* name) {
    auto it = entry.find(name);
    return it == entry.end() ? nullptr : &*it;
}

// What an entry holds, for the log line that says it is not what the caller asked for.
std::string KindOf(const json& entry) {
    int number = 0;
    bool flag = false;
    // A member with the right name is not enough: one whose value ReadJson refuses falls through
    // to the later cases.
    if (const json* v = Member(entry, kInt); v && ReadJson(*v, number).empty()) return "an integer";
    if (const json* v = Member(entry, kBool); v && ReadJson(*v, flag).empty()) return "a boolean";
    const json* type = Member(entry, kRecord);
    const json* fields = Member(entry, kFields);
    // The string test has to come first, as get<std::string>() throws on any other type.
    if (type && type->is_string() && fields && fields->is_object())
        return "a " + type->get<std::string>() + " record";
    return "a value this game cannot read";
}
}  // namespace

// The initialisers depend on the order of the members in the class: `_folder` copies the argument
// before `_file` moves from it, and `_ownWriter` exists before it is passed to StoreWriter::For.
SaveStoreSystem::SaveStoreSystem(DataFolder folder, StoreOptions options)
    : _folder(folder),
      _file("save store", std::move(folder), kDefaultFileName, options),
      _writer(StoreWriter::For(_ownWriter)) {
    _table.Assign(_file.Load());
    _entry.Buffer().reserve(SaveTable::kTextRoom);
    _writer.Join(_file);
}

SaveStoreSystem::~SaveStoreSystem() {
    // The writer was given `_file` when the store joined, so it has to let go before that member
    // is destroyed. Logging comes after, as the last chance for its reports to be seen.
    _writer.Leave(_file);
    _file.LogReports();
}

void SaveStoreSystem::SetInt(std::string_view key, int value) {
    SaveTable::SetInt(_table.FindOrAdd(key), value);
    // Not compared with the old value: setting the same number again commits again.
    Changed();
}

int SaveStoreSystem::GetInt(std::string_view key, int defaultValue) const {
    const SaveTable::Entry* found = _table.Find(key);
    if (!found) return defaultValue;
    if (found->kind == SaveTable::Kind::Int) return found->number;
    // An entry of another kind gets a second chance through its JSON form, whose "int" member may
    // still be readable; only if that fails is the default used and the problem logged.
    const json entry = SaveTable::ToJson(*found);
    int value = 0;
    if (const json* stored = Member(entry, kInt); stored && ReadJson(*stored, value).empty()) return value;
    Complain(key, "holds " + KindOf(entry) + ", not an integer; using the default");
    return defaultValue;
}

void SaveStoreSystem::SetBool(std::string_view key, bool value) {
    SaveTable::SetBool(_table.FindOrAdd(key), value);
    Changed();
}

bool SaveStoreSystem::GetBool(std::string_view key, bool defaultValue) const {
    const SaveTable::Entry* found = _table.Find(key);
    if (!found) return defaultValue;
    // A boolean shares the `number` slot with the integers.
    if (found->kind == SaveTable::Kind::Bool) return found->number != 0;
    const json entry = SaveTable::ToJson(*found);
    bool value = false;
    if (const json* stored = Member(entry, kBool); stored && ReadJson(*stored, value).empty()) return value;
    Complain(key, "holds " + KindOf(entry) + ", not a boolean; using the default");
    return defaultValue;
}

void SaveStoreSystem::SetRecord(std::string_view key, SettingsAsset& record) {
    const std::string_view type = TypeNameOf(record);
    _entry.Clear();
    // On false the text writer has left `_entry` empty, so the fallback below starts from a clean
    // buffer.
    if (!_recordText.Write(record, type, _entry)) {
        // What the text writer leaves alone: RecordWriter judges it and names the problem.
        RecordWriter writer;
        record.Fields(writer);
        // Returns before FindOrAdd, so a refused record neither adds its key nor disturbs what the
        // key held.
        if (!writer.Problem().empty()) return Complain(key, writer.Problem() + "; not saved");
        _entry.Value(json{{kRecord, std::string(type)}, {kFields, writer.Result()}});
    }
    _table.SetJson(_table.FindOrAdd(key), _entry.Text());
    Changed();
}

bool SaveStoreSystem::LoadRecord(std::string_view key, SettingsAsset& into) const {
    const SaveTable::Entry* found = _table.Find(key);
    if (!found) return false;
    const json entry = SaveTable::ToJson(*found);
    // This name has to match what TypeNameOf gave when the record was saved, or the record is
    // turned down below.
    const std::string type = DemangledName(typeid(into));
    const json* storedType = Member(entry, kRecord);
    const json* fields = Member(entry, kFields);
    if (!storedType || !storedType->is_string() || !fields || !fields->is_object()) {
        Complain(key, "holds " + KindOf(entry) + ", not a " + type + " record; the record was not loaded");
        return false;
    }
    if (*storedType != type) {
        Complain(key, "holds " + KindOf(entry) + ", not a " + type + "; the record was not loaded");
        return false;
    }
    // Both readers refer into `entry`, which therefore has to live until the second walk is done.
    RecordReader check(*fields, RecordReader::Mode::Check);
    into.Fields(check);
    if (!check.Problem().empty()) {
        Complain(key, check.Problem() + "; the " + type + " was not loaded");
        return false;
    }
    // Its problem is not read: the Check walk has just accepted the same stored fields.
    RecordReader apply(*fields, RecordReader::Mode::Apply);
    into.Fields(apply);
    return true;
}

bool SaveStoreSystem::HasKey(std::string_view key) const {
    return _table.Find(key) != nullptr;
}

std::vector<std::string> SaveStoreSystem::Keys() const {
    // Copies of the keys, so the caller may change the store while going through them.
    std::vector<std::string> keys;
    keys.reserve(_table.Entries().size());
    for (const SaveTable::Entry& entry : _table.Entries()) keys.emplace_back(_table.KeyOf(entry));
    return keys;
}

void SaveStoreSystem::DeleteFile() {
    // The table empties at once even inside a batch, so HasKey is false straight away although the
    // file is still there.
    _table.Clear();
    if (_batchDepth > 0) {
        _deletePending = true;
        _dirty = true;
        return;
    }
    // `_deletePending` needs no reset here: it is set only inside a batch, and the end of the
    // outermost batch commits and clears it.
    _dirty = false;
    _writer.Remove(_file);
}

// Batches nest: after two begins the first end only lowers the depth to 1, and the second commits.
// An end without a begin does nothing, so the depth never falls below zero.
void SaveStoreSystem::EndBatch() {
    // A commit that failed is made again at the next end, whatever changed since.
    if (_batchDepth > 0 && --_batchDepth == 0 && (_dirty || LastCommitFailed())) Commit();
}

void SaveStoreSystem::EndDispatch() {
    EndBatch();
    // With an outer batch still open nothing has been committed by this end, so there is no wait
    // either.
    if (_batchDepth == 0) Flush();
}

void SaveStoreSystem::Flush() {
    // Waits first, so that a failure of the writes just finished is among the reports logged next.
    _writer.Wait();
    _file.LogReports();
}

void SaveStoreSystem::Changed() {
    _dirty = true;
    if (_batchDepth == 0) Commit();
}

void SaveStoreSystem::Complain(std::string_view key, const std::string& problem) const {
    Log::Error(_file.Label() + ": \"" + std::string(key) + "\" (" + Path().string() + ") " + problem);
}

void SaveStoreSystem::Commit() {
    _file.LogReports();
    // A deletion followed by writes is one replacement of the file; one with nothing after it
    // is a removal. Either way the old contents never come back beside part of the new ones.
    if (_deletePending && _table.Empty()) {
        // A removal is not counted in `_commits`.
        _writer.Remove(_file);
    } else {
        // The table fills the buffer StartDocument returns, and FinishDocument has to follow
        // before Document() is handed on.
        _table.AppendTo(_file.StartDocument());
        _file.FinishDocument();
        // The new contents wait in memory for the next change if this fails; what was deleted
        // must not stay.
        _writer.Write(_file, _file.Document(), _deletePending, _file.File().TakeInjection());
        // Counts the handing over, whether or not the write later succeeds.
        ++_commits;
    }
    // Cleared before the outcome is known. A failed write loses nothing in memory, since every
    // commit spells the whole table; EndBatch asks LastCommitFailed to decide on a retry.
    _dirty = false;
    _deletePending = false;
}

std::string_view SaveStoreSystem::TypeNameOf(const SettingsAsset& record) {
    const std::type_info& type = typeid(record);
    // A class outside any namespace is mangled as the length of its name and the name: that is
    // the name, with no call into the demangler (which allocates).
    const std::string_view mangled = type.name();
    // With "23SPlayerMovementSettings", `digits` is 2, `length` becomes 23 and the remaining 23
    // characters are the name. A class in a namespace is mangled with a leading N, so `digits` is
    // 0 and it goes to the table below.
    const std::size_t digits = mangled.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string_view::npos) {
        std::size_t length = 0;
        std::from_chars(mangled.data(), mangled.data() + digits, length);
        const std::string_view name = mangled.substr(digits);
        // Both tests are needed for the rest to be a plain name: in "3FooIiE", a template's, 6
        // characters follow a length of 3. The view returned points into the type_info's own text.
        if (name.size() == length &&
            name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                std::string_view::npos)
            return name;
    }
    // Compares the type_info objects and not their addresses, as one type may have several.
    for (const auto& [known, name] : _typeNames)
        if (*known == type) return name;
    // Demangled once per class. Adding an entry may move the strings, which ends the life of views
    // returned earlier.
    return _typeNames.emplace_back(&type, DemangledName(type)).second;
}

}  // namespace engine

// These functions keep no state of their own, so batches opened here and by a dispatch share one
// depth count.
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
// Every call needs its own EndBatch; until the depth is back at zero, changes stay in memory.
void SaveStore::BeginBatch() {
    engine::CurrentService<engine::SaveStoreSystem>().BeginBatch();
}
void SaveStore::EndBatch() {
    engine::CurrentService<engine::SaveStoreSystem>().EndBatch();
}
