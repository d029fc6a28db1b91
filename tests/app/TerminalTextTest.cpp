// Text from files made safe to print: control characters and bytes outside well-formed
// UTF-8 are written as \xNN; readable text, any script, stays as it is.

#include <gtest/gtest.h>

#include <ostream>

#include "app/cli/TerminalText.h"

namespace {

// Feeds one raw string at a time to TerminalText and compares the whole result with the text
// expected. Each row of the table runs as a test of its own, so a failure points at one kind of
// input. The rows set accepted sequences beside near misses: U+00A0 stays as it is, while U+009B,
// just as well formed, is escaped for being a control character.
struct TextCase {
    std::string name;
    std::string raw;
    std::string shown;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class Terminal : public testing::TestWithParam<TextCase> {};

TEST_P(Terminal, ShowsTextAsIs) {
    EXPECT_EQ(TerminalText(GetParam().raw), GetParam().shown);
}

// Names become test names, so they must be unique and hold only letters, digits or underscores.
// Some literals are split because a hex escape takes every hex digit after it: "\x9b2J" would read
// 9b2 as one escape. NulByte passes its length, or the string would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, Terminal,
    testing::Values(TextCase{"Plain", "unknown component type \"Nope\"", "unknown component type \"Nope\""},
                    TextCase{"OtherScripts", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xa6",
                             "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xa6"},
                    TextCase{"Escape", "Nope\x1b[2J", "Nope\\x1b[2J"},
                    TextCase{"LineBreaksAndTabs", "a\nb\tc\r", "a\\x0ab\\x09c\\x0d"},
                    TextCase{"Delete", "a\x7f", "a\\x7f"},
                    TextCase{"C1Control",
                             "a\xc2\x9b"
                             "2J",
                             "a\\xc2\\x9b2J"},
                    TextCase{"NoBreakSpaceIsText",
                             "a\xc2\xa0"
                             "b",
                             "a\xc2\xa0"
                             "b"},
                    TextCase{"StrayByte", "\"\xff\"", "\"\\xff\""},
                    TextCase{"LoneContinuation", "\x80x", "\\x80x"},
                    TextCase{"CutSequence", "a\xe2\x82", "a\\xe2\\x82"},
                    TextCase{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
                    TextCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    TextCase{"AboveTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                    TextCase{"NulByte", std::string("a\0b", 3), "a\\x00b"}),
    [](const testing::TestParamInfo<TextCase>& param) { return param.param.name; });

}  // namespace
