#pragma once
// Shader property names and animator parameter and state names are turned into ints once, so
// per-frame code compares numbers. The hash is fixed (32-bit FNV-1a), so an id is the same in
// every run, in static initialisers and in recorded replays.

#include <string_view>

#include "platform/Hash.h"

constexpr int StringToId(std::string_view text) {
    return static_cast<int>(Fnv1a32(text));
}
