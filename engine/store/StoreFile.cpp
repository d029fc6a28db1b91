/*
 * Loads, checks, writes and deletes one store's file, falling back to its backup when the main
 * copy is bad. Load runs each copy through Examine, which yields either values or a reason for the
 * log, and then restores, starts empty or leaves the disk alone. A commit goes through
 * StartDocument, the caller's appended values, FinishDocument and Write, in that order. Load and
 * Write share _mainIsBad, which decides how the current file is described to AtomicFile, and
 * failed writes and deletions collect as reports under a lock until they are taken.
 */
#include "engine/store/StoreFile.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Hash.h"
#include "platform/Log.h"

namespace engine {
namespace {
using nlohmann::json;

// A store document nests six deep at most (a colour in a list in a record's fields); deeper
// input is not ours, and refusing it while parsing keeps a hostile file from building it.
constexpr int kMaxDepth = 8;

constexpr std::size_t kHexDigits = 16;
// The document opens with its checksum, filled in once the values after it are written.
constexpr std::string_view kChecksumOpening = "{\"checksum\":\"";

// Fills exactly kHexDigits characters from last to first, without a terminator, so 0x2a gives
// fourteen zeros and then 2a. FinishDocument relies on the fixed width to overwrite its
// placeholder in place.
void WriteHex(std::uint64_t value, char* out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = kHexDigits; i-- > 0; value >>= 4) out[i] = kDigits[value & 0xf];
}

std::string Hex(std::uint64_t value) {
    std::string out(kHexDigits, '0');
    WriteHex(value, out.data());
    return out;
}

// The checksum covers what is written, invalid UTF-8 replaced as JsonText writes it.
std::string CanonicalDump(const json& values) {
    return values.dump(-1, ' ', false, JsonText::kInvalidText);
}

struct Copy {
    enum class State { Absent, Good, Bad };
    State state;
    json values;
    std::string problem;  // what is wrong with a bad copy, worded to follow its file name
};

Copy Bad(std::string problem) {
    return {Copy::State::Bad, {}, std::move(problem)};
}

// The parser reports the root's opening with depth 0, so eight nested containers pass and a ninth
// sets tooDeep. From then on the guard rejects each event, and the flag is tested after parsing
// because a discarded value raises no exception.
std::optional<json> Parse(const std::string& text, std::string& problem) {
    bool tooDeep = false;
    auto guard = [&tooDeep](int depth, json::parse_event_t event, json&) {
        bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        json document = json::parse(text, guard);
        if (!tooDeep) return document;
        problem = "nests deeper than a store file does";
    } catch (const json::exception& e) {
        problem = std::string("does not parse (") + e.what() + ")";
    }
    return std::nullopt;
}

Copy Examine(const std::filesystem::path& file) {
    std::error_code ec;
    // An error from the query is not taken for absence, which Load would treat as an empty store.
    // Control goes on to the open, and if that fails the copy counts as bad.
    if (!std::filesystem::exists(file, ec) && !ec) return {Copy::State::Absent, {}, {}};
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) return Bad("cannot be read");
    std::string problem;
    std::optional<json> document = Parse(text, problem);
    if (!document) return Bad(problem);
    if (!document->is_object()) return Bad("is not a store document");
    auto version = document->find("version");
    if (version == document->end() || !version->is_number_integer()) return Bad("has no format version");
    if (*version != StoreFile::kVersion)
        return Bad("has format version " + version->dump() + " (this game reads " +
                   std::to_string(StoreFile::kVersion) + ")");
    auto values = document->find("values");
    if (values == document->end() || !values->is_object()) return Bad("has no values");
    // The sum is recomputed from the parsed values, not from the file's bytes, so added whitespace
    // or reordered members do not fail it.
    auto checksum = document->find("checksum");
    if (checksum == document->end() || !checksum->is_string() ||
        *checksum != Hex(Fnv1a64(CanonicalDump(*values))))
        return Bad("failed its checksum");
    return {Copy::State::Good, std::move(*values), {}};
}
}  // namespace

StoreFile::StoreFile(std::string label, DataFolder folder, std::string_view name, StoreOptions options)
    : _label(std::move(label)), _file(std::move(folder), name, options.sync, options.firstWrite) {
    _document.Buffer().reserve(kDocumentRoom);
}

StoreFile::~StoreFile() = default;

json StoreFile::Load() {
    Copy main = Examine(Path());
    // A backup without its file is what a deletion cut short leaves: older than the deletion.
    if (main.state == Copy::State::Absent) return json::object();
    if (main.state == Copy::State::Good) return std::move(main.values);

    // Stays set until the backup is restored or a write succeeds, so a write before then passes
    // Current::Bad.
    _mainIsBad = true;
    const bool mainKept = SetAside(Path(), main.problem);
    const std::filesystem::path& backupPath = _file.BackupPath();
    Copy backup = Examine(backupPath);
    std::string error;
    if (backup.state == Copy::State::Good) {
        // Restoring now would replace a bad file that has been kept nowhere else, so the backup's
        // values are only returned and the disk is left as it is.
        if (!mainKept) {
            Log::Error(_label + ": using the backup " + backupPath.string() + " for now");
        } else if (_file.RestoreBackup(error)) {
            _mainIsBad = false;
            Log::Info(_label + ": restored " + Path().string() + " from its backup");
        } else {
            Log::Error(_label + ": using the backup " + backupPath.string() +
                       ", which could not replace the file (" + error + ")");
        }
        return std::move(backup.values);
    }
    // An absent backup counts as kept, since there is nothing to lose.
    const bool backupKept = backup.state == Copy::State::Absent || SetAside(backupPath, backup.problem);
    Log::Error(_label + ": no good copy of " + Path().string() + " is left; starting empty");
    // Only once both are kept elsewhere: otherwise removing them would lose the player's data.
    if (mainKept && backupKept && !_file.Remove(error)) Log::Error(_label + ": " + error);
    return json::object();
}

bool StoreFile::SetAside(const std::filesystem::path& file, const std::string& problem) {
    std::string error;
    if (std::optional<std::filesystem::path> copy = _file.SetAside(file, error)) {
        Log::Error(_label + ": " + file.string() + " " + problem + "; set aside as " + copy->string());
        return true;
    }
    Log::Error(_label + ": " + file.string() + " " + problem + "; it stays where it is (" + error + ")");
    return false;
}

JsonText& StoreFile::StartDocument() {
    _document.Clear();
    _document.Raw(kChecksumOpening);
    _document.Raw(std::string_view("0000000000000000", kHexDigits));
    _document.Raw("\",\"values\":");
    // With 13 bytes of opening, 16 digits and the 11 bytes just written, the values begin at byte
    // 40.
    _valuesAt = _document.Size();
    return _document;
}

void StoreFile::FinishDocument() {
    std::string& text = _document.Buffer();
    // The hash runs to the end of the buffer, so it must be taken before the version is appended.
    // The digits then go over the zeros from byte 13 on.
    WriteHex(Fnv1a64(std::string_view(text).substr(_valuesAt)), text.data() + kChecksumOpening.size());
    char version[12];
    const char* versionEnd = std::to_chars(std::begin(version), std::end(version), kVersion).ptr;
    _document.Raw(",\"version\":");
    _document.Raw(std::string_view(version, static_cast<std::size_t>(versionEnd - version)));
    _document.Raw("}\n");
}

bool StoreFile::Write(std::string_view document, const std::optional<AtomicFile::Injection>& injected,
                      bool removeOnFailure) {
    std::string error;
    if (_file.Write(document, error, _mainIsBad ? AtomicFile::Current::Bad : AtomicFile::Current::Good,
                    injected)) {
        _mainIsBad = false;
        _writes.fetch_add(1, std::memory_order_acq_rel);
        return Finished(true);
    }
    Report(_label + ": could not write " + Path().string() + " (" + error +
           "); the game keeps its state and writes it with the next change");
    // A failed removal adds a report of its own, but the result is false either way because the
    // write failed.
    if (removeOnFailure) Remove();
    return Finished(false);
}

bool StoreFile::Delete() {
    return Finished(Remove());
}

bool StoreFile::Remove() {
    std::string error;
    if (_file.Remove(error)) return true;
    Report(_label + ": could not delete " + Path().string() + " (" + error + ")");
    return false;
}

bool StoreFile::Commit(const json& values) {
    StartDocument().Value(values);
    FinishDocument();
    const bool written = Write(Document(), _file.TakeInjection());
    LogReports();
    return written;
}

// The one place that sets _lastFailed, so it follows the outcome of Write and Delete; the Remove
// inside a failed Write does not change it.
bool StoreFile::Finished(bool ok) {
    _lastFailed.store(!ok, std::memory_order_release);
    return ok;
}

void StoreFile::Report(std::string line) {
    const std::lock_guard lock(_reportsLock);
    _reports.push_back(std::move(line));
    _reported.store(true, std::memory_order_release);
}

void StoreFile::TakeReports(std::vector<std::string>& into) {
    // Tested without the lock, so a poll with nothing to take is cheap. A line added just after
    // the test is found by the next call, because the flag changes only while the lock is held.
    if (!_reported.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(_reportsLock);
    for (std::string& line : _reports) into.push_back(std::move(line));
    _reports.clear();
    _reported.store(false, std::memory_order_release);
}

// The lines are moved out first, so logging happens without the lock and does not hold up a thread
// that is reporting.
void StoreFile::LogReports() {
    if (!_reported.load(std::memory_order_acquire)) return;
    std::vector<std::string> lines;
    TakeReports(lines);
    for (const std::string& line : lines) Log::Error(line);
}

}  // namespace engine
