// libFuzzer target: the content loader on one file of arbitrary bytes.

#include <cstddef>
#include <cstdint>

#include "fuzz/ContentFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return LoadContentFuzzInput(data, size);
}
