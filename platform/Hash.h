#pragma once
// FNV-1a: a fixed hash, the same on every platform and in every run, for ids that are stored
// or replayed and for the checksums of our own files. Not for anything an attacker chooses.

#include <cstdint>
#include <string_view>

constexpr std::uint32_t Fnv1a32(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

inline constexpr std::uint64_t kFnv1a64Start = 14695981039346656037ull;

// `hash` continues an earlier hash, so pieces can be hashed one after the other.
constexpr std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = kFnv1a64Start) {
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
