// Inspector edits through every field kind: a value the loader takes is written as content
// spells it and read back from the build; one it refuses is refused with the loader's message
// and leaves the document and the value as they were.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/app/editor/EditorKinds.h"

namespace {
using nlohmann::json;

// One row of the table: a field of EveryFieldKind with one value to take and one to refuse. `good`
// and `bad` are JSON texts that the test parses, while `written` is compared with the document's
// text as it stands. `good` and `written` differ where the file has its own spelling: [1, 2.50] is
// written as [1, 2.5].
struct KindCase {
    std::string field;
    std::string good;     // JSON of a value the loader takes
    std::string written;  // how the file then writes it
    std::string bad;      // JSON of a value it refuses
    std::string refusal;  // part of the message
};
// GoogleTest finds this overload through the argument's type and prints the field's name for a
// case instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.field;
}

// Each bad value breaks one rule of its kind. 1e39 is a valid double but lies above the largest
// float, about 3.4e38. A rotation may be three numbers, so [0, 90, 0] passes, while four zeros are
// read as a quaternion of no length. In the reference rows the named thing often exists but has
// the wrong type: settings/Camera is a record, and crate1/lid is a node without the component that
// peers needs.
const KindCase kKindCases[] = {
    {"flag", "true", "true", "1", "expected true or false"},
    {"count", "7", "7", "1.5", "expected a whole number from -2147483648 to 2147483647"},
    {"shade", "1", "1", "5", "expected one of Light (0), Dark (1)"},
    {"speed", "0.1", "0.1", "1e39", "expected a number within float range"},
    {"label", "\"Dock \\\"A\\\"\"", "\"Dock \\\"A\\\"\"", "3", "expected a string"},
    {"offset", "[1, 2.50]", "[1, 2.5]", "[1]", "expected an array of 2 numbers"},
    {"cell", "[3, 6]", "[3, 6]", "[3, 6.5]", "expected an array of 2 whole numbers"},
    {"point", "[0, 16.0, -12]", "[0, 16, -12]", "\"up\"", "expected an array of 3 numbers"},
    {"facing", "[0, 90, 0]", "[0, 90, 0]", "[0, 0, 0, 0]", "expected a quaternion of non-zero length"},
    {"tint", "[1, 0.5, 0, 1]", "[1, 0.5, 0, 1]", "[1, 0, 0]", "expected a colour"},
    {"ease", "\"OutBack\"", "\"OutBack\"", "\"Wobbly\"", "expected the name of an ease"},
    {"counts", "[1, 2]", "[1, 2]", "[1, \"two\"]", "/counts/1: expected a whole number"},
    {"weights", "[0.25, 1e-05]", "[0.25, 1e-05]", "3", "expected an array of numbers"},
    {"palette", "[[1, 0, 0, 1]]", "[[1, 0, 0, 1]]", "[[1, 0, 0]]", "/palette/0: expected a colour"},
    {"tags", "[\"a\", \"\"]", "[\"a\", \"\"]", "[\"a\", 1]", "/tags/1: expected a string"},
    {"prefab", "\"templates/Lid\"", "\"templates/Lid\"", "\"templates/Nothing\"",
     "no asset \"templates/Nothing\""},
    {"prefabs", "[\"templates/Lid\"]", "[\"templates/Lid\"]", "[\"settings/Camera\"]",
     "\"settings/Camera\" is a SCameraSettings, expected a Template"},
    {"target", "\"crate1/lid\"", "\"crate1/lid\"", "\"nobody\"",
     "no node or component has the id \"nobody\""},
    {"peers", "[\"crate1/kinds\"]", "[\"crate1/kinds\"]", "[\"crate1/lid\"]",
     "\"crate1/lid\" is a node without a EveryFieldKind component"},
};

// Every row runs on a fixture of its own, with a fresh folder and session, so the edit of one
// field cannot show up in the case of another.
class FieldKinds : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        // This has to come before the session opens: OpenSession registers the content types but
        // not EveryFieldKind, and the loader refuses a component type it does not know.
        RegisterEveryFieldKind();
        content = WriteKindsContent(temp);
        session = OpenSession(content, "levels/Yard.json");
        ASSERT_TRUE(session);
        sign = {NodeWithId(session->Document().Top(), "sign")->Key(), false, ""};
    }
    // Reads the field back from the built scene rather than from the document, so a value that
    // reached the text but not the build would be noticed. Component 0 is the node's
    // EveryFieldKind, the one component that the level gives "sign". The value is returned as a
    // copy because the inspection ends with this call.
    json Current(const std::string& field) const {
        const auto node = session->Inspect().Node(*session->Layout()->Built(sign.node));
        for (const InspectedField& f : node->components.at(0).fields)
            if (f.name == field) return f.value;
        return json("no such field");
    }

    // Members are destroyed in reverse order, so the session is gone before the temporary folder
    // its files lie in.
    TempFolder temp;
    std::filesystem::path content;
    std::unique_ptr<EditSession> session;
    NodePlace sign;
};

TEST_P(FieldKinds, TakesWhatTheLoaderTakesAndRefusesWhatItRefuses) {
    const KindCase& c = GetParam();
    const json good = json::parse(c.good);
    const EditResult made = session->SetField({sign, 0}, c.field, good);
    ASSERT_TRUE(made.ok) << made.error;
    const std::string text = session->Document().Text();
    // Key and value are searched for together, as in "offset": [1, 2.5], so the same number under
    // another field would not count.
    EXPECT_NE(text.find("\"" + c.field + "\": " + c.written), std::string::npos) << text;
    // Taken after the accepted edit, this is the value that the refused edit must leave in the
    // build.
    const json value = Current(c.field);

    const EditResult refused = session->SetField({sign, 0}, c.field, json::parse(c.bad));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find(c.refusal), std::string::npos) << refused.error;
    EXPECT_EQ(session->Document().Text(), text);
    EXPECT_EQ(Current(c.field), value);
    // The label is put together from the field's name and the node's id, as in "Set count of
    // sign".
    EXPECT_EQ(session->UndoLabel(), "Set " + c.field + " of sign");
}

// The field names serve as test names. GoogleTest wants these unique and made of letters and
// digits, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(EditSession, FieldKinds, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& param) { return param.param.field; });

TEST(FieldKinds, InspectorOffersWhatEachKindMayTake) {
    RegisterEveryFieldKind();
    TempFolder temp;
    auto session = OpenSession(WriteKindsContent(temp), "levels/Yard.json");
    ASSERT_TRUE(session);
    const NodeKey sign = NodeWithId(session->Document().Top(), "sign")->Key();
    const auto node = session->Inspect().Node(*session->Layout()->Built(sign));
    ASSERT_TRUE(node);
    std::map<std::string, const InspectedField*> fields;
    // The map points into the inspection held by `node`, which therefore has to outlive it.
    for (const InspectedField& f : node->components.at(0).fields) fields[f.name] = &f;
    const auto labels = [&](const std::string& name) {
        std::vector<std::string> out;
        for (const FieldChoice& choice : fields.at(name)->choices) out.push_back(choice.label);
        return out;
    };
    EXPECT_EQ(labels("shade"), (std::vector<std::string>{"Light", "Dark"}));
    EXPECT_EQ(fields.at("shade")->kind, FieldKind::Enum);
    // One choice for each ease from value 0 up to InOutBounce makes that value plus one. An ease
    // added behind InOutBounce needs this line changed.
    EXPECT_EQ(labels("ease").size(), static_cast<std::size_t>(EaseCurve::InOutBounce) + 1);
    // Levels are templates too; the main scene is no asset to point at.
    EXPECT_EQ(labels("prefab"),
              (std::vector<std::string>{"(none)", "levels/Yard", "templates/Crate", "templates/Lid"}));
    // Ids of this file that name a node (a component's id names its node), and those that name
    // an EveryFieldKind (a node's id names its first one).
    EXPECT_EQ(labels("target"), (std::vector<std::string>{"(none)", "sign", "signKinds", "crate1",
                                                          "crate1/crate", "crate1/kinds", "crate1/lid"}));
    // A list has no "(none)" choice, unlike the single references above. "crate1/lid" is absent
    // because the lid carries no EveryFieldKind.
    EXPECT_EQ(labels("peers"),
              (std::vector<std::string>{"sign", "signKinds", "crate1", "crate1/crate", "crate1/kinds"}));
    // The range is held in doubles, which represent both FLT_MAX and the smallest int exactly, so
    // plain equality works.
    EXPECT_EQ(fields.at("speed")->range->max, static_cast<double>(FLT_MAX));
    EXPECT_EQ(fields.at("count")->range->min, -2147483648.0);
    EXPECT_TRUE(fields.at("label")->authored);
    EXPECT_EQ(fields.at("label")->value, "Sign");
    // The level gives "sign" a label and nothing else, so count shows its default and is not
    // marked as authored.
    EXPECT_FALSE(fields.at("count")->authored);
}

TEST(FieldKinds, AFieldInsideAnInstanceIsWrittenAsAnOverrideAndResetTakesItOut) {
    RegisterEveryFieldKind();
    TempFolder temp;
    auto session = OpenSession(WriteKindsContent(temp), "levels/Yard.json");
    ASSERT_TRUE(session);
    const std::string original = session->Document().Text();
    const NodeKey crate = NodeWithId(session->Document().Top(), "crate1")->Key();
    const NodePlace place{crate, false, ""};
    // Component 0 of the instance's root is the EveryFieldKind that the crate template gives it.
    // The template names it "kinds", and the override written into the level targets that id.
    ASSERT_TRUE(session->SetField({place, 0}, "count", 5).ok);
    EXPECT_NE(
        session->Document().Text().find(R"("overrides": [{"target": "kinds", "fields": {"count": 5}}])"),
        std::string::npos)
        << session->Document().Text();
    // The lid inside is reached through its id in the template.
    const SceneNode* built = session->Layout()->Built(crate);
    // The lid is the crate root's one child. PlaceOf turns the built node back into an address:
    // the instance's key plus the id inside the template.
    const NodePlace lid = *session->Layout()->PlaceOf(built->Child(0));
    EXPECT_EQ(lid, (NodePlace{crate, true, "lid"}));
    // Position is the one part of the pose that is set, so the override gets no rotation or scale.
    // 1.5 has an exact float value and is written without rounding digits.
    ASSERT_TRUE(session->SetPose(lid, {.position = Vec3{0, 1.5f, 0}}).ok);
    EXPECT_NE(session->Document().Text().find(R"({"target": "lid", "position": [0, 1.5, 0]})"),
              std::string::npos);
    ASSERT_TRUE(session->ResetField({place, 0}, "count").ok);
    // A null value takes the key out. With both values gone, the emptied overrides must go too,
    // since the instance had no "overrides" key at the start.
    ASSERT_TRUE(session->SetNodeKey(lid, "position", nullptr).ok);
    EXPECT_EQ(session->Document().Text(), original);
}

}  // namespace
