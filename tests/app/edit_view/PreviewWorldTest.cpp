// The editor's view of a document: the level as the game starts it, no character and no HUD, its
// nodes mapped back to the document, and every edit shown in the next preview.

#include <gtest/gtest.h>

#include "app/edit_view/PreviewWorld.h"
#include "game/framework/LevelState.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/TextLabel.h"
#include "tests/app/edit_view/EditViewFixture.h"

namespace {

// The text of the first label below `node` that shows a price.
std::string PriceShown(const SceneNode& node) {
    for (const TextLabel* label : node.GetComponentsInChildren<TextLabel>())
        if (label->Text().starts_with("$")) return label->Text();
    return {};
}

TEST_F(EditView, ALevelIsShownAsTheGameStartsItAndMapsBackToTheDocument) {
    Open("levels/Level1.json");
    const std::unique_ptr<PreviewWorld> preview = PreviewWorld::Build(*session, folder.Path() / "data");
    ASSERT_TRUE(preview->Root());
    EXPECT_EQ(preview->Root()->Name(), "Level1");
    // The level manager made it, once: the level is reset as in the game.
    EXPECT_EQ(LevelState::Instance().GetCurrentLevelObject(), preview->Root());

    const NodeKey zone = KeyOf("unlockMachine");
    SceneNode* shown = preview->NodeOf(zone);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "MachineUnlock");
    // Where the file puts it (the level's root stands at the origin).
    const nlohmann::ordered_json& position = *session->Document().Find(zone)->Find("position");
    EXPECT_EQ(shown->Position(),
              (Vec3{position[0].get<float>(), position[1].get<float>(), position[2].get<float>()}));
    EXPECT_EQ(PriceShown(*shown), "$30");  // the zone has started
    // What a click inside the instance hits is the instance, folded.
    ASSERT_GT(shown->ChildCount(), 0u);
    const std::optional<NodePlace> inside = preview->PlaceOf(shown->Child(0));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->node, zone);
    EXPECT_TRUE(inside->inside);

    // The character, the HUD and the game's camera are not part of the view.
    const SceneNode* player = Scene::FindNodeWithTag("Player");
    EXPECT_FALSE(player && player->ActiveInHierarchy());
    EXPECT_TRUE(Scene::FindAll<Canvas>().empty());
    EXPECT_EQ(Scene::FindAll<Camera>(), std::vector<Camera*>{&preview->ViewCamera()});
}

TEST_F(EditView, AnEditShowsInTheNextPreview) {
    Open("levels/Level1.json");
    SetField("unlockMachine", "UnlockZone", "unlockMoney", 25);
    const std::unique_ptr<PreviewWorld> preview = PreviewWorld::Build(*session, folder.Path() / "data");
    EXPECT_EQ(preview->Revision(), session->Revision());
    EXPECT_EQ(PriceShown(*preview->NodeOf(KeyOf("unlockMachine"))), "$25");
}

TEST_F(EditView, ATemplateIsShownAloneAndARecordHasNothingToShow) {
    Open("templates/zones/UnlockZone.json");
    std::unique_ptr<PreviewWorld> preview = PreviewWorld::Build(*session, folder.Path() / "data");
    ASSERT_TRUE(preview->Root());
    EXPECT_EQ(preview->NodeOf(session->Document().Top().Child(0).Key()), preview->Root());
    EXPECT_EQ(LevelState::Instance().GetCurrentLevelObject(), nullptr);  // no level was made
    preview.reset();

    std::string error;
    session = EditSession::Open(content, "settings/Money.json", error);
    ASSERT_TRUE(session) << error;
    preview = PreviewWorld::Build(*session, folder.Path() / "data");
    EXPECT_EQ(preview->Root(), nullptr);
}

}  // namespace
