/*
 * Holds the key orders of the format and inserts keys by them. A key's rank is its position in the
 * order, and both SetInOrder overloads pass their list to one template, Insert, which compares
 * ranks.
 */
#include "app/editor/KeyOrder.h"

#include <algorithm>

namespace {
using nlohmann::ordered_json;

constexpr std::string_view kNodeKeys[] = {"instance",  "id",         "name",     "tag",
                                          "active",    "position",   "rotation", "scale",
                                          "overrides", "components", "children"};
constexpr std::string_view kOverrideKeys[] = {"target",   "component", "name",  "tag",     "active",
                                              "position", "rotation",  "scale", "enabled", "fields"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};

// An unlisted key gets the length of the order as its rank, behind all listed ones.
template <class Names>
std::size_t RankOf(std::string_view key, const Names& order) {
    auto it = std::find(order.begin(), order.end(), key);
    return static_cast<std::size_t>(it - order.begin());
}

// Adding "name" (rank 2) to an object with "id" (1), "position" (5) and "children" (10) puts it
// before "position". Existing keys are never sorted among themselves.
template <class Names>
void Insert(ordered_json& object, std::string_view key, ordered_json value, const Names& order) {
    if (auto it = object.find(key); it != object.end()) {
        *it = std::move(value);
        return;
    }
    const std::size_t rank = RankOf(key, order);
    // ordered_json appends new keys at the end, so placing one in the middle means rebuilding the
    // object. Values are moved out of the old one, which is then replaced.
    ordered_json out = ordered_json::object();
    bool placed = false;
    for (auto& [k, v] : object.items()) {
        if (!placed && RankOf(k, order) > rank) {
            out[std::string(key)] = std::move(value);
            placed = true;
        }
        out[k] = std::move(v);
    }
    if (!placed) out[std::string(key)] = std::move(value);
    object = std::move(out);
}
}  // namespace

std::span<const std::string_view> NodeKeyOrder() {
    return kNodeKeys;
}
std::span<const std::string_view> OverrideKeyOrder() {
    return kOverrideKeys;
}
std::span<const std::string_view> ComponentKeyOrder() {
    return kComponentKeys;
}

void SetInOrder(ordered_json& object, std::string_view key, ordered_json value,
                std::span<const std::string_view> order) {
    Insert(object, key, std::move(value), order);
}

void SetInOrder(ordered_json& object, std::string_view key, ordered_json value,
                std::span<const std::string> order) {
    Insert(object, key, std::move(value), order);
}
