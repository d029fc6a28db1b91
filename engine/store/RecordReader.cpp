/*
 * Decodes stored JSON members into the fields a visited record presents one at a time. Each visit
 * looks up its name, decodes into a local and writes to the field only in Apply mode, so both
 * modes run the same decoding. Report keeps the first failure while the walk goes on, so the
 * caller has to look at Problem() when the walk ends.
 */
#include "engine/store/RecordReader.h"

#include <optional>
#include <vector>

#include "engine/json/ReferenceJson.h"
#include "engine/json/ValueJson.h"
#include "engine/store/FieldPlace.h"
#include "platform/Resources.h"

namespace engine {
namespace {
// Enough of a bad value to recognise it in a log line.
constexpr std::size_t kShownValueLength = 40;

std::string Shown(const nlohmann::json& value) {
    // The replace handler puts a substitute character where the text is not valid UTF-8; the
    // default handler would throw while an error is being reported.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The limit counts bytes: 40 stay whole, 41 become the first 40 and three dots.
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}
}  // namespace

template <class T>
void RecordReader::Read(std::string_view name, T& value) {
    const nlohmann::json* stored = Stored(name);
    if (!stored) return;
    // Decoding goes into a local because a read that fails part way may have filled some of it,
    // and the field must not see that.
    T decoded{};
    if (JsonValueProblems problems = ReadJson(*stored, decoded); !problems.empty())
        return Report(name, *stored, problems.front());
    if (_mode == Mode::Apply) value = std::move(decoded);
}

void RecordReader::Value(std::string_view name, FieldValue value) {
    std::visit([&](auto* slot) { Read(name, *slot); }, value);
}

void RecordReader::Asset(std::string_view name, const Object*& asset, FieldType type) {
    const nlohmann::json* stored = Stored(name);
    if (!stored) return;
    std::optional<std::string> path;
    if (JsonValueProblems problems = ReadReference(*stored, ReferenceKind::AssetPath, type, path);
        !problems.empty())
        return Report(name, *stored, problems.front());
    // A stored null leaves `path` empty, which is a valid "no asset": it skips the lookup and
    // clears the field in Apply mode.
    const Object* resolved = path ? Resolve(name, JsonPointer(), *path, type) : nullptr;
    // Resolve has already reported why.
    if (path && !resolved) return;
    if (_mode == Mode::Apply) asset = resolved;
}

void RecordReader::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) {
    const nlohmann::json* stored = Stored(name);
    if (!stored) return;
    // A stored list gives back what the record held, nulls included.
    std::vector<std::optional<std::string>> paths;
    if (JsonValueProblems problems =
            ReadReferenceList(*stored, ReferenceKind::AssetPath, type, NullEntries::Allowed, paths);
        !problems.empty())
        return Report(name, *stored, problems.front());
    // The slots start as nullptr, so the null entries skipped below stay null in their places.
    std::vector<const Object*> resolved(paths.size());
    // The index goes into the pointer, so a bad third entry is reported at /2.
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] && !(resolved[i] = Resolve(name, JsonPointer() / i, *paths[i], type))) return;
    if (_mode == Mode::Check) return;
    // The target is resized only here, after every path has resolved, so a bad entry cannot cost
    // the record its old list.
    list.resize(list.list, resolved.size());
    for (std::size_t i = 0; i < resolved.size(); ++i) *list.at(list.list, i) = resolved[i];
}

const Object* RecordReader::Resolve(std::string_view name, const JsonPointer& at, const std::string& path,
                                    FieldType type) {
    // Settings come first: when both lookups know a path, the settings object is taken, and if its
    // type is wrong the template is not tried.
    const Object* found = Resources::FindSettings(path);
    if (!found) found = Resources::FindTemplate(path);
    if (!found) {
        Report(name, at, "no asset \"" + path + "\" in the resources");
        return nullptr;
    }
    if (!type.accepts(*found)) {
        Report(name, at, "\"" + path + "\" is not a " + type.name());
        return nullptr;
    }
    return found;
}

const nlohmann::json* RecordReader::Stored(std::string_view name) const {
    auto it = _fields.find(name);
    return it == _fields.end() ? nullptr : &*it;
}

void RecordReader::Report(std::string_view name, const JsonPointer& at, std::string problem) {
    if (_problem.empty()) _problem = FieldPlace(name, at) + ": " + problem;
}

void RecordReader::Report(std::string_view name, const nlohmann::json& stored,
                          const JsonValueProblem& problem) {
    // `problem.at` leads into the stored value, so only the bad part is shown: for [1,"x",3] and
    // /1 that is "x". It must name an element that exists.
    Report(name, problem.at, problem.what + ", found " + Shown(stored[problem.at]));
}

}  // namespace engine
