#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    ParseResult r = ParseCommandLine(
        {"--headless", "--seconds", "3", "--seed", "42", "--speed", "2.5", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Headless);
    EXPECT_EQ(r.line->seconds, 3.0);
    EXPECT_EQ(r.line->seed, 42u);
    EXPECT_EQ(r.line->speed, 2.5f);
    EXPECT_EQ(r.line->dataDir, std::filesystem::path("/tmp/x"));
}

TEST(CommandLineTest, CheckTakesAnOptionalFolder) {
    EXPECT_EQ(ParseCommandLine({"check"}).line->contentDir, std::filesystem::path("content"));
    ParseResult r = ParseCommandLine({"check", "my/content"});
    ASSERT_TRUE(r.line);
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Check);
    EXPECT_EQ(r.line->contentDir, std::filesystem::path("my/content"));
    EXPECT_EQ(ParseCommandLine({"check", "a", "b"}).error, "check takes one content folder, got 2");
}

struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

class BadCommandLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, NamesTheArgument) {
    ParseResult r = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.line);
    EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(BadCase{{"--fast"}, "unknown argument \"--fast\""},
                    BadCase{{"--seconds"}, "--seconds needs a value"},
                    BadCase{{"--seconds", "-1"}, "--seconds wants a positive number of seconds, got \"-1\""},
                    BadCase{{"--seconds", "inf"},
                            "--seconds wants a positive number of seconds, got \"inf\""},
                    BadCase{{"--seed", "1.5"}, "--seed wants a whole number, got \"1.5\""},
                    BadCase{{"--speed", "0"}, "--speed wants a positive number, got \"0\""}));

}  // namespace
