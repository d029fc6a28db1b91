// Editing the stock content through a session: a zone's price in an override of its instance,
// undo and redo back to the very bytes, saving through the atomic writer.

#include <gtest/gtest.h>

#include "tests/app/editor/EditorFixture.h"

namespace {

// Gives the first field called `name` on a component of `type`, or null when there is none. The
// result points into `node`, so it is valid just as long as that inspection is kept and not
// assigned over.
const InspectedField* FieldOf(const InspectedNode& node, const std::string& type, const std::string& name) {
    for (const InspectedComponent& c : node.components)
        if (c.type == type)
            for (const InspectedField& f : c.fields)
                if (f.name == name) return &f;
    return nullptr;
}

// Gives the index the component itself carries, which is what SetField takes beside the place, and
// not its position in this list. When no component has the type the result is the number of
// components, one past the last position.
std::size_t IndexOf(const InspectedNode& node, const std::string& type) {
    for (const InspectedComponent& c : node.components)
        if (c.type == type) return c.index;
    return node.components.size();
}

TEST(EditSession, ChangesAZonePriceThroughItsOverrideAndUndoesToTheSameBytes) {
    TempFolder temp;
    const auto content = CopyStockContent(temp);
    auto session = OpenSession(content, "levels/Level1.json");
    ASSERT_TRUE(session);
    const std::string original = session->Document().Text();
    const AuthoredNode* zone = NodeWithId(session->Document().Top(), "unlockMachine");
    ASSERT_TRUE(zone);
    // The last two parts, false and an empty id, address the placed node itself; a node inside an
    // instance has true and its id in the template there.
    const NodePlace place{zone->Key(), false, ""};
    // The inspection is made from the scene node built for this key, not from the text, so it
    // shows the value the level really gets once template and overrides are combined.
    std::optional<InspectedNode> inspected = session->Inspect().Node(*session->Layout()->Built(zone->Key()));
    ASSERT_TRUE(inspected);
    const InspectedField* price = FieldOf(*inspected, "UnlockZone", "unlockMoney");
    ASSERT_TRUE(price);
    // The price comes from the stock level, so a change of balance in Level1.json has to be
    // followed here.
    EXPECT_EQ(price->value, 30);
    EXPECT_TRUE(price->authored);

    const EditResult set = session->SetField({place, IndexOf(*inspected, "UnlockZone")}, "unlockMoney", 40);
    ASSERT_TRUE(set.ok) << set.error;
    const std::string edited = session->Document().Text();
    EXPECT_NE(edited, original);
    // The neighbouring saveId is part of the search, so this also checks that the override kept
    // its other field, in its old order and spacing.
    EXPECT_NE(edited.find("\"unlockMoney\": 40, \"saveId\": \"L1_MachineUnlock\""), std::string::npos);
    EXPECT_TRUE(session->IsModified());

    // An inspection is a copy of values, so the edit does not show in the old one. Assigning the
    // new one ends the life of what `price` pointed to; the field is looked up again below.
    inspected = session->Inspect().Node(*session->Layout()->Built(zone->Key()));
    EXPECT_EQ(FieldOf(*inspected, "UnlockZone", "unlockMoney")->value, 40);

    ASSERT_TRUE(session->Undo());
    // Whole texts are compared, so an undo that restored the value but laid out the file
    // differently would fail.
    EXPECT_EQ(session->Document().Text(), original);
    EXPECT_FALSE(session->IsModified());
    ASSERT_TRUE(session->Redo());
    EXPECT_EQ(session->Document().Text(), edited);

    // What a balance run of the unsaved edit would play.
    for (const engine::ContentFile& f : session->ContentFiles())
        if (f.path == "levels/Level1.json") {
            // Nothing has been saved at this point, so the edited text can come from the session
            // alone and not from the copy on disk.
            EXPECT_EQ(f.text, edited);
        }

    const SaveResult saved = session->Save();
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(ReadFile(content / "levels/Level1.json"), edited);
    EXPECT_FALSE(std::filesystem::exists(content / "levels/Level1.json.bak"));
    EXPECT_FALSE(session->IsModified());
    // The first save left nothing modified, so a second one has nothing to write and reports that
    // it wrote nothing.
    EXPECT_FALSE(session->Save().written);
}

TEST(EditSession, TheMainSceneIsEditedNodeByNodeAndNewRootsGoAmongItsOwn) {
    TempFolder temp;
    auto session = OpenSession(CopyStockContent(temp), "scene");
    ASSERT_TRUE(session);
    const AuthoredNode& top = session->Document().Top();
    const AuthoredNode* camera = nullptr;
    for (std::size_t i = 0; i < top.ChildCount(); ++i)
        if (top.Child(i).Label() == "Main Camera") camera = &top.Child(i);
    ASSERT_TRUE(camera);
    const NodePlace place{camera->Key(), false, ""};
    const auto inspected = session->Inspect().Node(*session->Layout()->Built(camera->Key()));
    ASSERT_TRUE(inspected);
    // The edit below addresses component 0 by number, so the camera has to be the first component
    // or another one would be changed.
    ASSERT_EQ(inspected->components.front().type, "Camera");
    ASSERT_TRUE(session->SetField({place, 0}, "fieldOfView", 55).ok);
    // The comma after 55 is part of the search: fieldOfView stays the first of several fields and
    // those after it are kept.
    EXPECT_NE(session->Document().Text().find(R"({"type": "Camera", "fields": {"fieldOfView": 55,)"),
              std::string::npos);
    // The child count as index means after the last child: with n children the new node gets index
    // n, the last of n + 1.
    const EditResult added = session->AddNode(top.Key(), top.ChildCount(), {{"name", "Sun Lamp"}});
    ASSERT_TRUE(added.ok) << added.error;
    // The top is asked for again after the insertion, and the key at its end must be the one the
    // edit reported.
    EXPECT_EQ(session->Document().Top().Child(session->Document().Top().ChildCount() - 1).Key(), added.node);
    // A template palette lists templates, not levels or the scene.
    const std::vector<std::string> palette = session->TemplatePaths();
    EXPECT_NE(std::find(palette.begin(), palette.end(), "templates/zones/UnlockZone"), palette.end());
    EXPECT_EQ(std::find(palette.begin(), palette.end(), "levels/Level1"), palette.end());
}

// An asset path, a file path and a path that starts with the content folder all come out as the
// file's path below that folder, with its extension.
TEST(EditSession, OpensAFileByItsPathItsAssetPathOrItsPathOnDisk) {
    EXPECT_EQ(EditSession::FileNamed("content", "levels/Level1"), "levels/Level1.json");
    EXPECT_EQ(EditSession::FileNamed("content", "levels/Level1.json"), "levels/Level1.json");
    EXPECT_EQ(EditSession::FileNamed("content", "content/levels/Level1.json"), "levels/Level1.json");
    EXPECT_EQ(EditSession::FileNamed("/work/content", "/work/content/scene"), "scene.json");
    std::string error;
    // OpenSession registers the content types for the other tests; this one calls Open directly
    // and does it itself.
    RegisterContentTypes();
    EXPECT_FALSE(EditSession::Open(StockContent(), "levels/Level9", error));
    EXPECT_EQ(error, "content/levels/Level9.json: no such content file");
}

TEST(EditSession, AFileThatDoesNotLoadIsNotOpenedAndSaysWhy) {
    TempFolder temp;
    const auto content = CopyStockContent(temp);
    // The JSON is well formed and its type is known, so the refusal comes from the empty fields: a
    // record has to give every one, and CameraOffset is named as missing.
    WriteFile(content / "settings/Camera.json", "{\"type\": \"SCameraSettings\", \"fields\": {}}\n");
    std::string error;
    EXPECT_FALSE(EditSession::Open(content, "settings/Camera", error));
    EXPECT_NE(error.find("content/settings/Camera.json: /fields: missing field \"CameraOffset\""),
              std::string::npos)
        << error;
}

}  // namespace
