#pragma once
// Where a key goes when an edit adds it to an object written by hand: before the first key of
// the object that comes after it in the format's order, so the author's own order stays and
// new keys land where a person would put them.

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The format's order of a node's keys, of an override's and of a component's.
std::span<const std::string_view> NodeKeyOrder();
std::span<const std::string_view> OverrideKeyOrder();
std::span<const std::string_view> ComponentKeyOrder();

// Sets `key` of `object` (which must be an object): in place when it is there, else where
// `order` puts it. A key `order` does not list goes last.
void SetInOrder(nlohmann::ordered_json& object, std::string_view key, nlohmann::ordered_json value,
                std::span<const std::string_view> order);
// The same with an order of names given at run time (a class's fields in declaration order).
void SetInOrder(nlohmann::ordered_json& object, std::string_view key, nlohmann::ordered_json value,
                std::span<const std::string> order);
