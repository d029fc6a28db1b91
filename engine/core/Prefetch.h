#pragma once
// Loops over objects that live scattered in memory ask for the object a few items ahead while
// they work on the current one, so at 100,000 items they do not wait for each cache miss in
// turn.

#include <cstddef>

namespace engine {

// How many items ahead the hot loops look: far enough to cover a miss to memory at a few
// nanoseconds per item, near enough that the line is still cached when its turn comes.
inline constexpr std::size_t kPrefetchDistance = 8;

inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace engine
