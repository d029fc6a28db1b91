// Content written back from Fields() values, as a level editor saves a record: every stock
// settings record, loaded and written through the codec with its shortest spelling, gives the
// values its file was authored with, number for number.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/World.h"
#include "engine/json/ReferenceJson.h"
#include "engine/json/ValueJson.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kContent = fs::path(PACKYARD_SOURCE_DIR) / "content";

// A record's fields as content JSON; records refer to assets only, never into a scene.
class ContentFieldWriter final : public FieldVisitor {
public:
    json fields = json::object();

    void Value(std::string_view name, FieldValue value) override {
        json& out = fields[std::string(name)];
        EXPECT_TRUE(engine::WriteJson(value, engine::FloatSpelling::Shortest, out).empty()) << name;
    }
    void Asset(std::string_view name, const Object*& asset, FieldType) override {
        fields[std::string(name)] = engine::WriteAssetPath(asset);
    }
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType) override {
        json paths = json::array();
        for (std::size_t i = 0; i < list.size(list.list); ++i)
            paths.push_back(engine::WriteAssetPath(*list.at(list.list, i)));
        fields[std::string(name)] = std::move(paths);
    }
    void Reference(std::string_view name, ObjectId&, FieldType) override { ADD_FAILURE() << name; }
    void ReferenceList(std::string_view name, ListSlot<ObjectId>, FieldType) override {
        ADD_FAILURE() << name;
    }
};

json AuthoredFields(const std::string& assetPath) {
    std::ifstream in(kContent / (assetPath + ".json"), std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {})).at("fields");
}

TEST(ContentWriteBack, EveryStockRecordWritesBackTheValuesItWasAuthoredWith) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    RegisterContentTypes();
    const engine::ContentReport report = engine::LoadContentFolder(kContent, store);
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(ErrorTexts(report));
    ASSERT_FALSE(store.Settings().empty());
    for (const std::unique_ptr<SettingsAsset>& record : store.Settings()) {
        SCOPED_TRACE(record->Name());
        ContentFieldWriter writer;
        record->Fields(writer);
        // Numbers compare by value: an authored 12 and a written 12.0 are the same float.
        EXPECT_EQ(writer.fields, AuthoredFields(record->Name()));
    }
}

}  // namespace
