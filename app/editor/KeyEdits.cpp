/*
 * Applies one edit to a JSON object in place, keeping the order of the keys already there by
 * inserting through SetInOrder. Setting a value through overrides changes the last fitting
 * override or appends one; taking a value out visits all fitting overrides, then DropEmptied
 * clears away those left with nothing to change. ChangeOverriddenField builds on ChangeFields,
 * treating an override as one more holder of "fields".
 */
#include "app/editor/KeyEdits.h"

#include "app/editor/KeyOrder.h"

#include <algorithm>
#include <vector>

using nlohmann::ordered_json;

namespace {
// The returned reference points into `keys`, so it must not be used after a key is added to or
// erased from `keys`. An array made here for a removal is erased again by DropEmptied if it stays
// empty.
ordered_json& OverridesOf(ordered_json& keys) {
    if (!keys.contains("overrides")) SetInOrder(keys, "overrides", ordered_json::array(), NodeKeyOrder());
    return keys["overrides"];
}

// Compares the key count with how many naming keys are present: {"target", "component"} has 2 of 2
// and changes nothing, {"target", "position"} has 2 against 1 and does.
bool ChangesNothing(const ordered_json& o) {
    return o.size() <= static_cast<std::size_t>(o.contains("target")) + o.contains("component");
}

// The overrides at `emptied` that this edit left naming their target and nothing else go, and
// the key with the last of them; overrides the file wrote so stay as written.
void DropEmptied(ordered_json& keys, const std::vector<std::size_t>& emptied) {
    // The positions in `emptied` refer to the array as it is now, so survivors go to a second
    // array instead of being erased one by one, which would shift later positions.
    ordered_json& overrides = keys["overrides"];
    ordered_json kept = ordered_json::array();
    for (std::size_t i = 0; i < overrides.size(); ++i)
        if (!ChangesNothing(overrides[i]) || std::find(emptied.begin(), emptied.end(), i) == emptied.end())
            kept.push_back(std::move(overrides[i]));
    if (kept.empty()) {
        keys.erase("overrides");
    } else {
        overrides = std::move(kept);
    }
}
}  // namespace

// Only setting a value reads `change.schema`. On removal, "fields" made here for a holder that had
// none is empty and goes again, even when the result is false.
bool ChangeFields(ordered_json& holder, std::span<const std::string_view> order, const FieldChange& change,
                  std::string& error) {
    if (!holder.contains("fields")) SetInOrder(holder, "fields", ordered_json::object(), order);
    ordered_json& fields = holder["fields"];
    if (change.value) {
        SetInOrder(fields, change.name, ordered_json(*change.value),
                   std::span<const std::string>(change.schema->Names()));
        return true;
    }
    const bool written = fields.contains(change.name);
    if (written) fields.erase(change.name);
    if (fields.empty()) holder.erase("fields");
    if (!written) error = "this file does not set " + change.name;
    return written;
}

bool ChangeOverriddenField(ordered_json& keys, const OverrideTarget& reach,
                           const std::function<bool(const ordered_json& override)>& hits,
                           const FieldChange& change, std::string& error) {
    ordered_json& overrides = OverridesOf(keys);
    // The field is taken out of all overrides that hit, not just the winning one; otherwise an
    // earlier override would take effect in its place. Failures of single overrides land in
    // `none`, and `error` is set only if no override had the field.
    if (!change.value) {
        std::vector<std::size_t> changed;
        std::string none;
        for (std::size_t i = 0; i < overrides.size(); ++i)
            if (hits(overrides[i]) && overrides[i].contains("fields") &&
                ChangeFields(overrides[i], OverrideKeyOrder(), change, none))
                changed.push_back(i);
        DropEmptied(keys, changed);
        if (changed.empty()) error = "this file does not set " + change.name;
        return !changed.empty();
    }
    std::optional<std::size_t> setting, naming;
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        const ordered_json& o = overrides[i];
        if (!hits(o)) continue;
        if (o.contains("fields") && o["fields"].contains(change.name)) setting = i;
        if (o.value("target", "") == reach.target && o.value("component", "") == reach.component) naming = i;
    }
    // An override that already sets the field comes first, even if a later one names the
    // component; writing to the latter would leave the field set twice.
    if (const std::optional<std::size_t> i = setting ? setting : naming)
        return ChangeFields(overrides[*i], OverrideKeyOrder(), change, error);
    // Empty parts of the reach are left out, since a missing key reads back as an empty string in
    // the comparison above.
    ordered_json o = ordered_json::object();
    if (!reach.target.empty()) o["target"] = reach.target;
    if (!reach.component.empty()) o["component"] = reach.component;
    ChangeFields(o, OverrideKeyOrder(), change, error);
    overrides.push_back(std::move(o));
    return true;
}

void ChangeNodeKeys(ordered_json& keys, const ordered_json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) {
            keys.erase(key);
        } else {
            SetInOrder(keys, key, value, NodeKeyOrder());
        }
    }
}

void ChangeOverriddenNodeKeys(ordered_json& keys, const std::string& target, const ordered_json& changes) {
    ordered_json& overrides = OverridesOf(keys);
    const auto names = [&](const ordered_json& o) {
        return o.value("target", "") == target && !o.contains("component");
    };
    // May list an index more than once, when several keys leave the same override; DropEmptied
    // only asks whether it is present.
    std::vector<std::size_t> changed;
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) {
            for (std::size_t i = 0; i < overrides.size(); ++i)
                if (names(overrides[i]) && overrides[i].erase(key)) changed.push_back(i);
            continue;
        }
        // Searched anew for each key, as push_back may move the elements. An override appended for
        // one key is found again for the next, so they share it.
        ordered_json* chosen = nullptr;
        for (ordered_json& o : overrides)
            if (names(o)) chosen = &o;
        if (!chosen) {
            overrides.push_back({{"target", target}});
            chosen = &overrides.back();
        }
        SetInOrder(*chosen, key, value, OverrideKeyOrder());
    }
    // Runs after all changes, so an override emptied by one key and filled by another stays. The
    // loop only appends, which keeps the recorded indexes valid.
    DropEmptied(keys, changed);
}
