#pragma once
// Helpers for lists and other sequences. Shuffle is the game's own shuffle of its level order:
// the same algorithm draws the same numbers, so a seed gives the same order in both.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

#include "platform/Random.h"

namespace ListExtensions {

// A list whose entries are reached by index and which knows its size.
template <class List>
concept IndexedList = std::ranges::random_access_range<List> && std::ranges::sized_range<List>;

// Forward Fisher-Yates: for each index i from 0 to n - 2, swaps entry i with the entry at a
// uniformly drawn index from i to n - 1 (Random::Range(i, n)). Lists of 0 or 1 entry draw nothing.
template <IndexedList List>
void Shuffle(List&& ts) {
    auto n = static_cast<int>(std::ranges::size(ts));
    auto first = std::ranges::begin(ts);
    for (int i = 0; i < n - 1; ++i) {
        int j = Random::Range(i, n);
        std::ranges::iter_swap(first + i, first + j);
    }
}

// An entry at a uniformly drawn index; the default value for an empty list.
template <IndexedList List>
auto GetRandom(const List& ts) -> std::ranges::range_value_t<List> {
    auto n = static_cast<int>(std::ranges::size(ts));
    if (n == 0) return {};
    return std::ranges::begin(ts)[Random::Range(0, n)];
}

template <std::ranges::sized_range List>
bool IsNullOrEmpty(const List& ts) {
    return std::ranges::empty(ts);
}

// Calls `action` for every entry in order.
template <std::ranges::input_range List, class Action>
void ForEach(List&& array, Action action) {
    for (auto&& entry : array) action(entry);
}

}  // namespace ListExtensions
