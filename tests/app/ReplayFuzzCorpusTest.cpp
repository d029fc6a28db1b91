// The replay fuzzer's saved corpus, run through its entry point.

#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/ReplayFuzzInput.h"
#include "tests/support/FuzzCorpus.h"

TEST(ReplayFuzzCorpus, EveryInputLoadsWithoutAFault) {
    ReplayCorpus(std::filesystem::path(PACKYARD_SOURCE_DIR) / "fuzz/corpus/replay", LoadReplayFuzzInput);
}
