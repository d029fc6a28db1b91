// The writer's layout, case by case: what shares a line, what is broken, how numbers are spelled
// and that keys keep the order they were written in.

#include <gtest/gtest.h>

#include <ostream>

#include "app/editor/ContentWriter.h"

namespace {
using nlohmann::ordered_json;

// Feeds compact JSON to the writer and compares the text it gives with the layout expected,
// character by character. A table covers one rule a case, and each result is parsed and written a
// second time to show that the layout is stable. A separate test builds a record far too long for
// one line and measures the lines it is broken into.
struct LayoutCase {
    std::string name;
    std::string in;
    std::string out;
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Breaking goes from the outside in, and a part that fits stays whole. In the long record, fields
// would still take 121 characters on its own line, so it is broken again; the list of six levels
// takes 116 with its indent and stays on one line. Among the numbers, 0.7071067811865476 shortens
// to the float 0.70710677, while 16777217, which a float cannot hold, keeps its last digit because
// it is an integer.
const LayoutCase kLayoutCases[] = {
    {"ARecordThatFitsIsOneLine", R"({"type":"SAIMovementSettings","fields":{"MoveSpeed":2.5}})",
     "{\"type\": \"SAIMovementSettings\", \"fields\": {\"MoveSpeed\": 2.5}}\n"},
    {"KeysKeepTheirOrder", R"({"fields":{"b":1,"a":2},"type":"T"})",
     "{\"fields\": {\"b\": 1, \"a\": 2}, \"type\": \"T\"}\n"},
    {"ALongRecordBreaksWhereItMust",
     R"({"type":"SMoneySettings","fields":{"UIMoveDuration":0.6,"UISpeedIncreaseFactor":1.5,"UIMoveEase":"InQuad","UIMoveDistanceTolerance":0.5}})",
     "{\n"
     "  \"type\": \"SMoneySettings\",\n"
     "  \"fields\": {\n"
     "    \"UIMoveDuration\": 0.6,\n"
     "    \"UISpeedIncreaseFactor\": 1.5,\n"
     "    \"UIMoveEase\": \"InQuad\",\n"
     "    \"UIMoveDistanceTolerance\": 0.5\n"
     "  }\n"
     "}\n"},
    {"NodesAreAlwaysAListAndANodeWithoutPartsSharesALine", R"({"nodes":[{"name":"Lid","position":[0,1,0]}]})",
     "{\n  \"nodes\": [\n    {\"name\": \"Lid\", \"position\": [0, 1, 0]}\n  ]\n}\n"},
    {"ANodeWithComponentsIsBroken", R"({"nodes":[{"name":"Box","components":[{"type":"Box"}]}]})",
     "{\n  \"nodes\": [\n    {\n      \"name\": \"Box\",\n      \"components\": [{\"type\": \"Box\"}]\n    }\n  ]\n}\n"},
    {"NumbersKeepTheirShortestSpelling",
     R"({"type":"T","fields":{"v":[2.0,0.7071067811865476,-0.0,1e-05,16777217,0.1,1E2,-3]}})",
     "{\"type\": \"T\", \"fields\": {\"v\": [2, 0.70710677, -0.0, 1e-05, 16777217, 0.1, 100, -3]}}\n"},
    {"TextStaysAsWritten", R"({"type":"T","fields":{"s":"caf\u00e9 \"q\"\n"}})",
     "{\"type\": \"T\", \"fields\": {\"s\": \"caf\xc3\xa9 \\\"q\\\"\\n\"}}\n"},
    {"ALongListIsAnElementALine",
     R"({"type":"T","fields":{"levels":["levels/Level1","levels/Level2","levels/Level3","levels/Level4","levels/Level5","levels/Level6"]}})",
     "{\n"
     "  \"type\": \"T\",\n"
     "  \"fields\": {\n"
     "    \"levels\": [\"levels/Level1\", \"levels/Level2\", \"levels/Level3\", \"levels/Level4\", \"levels/Level5\", "
     "\"levels/Level6\"]\n"
     "  }\n"
     "}\n"},
    {"EmptyContainersStayInline", R"({"type":"T","fields":{}})", "{\"type\": \"T\", \"fields\": {}}\n"},
};

class WriterLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(WriterLayout, WritesAsAPersonWould) {
    // Parsed as ordered_json, which keeps keys in the order they were read; plain json would sort
    // them and hide a change of order.
    const std::string text = WriteContentText(ordered_json::parse(GetParam().in));
    EXPECT_EQ(text, GetParam().out);
    // What it writes it writes again the same.
    EXPECT_EQ(WriteContentText(ordered_json::parse(text)), text);
}

INSTANTIATE_TEST_SUITE_P(ContentWriter, WriterLayout, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

TEST(ContentWriter, NoLineGoesPastTheWidthUnlessOneValueIsLongerThanIt) {
    ordered_json fields = ordered_json::object();
    // Thirty short arrays cannot share one line, so the writer has to break the record, while each
    // array is short enough to fit.
    for (int i = 0; i < 30; ++i)
        fields["field" + std::to_string(i)] = ordered_json::array({i, i * 0.5, "text"});
    // A string cannot be split across lines, so this one value must run past the width. The check
    // below leaves out its line.
    fields["long"] = std::string(150, 'x');
    const std::string text = WriteContentText({{"type", "T"}, {"fields", fields}});
    std::size_t start = 0;
    while (start < text.size()) {
        // The walk relies on the text ending in a line break: without one, end would be npos and
        // end + 1 would wrap round to 0.
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (line.find(std::string(150, 'x')) == std::string::npos) {
            // The line is cut before its line break, so the break does not count towards the
            // width.
            EXPECT_LE(line.size(), kContentLineWidth) << line;
        }
        start = end + 1;
    }
}

}  // namespace
