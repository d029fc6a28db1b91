// Every kind of edit on a small level: what it does to the file, and that undo and redo give back
// the very bytes before and after, whatever came in between. Edits the loader would refuse are
// refused with its message and change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/app/editor/EditorKinds.h"

namespace {
using nlohmann::ordered_json;

// Runs edits against a small level in a fresh temporary folder and compares the document's whole
// text before the edit, after it, after undo and after redo. One table holds edits that must
// succeed, with fragments of the text they leave; another holds edits that must be refused, with
// part of the message. Both share a fixture that opens the level anew for each case. The tests at
// the end follow longer sequences: gestures, edits without effect, and how undo and saving affect
// the modified mark. Nodes are addressed by key, looked up from their id in the file.
struct Yard {
    std::unique_ptr<EditSession> session;
    NodeKey Key(const std::string& id) const { return NodeWithId(session->Document().Top(), id)->Key(); }
    NodeKey Root() const { return session->Document().Top().Child(0).Key(); }
    std::string Text() const { return session->Document().Text(); }
};

// Each fragment is searched for on its own, so their order among themselves is not checked. A
// fragment that spans a line break also fixes the indentation and which line follows which.
struct CommandCase {
    std::string name;
    std::function<EditResult(Yard&)> edit;
    // What the file holds after the edit, each as a part of its text.
    std::vector<std::string> written;
};
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// The last case moves crate1 from [4, 0, 0] to below the sign at [1, 0, 2]. To stay where it is in
// the world, its position must become [4 - 1, 0, 0 - 2] = [3, 0, -2].
const CommandCase kCommandCases[] = {
    {"SetPosition",
     [](Yard& y) {
         // The false says that the place is the node itself and not one inside an instance. Only
         // the position is given, so the rest of the pose stays as it is.
         return y.session->SetPose({y.Key("sign"), false, ""}, {.position = Vec3{2, 0, 2.5f}});
     },
     {R"("id": "sign",)", R"("position": [2, 0, 2.5],)"}},
    {"SetEulerRotationAddsTheKeyWhereItBelongs",
     [](Yard& y) {
         // The sign has no rotation in the file yet. The new key must come straight after the
         // position, which stays as it was, and not at the end of the node.
         return y.session->SetPose({y.Key("sign"), false, ""}, {.eulerDegrees = Vec3{0, 15, 0}});
     },
     {R"("position": [1, 0, 2],)"
      "\n"
      R"(          "rotation": [0, 15, 0],)"}},
    {"RenameAnInstance",
     [](Yard& y) {
         // The name is new to this instance as well, and goes between the id and the position.
         return y.session->SetNodeKey({y.Key("crate1"), false, ""}, "name", "Big");
     },
     {R"({"instance": "templates/Crate", "id": "crate1", "name": "Big", "position": [4, 0, 0]})"}},
    {"AddNode",
     [](Yard& y) {
         // Index 0 makes the post the first child; the opening brace of the next sibling at the
         // end of the fragment shows that.
         return y.session->AddNode(y.Root(), 0, ordered_json{{"name", "Post"}, {"position", {0, 0, 1}}});
     },
     {R"({"name": "Post", "position": [0, 0, 1]},)"
      "\n"
      R"(        {)"}},
    {"AddInstanceGetsAFreeId",
     [](Yard& y) {
         // No id is passed in. The one given comes from the template's name, and "crate" is free
         // because the level's own instance is crate1.
         return y.session->AddInstance(y.Root(), "templates/Crate", Vec3{-3, 0, 0.5f});
     },
     {R"({"instance": "templates/Crate", "id": "crate", "position": [-3, 0, 0.5]})"}},
    {"DuplicatePointsTheCopyAtItself",
     [](Yard& y) {
         // The sign looks at itself through its own component; its copy must look at the copy.
         const EditResult set =
             y.session->SetField({{y.Key("sign"), false, ""}, 0}, "peers", {"signKinds", "crate1/kinds"});
         // Duplicating must rename the ids in the copy and the references to them, so signKinds
         // becomes signKinds2. crate1/kinds lies outside the copied node and keeps its target. If
         // setting the field fails, that result is returned and the case fails there.
         return set.ok ? y.session->Duplicate(y.Key("sign")) : set;
     },
     {R"("id": "sign2",)", R"("id": "signKinds2")", R"("peers": ["signKinds2", "crate1/kinds"])"}},
    {"DeleteALeaf", [](Yard& y) { return y.session->Delete(y.Key("crate1")); }, {R"(      "children": [)"}},
    {"ReparentKeepsTheWorldPose",
     [](Yard& y) { return y.session->Reparent(y.Key("crate1"), y.Key("sign"), 0); },
     {R"({"instance": "templates/Crate", "id": "crate1", "position": [3, 0, -2]})"}},
};

// The level of EditorKinds.h open in a session, for a table of cases.
template <class Case>
class YardTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The field types have to be registered before the level that uses them is opened.
        RegisterEveryFieldKind();
        yard.session = OpenSession(WriteKindsContent(temp), "levels/Yard.json");
        // A fatal failure in SetUp keeps the test's body from running, so the cases never use a
        // null session.
        ASSERT_TRUE(yard.session);
    }
    // Declared before the yard and so destroyed after it: the folder outlives the session that was
    // opened from it.
    TempFolder temp;
    Yard yard;
};

class Commands : public YardTest<CommandCase> {};

TEST_P(Commands, UndoAndRedoGiveBackTheBytesBeforeAndAfter) {
    const std::string before = yard.Text();
    const EditResult result = GetParam().edit(yard);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string after = yard.Text();
    for (const std::string& part : GetParam().written)
        EXPECT_NE(after.find(part), std::string::npos) << after;
    EXPECT_TRUE(yard.session->IsModified());
    // Undoes until nothing is left, since a case may take more than one step, as the one that sets
    // a field and then duplicates does.
    while (yard.session->Undo()) {
    }
    EXPECT_EQ(yard.Text(), before);
    // The session counts as unmodified at the state it was opened in, so undoing back to it clears
    // the mark.
    EXPECT_FALSE(yard.session->IsModified());
    while (yard.session->Redo()) {
    }
    EXPECT_EQ(yard.Text(), after);
    // The node an add made keeps its key through undo and redo.
    if (result.node) {
        EXPECT_NE(yard.session->Document().Find(result.node), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EditSession, Commands, testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase>& param) { return param.param.name; });

// The refusal need only be a part of the error, so a case can leave out what surrounds it.
struct RefusedCase {
    std::string name;
    std::function<EditResult(Yard&)> edit;
    std::string refusal;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"DeleteWhatAFieldPointsAt",
     [](Yard& y) {
         // The field is made to point inside crate1, so deleting the crate would leave it pointing
         // at nothing. Were this first edit refused, the delete would go through and the case
         // would fail.
         y.session->SetField({{y.Key("sign"), false, ""}, 0}, "target", "crate1/lid");
         return y.session->Delete(y.Key("crate1"));
     },
     "content/levels/Yard.json: /nodes/0/children/0/components/0/fields/target: no node or component has the id "
     "\"crate1/lid\" in this file"},
    {"TwoRootsInALevel",
     [](Yard& y) {
         // The document's top holds the list of root nodes. Index 1 puts a second one beside the
         // level's root.
         return y.session->AddNode(y.session->Document().Top().Key(), 1, {{"name", "Extra"}});
     },
     "expected exactly one node, the template's root"},
    {"AnInstanceOfNothing", [](Yard& y) { return y.session->AddInstance(y.Root(), "templates/Barrel", {}); },
     "no template \"templates/Barrel\""},
    {"ADuplicateId",
     [](Yard& y) {
         // An id that is asked for is taken literally: it is refused when in use and not changed
         // into a free one, as happens for a new instance.
         return y.session->AddNode(y.Root(), 0, {{"id", "sign"}});
     },
     "the id \"sign\" is taken already"},
    {"MoveUnderItself", [](Yard& y) { return y.session->Reparent(y.Root(), y.Key("sign"), 0); },
     "a node cannot move below itself"},
    {"AnUnknownField",
     [](Yard& y) {
         return y.session->SetField({{y.Key("sign"), false, ""}, 0}, "colour", 1);
     },
     "unknown field \"colour\" of EveryFieldKind"},
    {"AKeyThatIsNoPose",
     [](Yard& y) {
         // The same call accepts "name" and "tag" in other tests; the id is not among the keys it
         // sets.
         return y.session->SetNodeKey({y.Key("sign"), false, ""}, "id", "x");
     },
     "\"id\" is not a key an edit sets"},
};

class RefusedEdits : public YardTest<RefusedCase> {};

TEST_P(RefusedEdits, AreRefusedWithTheReasonAndChangeNothing) {
    const std::uint64_t revision = yard.session->Revision();
    const std::string label = yard.session->UndoLabel();
    const std::string before = yard.Text();
    const EditResult result = GetParam().edit(yard);
    // A case may make one good edit first; the refused one changes nothing after it.
    const std::string afterSetUp = yard.session->Revision() == revision ? before : yard.Text();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().refusal), std::string::npos) << result.error;
    EXPECT_EQ(yard.Text(), afterSetUp);
    // The label can be compared only when no edit went through: a good first edit puts its own
    // step on the undo stack.
    if (yard.session->Revision() == revision) {
        EXPECT_EQ(yard.session->UndoLabel(), label);
    }
}

INSTANTIATE_TEST_SUITE_P(EditSession, RefusedEdits, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& param) { return param.param.name; });

TEST(EditSession, AGestureIsOneStepToUndo) {
    RegisterEveryFieldKind();
    TempFolder temp;
    Yard yard{OpenSession(WriteKindsContent(temp), "levels/Yard.json")};
    ASSERT_TRUE(yard.session);
    const std::string before = yard.Text();
    const NodePlace sign{yard.Key("sign"), false, ""};
    // Every edit up to EndGesture joins one undo step, as for a drag that sets the position many
    // times.
    yard.session->BeginGesture();
    // Sets x to 1.5, 2, 2.5 and 3. Halves are exact in a float, so the last value is reached
    // without rounding.
    for (float x = 1.5f; x <= 3.0f; x += 0.5f)
        ASSERT_TRUE(yard.session->SetPose(sign, {.position = Vec3{x, 0, 2}}).ok);
    yard.session->EndGesture();
    ASSERT_TRUE(yard.session->SetNodeKey(sign, "tag", "Sign").ok);
    const std::string after = yard.Text();
    // The first undo takes back the tag, the second all four moves at once.
    ASSERT_TRUE(yard.session->Undo());
    ASSERT_TRUE(yard.session->Undo());
    EXPECT_EQ(yard.Text(), before);
    EXPECT_FALSE(yard.session->CanUndo());
    ASSERT_TRUE(yard.session->Redo());
    // Redoing the gesture lands on its last position, with no stop at the ones in between.
    EXPECT_NE(yard.Text().find(R"("position": [3, 0, 2])"), std::string::npos);
    ASSERT_TRUE(yard.session->Redo());
    EXPECT_EQ(yard.Text(), after);
}

TEST(EditSession, SettingWhatIsThereAlreadyIsNoStepToUndo) {
    RegisterEveryFieldKind();
    TempFolder temp;
    Yard yard{OpenSession(WriteKindsContent(temp), "levels/Yard.json")};
    ASSERT_TRUE(yard.session);
    const std::uint64_t revision = yard.session->Revision();
    // The sign already stands at [1, 0, 2] and its label is already "Sign". Both calls succeed,
    // but must leave no undo step, no modified mark and no new revision.
    EXPECT_TRUE(yard.session->SetPose({yard.Key("sign"), false, ""}, {.position = Vec3{1, 0, 2}}).ok);
    EXPECT_TRUE(yard.session->SetField({{yard.Key("sign"), false, ""}, 0}, "label", "Sign").ok);
    EXPECT_FALSE(yard.session->CanUndo());
    EXPECT_FALSE(yard.session->IsModified());
    EXPECT_EQ(yard.session->Revision(), revision);
}

TEST(EditSession, AnEditAfterAnUndoDropsTheUndoneOnesAndTheSavedMarkWithThem) {
    RegisterEveryFieldKind();
    TempFolder temp;
    Yard yard{OpenSession(WriteKindsContent(temp), "levels/Yard.json")};
    ASSERT_TRUE(yard.session);
    const NodePlace sign{yard.Key("sign"), false, ""};
    ASSERT_TRUE(yard.session->SetNodeKey(sign, "tag", "A").ok);
    ASSERT_TRUE(yard.session->Save().written);
    // Saving marked the state with tag A as the saved one, so stepping back from it makes the
    // session modified.
    ASSERT_TRUE(yard.session->Undo());
    EXPECT_TRUE(yard.session->IsModified());
    // This edit starts from the opened state and drops the step that led to A. From here neither
    // undo nor redo can reach the saved state again.
    const EditResult b = yard.session->SetNodeKey(sign, "tag", "B");
    ASSERT_TRUE(b.ok) << b.error;
    EXPECT_FALSE(yard.session->CanRedo());
    ASSERT_TRUE(yard.session->Undo());
    // Back where the file was opened, which is not what was saved.
    EXPECT_TRUE(yard.session->IsModified());
    // The file on disk still holds tag A, which the text now open lacks.
    EXPECT_TRUE(yard.session->DiffersFromDisk());
}

}  // namespace
