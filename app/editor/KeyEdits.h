#pragma once
// What an edit does to the keys of the one node of the document it changes: a field of one of
// the node's own components (or of a record), a field of a component inside the node's instance
// (through the instance's overrides), the node's own keys, or those of a node inside its instance
// (through an override naming it). Setting to nothing takes out what the file writes, and an
// override left naming its target and nothing else goes with it.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/editor/DocumentLayout.h"
#include "app/editor/FieldSchema.h"

struct FieldChange {
    std::string name;
    std::optional<nlohmann::json> value;  // nothing: take it out
    const FieldSchema* schema;            // the class's order of fields
};

// The "fields" of `holder` (a component, an override, a record), made where `order` puts it
// when missing and taken out when left empty. False with `error` when there is nothing to take out.
bool ChangeFields(nlohmann::ordered_json& holder, std::span<const std::string_view> order,
                  const FieldChange& change, std::string& error);

// A field of the component an instance's overrides name as `reach`; `hits` says whether an
// override of the instance changes that component. The last override that sets the field is the
// one changed (it is the one that wins); else the one that names the component as `reach` does;
// else a new one goes last.
bool ChangeOverriddenField(nlohmann::ordered_json& keys, const OverrideTarget& reach,
                           const std::function<bool(const nlohmann::ordered_json& override)>& hits,
                           const FieldChange& change, std::string& error);

// Node keys ("position": [1, 0, 2]; null takes one out) of the node itself, or of the node inside
// its instance that overrides reach by `target`.
void ChangeNodeKeys(nlohmann::ordered_json& keys, const nlohmann::ordered_json& changes);
void ChangeOverriddenNodeKeys(nlohmann::ordered_json& keys, const std::string& target,
                              const nlohmann::ordered_json& changes);
