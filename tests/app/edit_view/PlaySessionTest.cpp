// Play from here: the edited level, unsaved edits and all, played first in a world of its own,
// from an empty save or from a copy of the player's that the play never writes; files changed
// on disk while it plays are taken, the edited level always with the editor's text.

#include <gtest/gtest.h>

#include "app/edit_view/PlaySession.h"
#include "app/setup/WorldSetup.h"
#include "game/framework/LevelState.h"
#include "game/framework/records/SMoneySettings.h"
#include "tests/app/edit_view/EditViewFixture.h"

namespace {

namespace fs = std::filesystem;

// Drives a play from an open editor session and judges it by what the running world holds, by the
// files on disk and by the error text. Where a play starts, the document is opened and edited
// through the fixture's session first, then the play is started, and its world is stepped at a
// fixed 1/60 s before a level or zone is looked up in it. Folders are compared byte for byte
// before and after, so a stray write into the player's data would show.
void Step(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
}

// Maps each file's name to its bytes, read in binary so that no line ending is translated. The
// iterator does not go into subfolders, and it throws if the folder does not exist.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST_F(EditView, TheEditedLevelIsPlayedFirstWithItsUnsavedEdits) {
    Open("levels/Level2.json");
    SetField("unlockEast", "UnlockZone", "unlockMoney", 90);
    // Read after the edit and before the play, so the comparison at the end shows that playing
    // leaves the level's file alone.
    const std::string onDisk = ReadText(content / "levels/Level2.json");
    std::string error;
    const std::unique_ptr<PlaySession> play =
        PlaySession::Start(*session, PlayFrom::EmptySave, folder.Path() / "player", {1080, 1920}, error);
    ASSERT_TRUE(play) << error;
    // The save is empty, so index 1 can only come from the document that is open.
    EXPECT_EQ(play->LevelIndex(), 1);
    // 30 frames are half a second of game time, in which the level is made and its zones start.
    Step(play->World(), 30);
    const SceneNode* level = LevelState::Instance().GetCurrentLevelObject();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Name(), "Level2");
    const UnlockZone* east = ZoneSavedAs("L2_EastUnlock");
    ASSERT_TRUE(east);
    EXPECT_EQ(east->UnlockMoney(), 90);
    EXPECT_EQ(ReadText(content / "levels/Level2.json"), onDisk);
    // Start is given this path, but a play from an empty save must not even create the folder.
    EXPECT_FALSE(fs::exists(folder.Path() / "player"));
}

TEST_F(EditView, TheCurrentSaveIsPlayedFromACopyThePlayDoesNotWrite) {
    Open("levels/Level1.json");
    const fs::path player = folder.Path() / "player";
    {
        // A player's save: the game played a little and quit.
        SetUpWorld game = SetUpGameWorld({.screen = std::nullopt,
                                          .policy = ContentPolicy::StopOnErrors,
                                          .seed = 1,
                                          .dataFolder = engine::DataFolder(player),
                                          .contentDir = content});
        ASSERT_TRUE(game.sceneBuilt);
        Step(*game.world, 120);
        // Quit writes the save. The brace below then destroys this world, before the folder is
        // read and before the play makes a world of its own.
        game.world->Quit();
    }
    const std::map<std::string, std::string> saved = FilesOf(player);
    // With no files saved, the loop and the comparison below would pass without testing anything.
    ASSERT_FALSE(saved.empty());
    std::string error;
    std::unique_ptr<PlaySession> play =
        PlaySession::Start(*session, PlayFrom::CurrentSave, player, {1080, 1920}, error);
    ASSERT_TRUE(play) << error;
    for (const auto& [name, bytes] : saved) EXPECT_TRUE(fs::exists(play->DataFolder() / name)) << name;
    Step(play->World(), 120);
    play->World().Quit();  // saves, into its own folder
    // Kept now, because the path cannot be asked for once the play is gone; destroying the play is
    // what removes the folder.
    const fs::path scratch = play->DataFolder();
    play.reset();
    // Comparing whole maps catches a changed byte, an added file and a missing one alike.
    EXPECT_EQ(FilesOf(player), saved);
    EXPECT_FALSE(fs::exists(scratch));
}

TEST_F(EditView, OnlyALevelOfTheMainScenesListCanBePlayed) {
    Open("templates/zones/UnlockZone.json");
    std::string error;
    EXPECT_FALSE(
        PlaySession::Start(*session, PlayFrom::EmptySave, folder.Path() / "player", {1080, 1920}, error));
    EXPECT_EQ(
        error,
        "templates/zones/UnlockZone is not one of the levels the main scene lists, so there is no playing it "
        "from here");
}

TEST_F(EditView, FilesChangedOnDiskWhilePlayingAreTakenTheEditedLevelWithItsUnsavedText) {
    Open("levels/Level1.json");
    SetField("unlockMachine", "UnlockZone", "unlockMoney", 25);
    std::string error;
    std::unique_ptr<PlaySession> play =
        PlaySession::Start(*session, PlayFrom::EmptySave, folder.Path() / "player", {1080, 1920}, error);
    ASSERT_TRUE(play) << error;
    Step(play->World(), 30);
    // A template the level uses changes on disk: the level restarts with it.
    std::string zone = ReadText(content / "templates/zones/UnlockZone.json");
    // 28 is the length of the text searched for, so exactly that text is replaced. If the template
    // no longer holds it, find gives npos and replace throws.
    zone.replace(zone.find("\"waitBeforeInteraction\": 0.4"), 28, "\"waitBeforeInteraction\": 0.9");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first look.
    std::ofstream(content / "templates/zones/UnlockZone.json", std::ios::binary | std::ios::trunc) << zone;
    auto now = HotReload::Clock::now();
    std::optional<HotReloadEvent> event;
    // Time is passed in, not waited for: each look moves the clock on by one interval, and the
    // loop ends at the first event or after three looks.
    for (int look = 0; look < 3 && !event; ++look) event = play->Reload(now += ContentWatcher::kLookEvery);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::LevelRestarted);
    Step(play->World(), 30);
    // Looked up after the restart, since the level made before it has been replaced.
    const UnlockZone* machine = ZoneSavedAs("L1_MachineUnlock");
    ASSERT_TRUE(machine);
    EXPECT_FLOAT_EQ(machine->waitBeforeInteraction, 0.9f);
    EXPECT_EQ(machine->UnlockMoney(), 25);  // the editor's text, not the 30 on disk
}

}  // namespace
