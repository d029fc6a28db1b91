// libFuzzer target: the replay loader on one recording file of arbitrary bytes.

#include <cstddef>
#include <cstdint>

#include "fuzz/ReplayFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return LoadReplayFuzzInput(data, size);
}
