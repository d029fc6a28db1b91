/*
 * Checks and builds the JSON form of references without looking up what they name. Both readers
 * pass each JSON value through ReadOne and, when it does not fit, word the problem with Expected
 * or ExpectedList. Both writers end in WriteReference.
 */
#include "engine/json/ReferenceJson.h"

namespace engine {
namespace {
using nlohmann::json;

// What one reference looks like, as the error after a bad one says it.
std::string Expected(ReferenceKind kind, const FieldType& type, NullEntries nulls) {
    const std::string what = kind == ReferenceKind::AssetPath
                                 ? "expected the content path of a " + type.name() + " (\"templates/Box\")"
                                 : "expected the id of a " + type.name() + " in this file";
    if (nulls == NullEntries::Refused) return what;
    return what + (kind == ReferenceKind::AssetPath ? " or null" : ", or null");
}

// Never offers null, because a null in place of the whole list is refused even when its entries
// may be null.
std::string ExpectedList(ReferenceKind kind, const FieldType& type) {
    if (kind == ReferenceKind::AssetPath) return "expected an array of content paths of " + type.name() + "s";
    return "expected an array of ids of " + type.name() + "s in this file";
}

// True when `in` is a string or an allowed null; `spelling` then holds it.
bool ReadOne(const json& in, NullEntries nulls, std::optional<std::string>& spelling) {
    if (in.is_string()) {
        spelling = in.get<std::string>();
        return true;
    }
    if (in.is_null() && nulls == NullEntries::Allowed) {
        spelling.reset();
        return true;
    }
    return false;
}
}  // namespace

JsonValueProblems ReadReference(const json& in, ReferenceKind kind, FieldType type,
                                std::optional<std::string>& spelling) {
    // A single reference may be null in every case, so the caller has no NullEntries to choose.
    if (!ReadOne(in, NullEntries::Allowed, spelling))
        return {{JsonPointer(), Expected(kind, type, NullEntries::Allowed)}};
    return {};
}

JsonValueProblems ReadReferenceList(const json& in, ReferenceKind kind, FieldType type, NullEntries nulls,
                                    std::vector<std::optional<std::string>>& spellings) {
    if (!in.is_array()) return {{JsonPointer(), ExpectedList(kind, type)}};
    // Sized before the loop so that entry i stays at index i: ["a", 5, "b"] gives "a", empty, "b"
    // and one problem at /1.
    spellings.assign(in.size(), std::nullopt);
    JsonValueProblems problems;
    for (std::size_t i = 0; i < in.size(); ++i)
        if (!ReadOne(in[i], nulls, spellings[i]))
            problems.push_back({JsonPointer() / i, Expected(kind, type, nulls)});
    return problems;
}

json WriteReference(const std::string* spelling) {
    return spelling ? json(*spelling) : json(nullptr);
}

json WriteAssetPath(const Object* asset) {
    // Name() is pointed at, not copied; WriteReference copies the text into the JSON before it
    // returns.
    return WriteReference(asset ? &asset->Name() : nullptr);
}

}  // namespace engine
