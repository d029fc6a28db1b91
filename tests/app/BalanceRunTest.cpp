// The balance run on broken content: the content is judged once, before any seed starts, and
// its errors are shown, not left in every seed's log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/cli/CommandLine.h"
#include "app/headless/BalanceRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(BalanceRunTest, BrokenContentIsShownBeforeAnySeedStarts) {
    TempFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::create_directories(folder.Path());
    std::filesystem::copy(std::filesystem::path(PACKYARD_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    { std::ofstream(content / "settings" / "Money.json") << "{ not json"; }
    const ParseResult parsed = ParseCommandLine({"balance", "--seeds", "2", "--content", content.string(),
                                                 "--out", (folder.Path() / "out").string()});
    ASSERT_TRUE(parsed.line) << parsed.error;

    testing::internal::CaptureStderr();
    EXPECT_EQ(RunBalance(*parsed.line), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("content/settings/Money.json: parse error at line 1"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out")) << "a seed was prepared for broken content";
}

}  // namespace
