#pragma once
// References as JSON: an asset by its content path ("templates/Box"), a node or component of
// the same content file by its local id ("slot-1"), null for none; a list of them is an
// array. Only the spelling is decided here. What a path or an id stands for is the reader's
// to resolve: content resolves paths against the files being loaded and ids within the file,
// the save store resolves paths against the resources loaded already (it stores no ids).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonValueProblem.h"
#include "platform/Fields.h"

namespace engine {

enum class ReferenceKind { AssetPath, LocalId };

// Whether a list may hold null for an entry. Authored lists may not (the game takes every
// listed entry as present); a stored list gives back what the record held.
enum class NullEntries { Refused, Allowed };

// `spelling` is the path or id, empty for null. Untouched when the value does not fit.
JsonValueProblems ReadReference(const nlohmann::json& in, ReferenceKind kind, FieldType type,
                                std::optional<std::string>& spelling);
// One entry per element even when some do not fit: those and the nulls are empty, so a reader
// can still resolve the good ones and report everything in one pass.
JsonValueProblems ReadReferenceList(const nlohmann::json& in, ReferenceKind kind, FieldType type,
                                    NullEntries nulls, std::vector<std::optional<std::string>>& spellings);

// The path or id, or null when `spelling` is null.
nlohmann::json WriteReference(const std::string* spelling);
// An asset by its content path (its name in the resources), or null for none.
nlohmann::json WriteAssetPath(const Object* asset);

}  // namespace engine
