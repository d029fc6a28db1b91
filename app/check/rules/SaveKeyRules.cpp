/*
 * Registers the save keys the game itself uses, and reports keys that more than one owner claims.
 * The uniqueness rule sees just what has been added to the CheckContext so far, so it has to run
 * after the functions that collect keys.
 */
#include <map>

#include "app/check/rules/ContentRules.h"

void CollectGameSaveKeys(CheckContext& check) {
    static const std::pair<const char*, const char*> kKeys[] = {
        {"PlayerMove", "the player's movement record"},
        {"PlayerStack", "the player's stack record"},
        {"MoneyKey", "the wallet"},
        {"TutorialSave", "the tutorial step"},
        {"BoxTruckSave", "the box trucks' record"},
        {"ItemTruckSave", "the item trucks' record"},
    };
    // The empty file name marks the game as the owner; CheckSaveKeysUnique words its report by it.
    for (const auto& [key, owner] : kKeys) check.AddSaveKey(key, {"", owner});
}

void CheckSaveKeysUnique(CheckContext& check) {
    std::map<std::string, const CheckContext::SaveKey*> first;
    for (const CheckContext::SaveKey& key : check.SaveKeys()) {
        // The earliest owner of a key stays in the map. With three users, the second and third are
        // each reported against the first.
        auto [it, added] = first.try_emplace(key.key, &key);
        if (added) continue;
        const Placement& other = it->second->owner;
        const std::string otherText =
            other.file.empty() ? "the game itself, for " + other.object : other.file + ": " + other.object;
        check.Report(key.owner, "save key \"" + key.key + "\" is used by " + otherText +
                                    " as well; all save keys share one namespace");
    }
}
