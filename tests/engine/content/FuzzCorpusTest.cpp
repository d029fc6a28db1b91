// The content fuzzer's saved corpus, run through its entry point.

#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/ContentFuzzInput.h"
#include "tests/support/FuzzCorpus.h"

TEST(ContentFuzzCorpus, EveryInputLoadsWithoutAFault) {
    ReplayCorpus(std::filesystem::path(PACKYARD_SOURCE_DIR) / "fuzz/corpus/content", LoadContentFuzzInput);
}
