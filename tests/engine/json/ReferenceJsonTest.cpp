// References through the one JSON codec: a content path or a local id, null for none, and
// lists that content refuses nulls in and the store keeps them in.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/ReferenceJson.h"
#include "platform/Template.h"

namespace {
using engine::NullEntries;
using engine::ReferenceKind;
using nlohmann::json;
using Spellings = std::vector<std::optional<std::string>>;

// Checks reading one reference, reading a list of them, and writing an asset as its path. Texts
// flattens the reported problems into "place: message" strings, where the place is a JSON pointer
// and is dropped when the whole value is at fault, so tables can list the exact messages they
// expect. The list test is driven by the ListCase rows, and the last test feeds what
// WriteAssetPath gives back into ReadReference.
std::vector<std::string> Texts(const engine::JsonValueProblems& problems) {
    std::vector<std::string> texts;
    for (const engine::JsonValueProblem& p : problems)
        texts.push_back((p.at.empty() ? "" : p.at.to_string() + ": ") + p.what);
    return texts;
}

const FieldType kTemplate = FieldType::Of<Template>();

struct ListCase {
    const char* name;
    ReferenceKind kind;
    NullEntries nulls;
    const char* text;
    // One entry per array element, with nullopt for a null or a bad one, so indices still match
    // the source array.
    Spellings spellings;
    std::vector<std::string> problems;
};
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// The part common to the path messages; " or null" is added where null is accepted.
const char* const kPath = "expected the content path of a Template (\"templates/Box\")";
// Here the addition is ", or null", with a comma.
const char* const kId = "expected the id of a Template in this file";

// The first two rows read the same text. The null at /1 is a problem only when nulls are refused,
// the 3 at /2 is one in both, and either way the list has four entries with nullopt in those two
// places.
const ListCase kLists[] = {
    {"PathsRefusingNulls",
     ReferenceKind::AssetPath,
     NullEntries::Refused,
     R"(["a", null, 3, "b"])",
     {"a", std::nullopt, std::nullopt, "b"},
     {std::string("/1: ") + kPath, std::string("/2: ") + kPath}},
    {"PathsKeepingNulls",
     ReferenceKind::AssetPath,
     NullEntries::Allowed,
     R"(["a", null, 3, "b"])",
     {"a", std::nullopt, std::nullopt, "b"},
     {std::string("/2: ") + kPath + " or null"}},
    {"IdsRefusingNulls",
     ReferenceKind::LocalId,
     NullEntries::Refused,
     R"([null, "slot"])",
     {std::nullopt, "slot"},
     {std::string("/0: ") + kId}},
    {"PathsOfAString",
     ReferenceKind::AssetPath,
     NullEntries::Allowed,
     R"("a")",
     {},
     {"expected an array of content paths of Templates"}},
    {"IdsOfAnObject",
     ReferenceKind::LocalId,
     NullEntries::Refused,
     R"({})",
     {},
     {"expected an array of ids of Templates in this file"}},
};

class ReferenceList : public testing::TestWithParam<ListCase> {};

TEST_P(ReferenceList, GivesAnEntryPerElementAndNamesEachBadOne) {
    const ListCase& c = GetParam();
    // Starts empty and is expected to stay so when the JSON is not an array.
    Spellings spellings;
    EXPECT_EQ(Texts(engine::ReadReferenceList(json::parse(c.text), c.kind, kTemplate, c.nulls, spellings)),
              c.problems);
    EXPECT_EQ(spellings, c.spellings);
}

// Row names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReferenceList, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListCase>& param) { return param.param.name; });

TEST(ReferenceJson, OneReferenceIsAStringOrNull) {
    struct Case {
        ReferenceKind kind;
        const char* text;
        std::optional<std::string> spelling;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {ReferenceKind::AssetPath, R"("templates/Box")", "templates/Box", {}},
        {ReferenceKind::LocalId, "null", std::nullopt, {}},
        {ReferenceKind::AssetPath, "5", "kept", {std::string(kPath) + " or null"}},
        {ReferenceKind::LocalId, "[]", "kept", {std::string(kId) + ", or null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The starting value shows what the read did: a string or null replaces it, while a bad
        // value such as 5 must leave "kept" in place.
        std::optional<std::string> spelling = "kept";
        EXPECT_EQ(Texts(engine::ReadReference(json::parse(c.text), c.kind, kTemplate, spelling)), c.problems);
        EXPECT_EQ(spelling, c.spelling);
    }
}

TEST(ReferenceJson, AnAssetIsWrittenAsItsPathAndReadBack) {
    const Template box("templates/Box");
    // The casts give both elements one type, which the braced list needs; the null stands for a
    // field with no asset.
    for (const Object* asset : {static_cast<const Object*>(&box), static_cast<const Object*>(nullptr)}) {
        const json written = engine::WriteAssetPath(asset);
        // Starts filled, so reading back a null has to clear it.
        std::optional<std::string> path = "kept";
        EXPECT_TRUE(engine::ReadReference(written, ReferenceKind::AssetPath, kTemplate, path).empty());
        EXPECT_EQ(path, asset ? std::optional<std::string>("templates/Box") : std::nullopt);
    }
}

}  // namespace
