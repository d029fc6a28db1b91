#pragma once
// Feeds every file of a fuzzer's saved corpus to its entry point, so each input that once found
// a fault, and the seeds, run in the ordinary build under the sanitizers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

inline void ReplayCorpus(const std::filesystem::path& corpus,
                         int (*entry)(const std::uint8_t*, std::size_t)) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& file : fs::directory_iterator(corpus))
        if (file.is_regular_file()) inputs.push_back(file.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no corpus at " << corpus;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}
