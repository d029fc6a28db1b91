// The content check runs on every edit without writing a file, and a finding about the document
// names the node, the component and the field it is about.

#include <gtest/gtest.h>

#include "platform/TypeRegistry.h"
#include "tests/app/editor/EditorFixture.h"

namespace {

TEST(LiveCheck, ABrokenPriceIsFoundOnTheZoneThatHasIt) {
    TempFolder temp;
    const auto content = CopyStockContent(temp);
    auto session = OpenSession(content, "levels/Level1.json");
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->Findings().empty());
    const std::string disk = ReadFile(content / "levels/Level1.json");

    const NodeKey zone = NodeWithId(session->Document().Top(), "unlockMachine")->Key();
    const SceneNode* built = session->Layout()->Built(zone);
    std::size_t unlock = 0;
    while (TypeRegistry::NameOf(built->ComponentAt(unlock)) != "UnlockZone") ++unlock;
    ASSERT_TRUE(session->SetField({{zone, false, ""}, unlock}, "unlockMoney", 33).ok);

    // The price is no whole number of notes (and the level's first notes no longer open it).
    const LiveFinding* price = nullptr;
    for (const LiveFinding& f : session->Findings())
        if (f.message.find("unlockMoney is 33") != std::string::npos) price = &f;
    ASSERT_TRUE(price);
    const LiveFinding& finding = *price;
    EXPECT_TRUE(finding.inDocument);
    EXPECT_EQ(finding.file, "content/levels/Level1.json");
    EXPECT_EQ(finding.node, (NodePlace{zone, false, ""}));
    EXPECT_EQ(finding.component, "UnlockZone");
    EXPECT_EQ(finding.field, "unlockMoney");
    EXPECT_EQ(ReadFile(content / "levels/Level1.json"), disk);

    ASSERT_TRUE(session->Undo());
    EXPECT_TRUE(session->Findings().empty());
}

TEST(LiveCheck, AFindingThatSaysWhereInTheFileIsPlacedByIt) {
    TempFolder temp;
    auto session = OpenSession(CopyStockContent(temp), "levels/Level1.json");
    ASSERT_TRUE(session);
    // The zone's own tutorial marker, moved to a step the tutorial does not have.
    const NodeKey zone = NodeWithId(session->Document().Top(), "unlockMachine")->Key();
    const SceneNode* built = session->Layout()->Built(zone);
    std::size_t marker = 0;
    while (TypeRegistry::NameOf(built->ComponentAt(marker)) != "TutorialObject") ++marker;
    ASSERT_TRUE(session->SetField({{zone, false, ""}, marker}, "tutorialIndex", 7).ok);
    const LiveFinding* found = nullptr;
    for (const LiveFinding& f : session->Findings())
        if (f.message.find("tutorialIndex is 7") != std::string::npos) found = &f;
    std::string all;
    for (const LiveFinding& f : session->Findings()) all += f.Text() + "\n";
    ASSERT_TRUE(found) << all;
    EXPECT_NE(found->where.find("/components/0/fields/tutorialIndex"), std::string::npos) << found->where;
    EXPECT_EQ(found->node, (NodePlace{zone, false, ""}));
    EXPECT_EQ(found->component, "TutorialObject");
    EXPECT_EQ(found->field, "tutorialIndex");
}

TEST(LiveCheck, AFindingInARecordNamesItsField) {
    TempFolder temp;
    auto session = OpenSession(CopyStockContent(temp), "settings/Money.json");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->SetRecordField("MoneyTransferSpeedFactor", 0).ok);
    ASSERT_FALSE(session->Findings().empty());
    const LiveFinding& finding = session->Findings()[0];
    EXPECT_TRUE(finding.inDocument);
    EXPECT_EQ(finding.field, "MoneyTransferSpeedFactor");
}

}  // namespace
