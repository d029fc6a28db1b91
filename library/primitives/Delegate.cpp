/*
 * Serials start at 1, so 0 stays with function and method parts.
 */
#include "library/primitives/Delegate.h"

#include <atomic>

std::uint64_t NextDelegateSerial() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
