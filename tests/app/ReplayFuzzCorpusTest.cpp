// Replays the replay fuzzer's saved corpus through its entry point, so every recording that
// once found a fault, and the seeds, run in the ordinary build under the sanitizers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/ReplayFuzzInput.h"

namespace {
namespace fs = std::filesystem;

TEST(ReplayFuzzCorpus, EveryInputLoadsWithoutAFault) {
    const fs::path corpus = fs::path(PACKYARD_SOURCE_DIR) / "fuzz/corpus/replay";
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(corpus))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no corpus at " << corpus;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LoadReplayFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

}  // namespace
