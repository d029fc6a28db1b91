// The content folder on disk: what is read, how errors name the files, and the text
// resources served beside the JSON.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentFolder.h"
#include "engine/core/World.h"
#include "platform/Resources.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// Writes real folders of content below a temporary one, loads them with LoadContentFolder, and
// checks the report and what can be looked up afterwards, through the store or the static
// Resources calls. Write makes the parent folders it needs and uses binary mode, so line ends
// reach the disk unchanged and the text can be compared exactly. The tests call RegisterTestTypes
// themselves before loading, as they don't go through LoadFiles.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ContentFolder, LoadsTheJsonBelowItsFoldersAndServesTextResources) {
    TempFolder temp;
    const fs::path content = temp.Path() / "content";
    Write(content / "scene.json", R"({"nodes": [{"name": "Managers"}]})");
    Write(content / "templates/areas/Slot.json", R"({"nodes": [{}]})");
    Write(content / "levels/Level1.json", R"({"nodes": [{"instance": "templates/areas/Slot"}]})");
    Write(content / "levels/notes.txt", "not content");
    // Reading this would give a parse error and make the report fail, so the test passes only if
    // names that start with a dot are skipped.
    Write(content / "templates/.draft.json", "not even json");
    Write(content / "names/female.txt", "Ada\nGrace\n");

    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    RegisterTestTypes();
    engine::ContentReport report = engine::LoadContentFolder(content, store);
    EXPECT_TRUE(report.Ok()) << testing::PrintToString(ErrorTexts(report));
    // The scene, the level and the template in its subfolder. Text resources aren't counted,
    // though they can be loaded.
    EXPECT_EQ(report.loadedAssets, 3u);
    EXPECT_NE(Resources::FindTemplate("scene"), nullptr);
    EXPECT_NE(Resources::FindTemplate("levels/Level1"), nullptr);
    EXPECT_NE(Resources::FindTemplate("templates/areas/Slot"), nullptr);
    EXPECT_EQ(Resources::LoadText("names/female"), "Ada\nGrace\n");
}

TEST(ContentFolder, AMissingSceneOrFolderIsAnError) {
    TempFolder temp;
    const fs::path content = temp.Path() / "content";
    Write(content / "levels/Level1.json", R"({"nodes": [{}]})");
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    RegisterTestTypes();
    EXPECT_EQ(ErrorTexts(engine::LoadContentFolder(content, store)),
              (std::vector<std::string>{"content/scene.json: missing: the main scene is scene.json"}));
    // The missing scene is an error of its own and doesn't hold back the level.
    EXPECT_NE(store.FindTemplate("levels/Level1"), nullptr);

    const fs::path nowhere = temp.Path() / "nowhere";
    // With no folder at all, the error names the path it was given, with forward slashes on each
    // platform.
    EXPECT_EQ(ErrorTexts(engine::LoadContentFolder(nowhere, store)),
              (std::vector<std::string>{nowhere.generic_string() + ": missing: no content folder here"}));
}

}  // namespace
