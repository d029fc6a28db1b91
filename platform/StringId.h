#pragma once
// Shader property names and animator parameter and state names are turned into ints once, so
// per-frame code compares numbers. The hash is fixed (32-bit FNV-1a), so an id is the same in
// every run, in static initialisers and in recorded replays.

#include <cstdint>
#include <string_view>

constexpr int StringToId(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<std::uint32_t>(static_cast<unsigned char>(c));
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
