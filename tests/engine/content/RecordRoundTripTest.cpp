// Every registered settings record type loads from JSON with every declared field taking the
// authored value: a distinct sample per field goes in, and the record's fields, dumped
// through the same Fields() declaration, come out equal.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/framework/records/SCameraSettings.h"
#include "game/framework/records/SMoneySettings.h"
#include "platform/EaseCurve.h"
#include "platform/SaveStore.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/GameWorld.h"

namespace {
using nlohmann::json;

// The round-trip tests load a templates/Sample.json beside the record, so a field holding this
// path has a template to resolve to. References leave out the .json ending.
constexpr const char* kSampleTemplate = "templates/Sample";

// Widens each float to double, so the JSON holds exactly the value the float has. 0.6f goes in as
// about 0.60000002, not as the double 0.6. SampleWriter and FieldDump both build arrays this way,
// which lets the tests compare with plain equality.
json Numbers(std::initializer_list<float> values) {
    json out = json::array();
    for (float v : values) out.push_back(static_cast<double>(v));
    return out;
}

// A different value for each field, exact in float, chosen by the field's kind.
class SampleWriter final : public FieldVisitor {
public:
    json fields = json::object();

    // Only the slot's pointer type matters: it picks the Sample overload, and the record's own
    // value is never read. The sample is computed before Put advances the index, so field 0 is
    // sampled with index 0.
    void Value(std::string_view n, FieldValue value) override {
        std::visit([&](auto* slot) { Put(n, Sample(slot)); }, value);
    }
    void Asset(std::string_view n, const Object*&, FieldType type) override { Put(n, SamplePath(type)); }
    // The same path twice shows that a list keeps its length and its duplicates. A list of some
    // other asset type gets an empty array rather than null entries.
    void AssetList(std::string_view n, ListSlot<const Object*>, FieldType type) override {
        json path = SamplePath(type);
        Put(n, path.is_null() ? json::array() : json::array({path, path}));
    }
    // A scene reference has no sample, so a record type that declares one fails here under the
    // field's name instead of going unchecked.
    void Reference(std::string_view n, ObjectId&, FieldType) override {
        ADD_FAILURE() << "record field " << n;
    }
    void ReferenceList(std::string_view n, ListSlot<ObjectId>, FieldType) override {
        ADD_FAILURE() << "record field " << n;
    }

private:
    // Halves are exact in float: index 3 gives 3.5. The negations, quarter steps and divisions by
    // powers of two built on it below stay exact as well.
    float F() const { return static_cast<float>(_i) + 0.5f; }
    json Sample(bool*) const { return _i % 2 == 0; }
    json Sample(int*) const { return 7 + _i; }
    // Computed in double but exact in float, as the value must survive the trip through a float
    // field: index 2 gives 2.25.
    json Sample(float*) const { return 1.25 + 0.5 * _i; }
    json Sample(std::string*) const { return "text " + std::to_string(_i); }
    json Sample(Vec2*) const { return Numbers({F(), F() + 0.5f}); }
    json Sample(Vec2Int*) const { return json::array({_i, -_i}); }
    json Sample(Vec3*) const { return Numbers({F(), -F(), F() + 0.25f}); }
    // A unit quaternion, since 0.36 + 0.64 = 1. It ignores the index, so every Quat field gets the
    // same sample.
    json Sample(Quat*) const { return Numbers({0, 0.6f, 0, 0.8f}); }
    // The alpha varies with the index and stays below 1 for the first 64 fields: index 63 gives
    // 63.5 / 64, about 0.992.
    json Sample(ColorRGBA*) const { return Numbers({0.5f, 0.25f, 1, F() / 64}); }
    // Runs through the enum values 1 to 31 and leaves out 0: index 30 gives 31, and index 31 wraps
    // back to 1.
    json Sample(EaseCurve*) const { return std::string(EaseCurveName(static_cast<EaseCurve>(1 + _i % 31))); }
    json Sample(std::vector<int>*) const { return json::array({_i, 2 * _i}); }
    json Sample(std::vector<float>*) const { return Numbers({F(), F() / 2}); }
    json Sample(std::vector<ColorRGBA>*) const {
        return json::array({Numbers({1, 0, 0, 1}), Numbers({0, 0.5f, 1, F() / 64})});
    }
    json Sample(std::vector<std::string>*) const { return json::array({"a", "b"}); }
    template <class V>
    void Put(std::string_view name, V value) {
        fields[std::string(name)] = value;
        // Advances for every field, including those given null or an empty list, so a sample
        // depends on the field's place in the declaration order.
        ++_i;
    }
    // The sample template, for fields that take templates; no sample for other asset types.
    json SamplePath(const FieldType& type) {
        // The field type judges an actual object, so a throwaway template is made to ask whether
        // the field takes templates.
        Template probe("probe");
        return type.accepts(probe) ? json(kSampleTemplate) : json(nullptr);
    }
    int _i = 0;
};

// The field values of an object, written as content writes them.
class FieldDump final : public FieldVisitor {
public:
    json fields = json::object();

    // Unlike SampleWriter, this reads through the slot. Each Dump overload must give the same JSON
    // shape as the matching Sample overload, or equal values would compare as different.
    void Value(std::string_view n, FieldValue value) override {
        std::visit([&](auto* slot) { Put(n, Dump(*slot)); }, value);
    }
    void Asset(std::string_view n, const Object*& a, FieldType) override { Put(n, Path(a)); }
    void AssetList(std::string_view n, ListSlot<const Object*> list, FieldType) override {
        json out = json::array();
        for (std::size_t i = 0; i < list.size(list.list); ++i) out.push_back(Path(*list.at(list.list, i)));
        Put(n, out);
    }
    // Left out of the dump without a failure, because SampleWriter has already failed the test for
    // such a field.
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    static json Color(const ColorRGBA& c) { return Numbers({c.r, c.g, c.b, c.a}); }
    static json Dump(bool v) { return v; }
    static json Dump(int v) { return v; }
    static json Dump(float v) { return static_cast<double>(v); }
    static json Dump(const std::string& v) { return v; }
    static json Dump(Vec2 v) { return Numbers({v.x, v.y}); }
    static json Dump(Vec2Int v) { return json::array({v.x, v.y}); }
    static json Dump(Vec3 v) { return Numbers({v.x, v.y, v.z}); }
    static json Dump(Quat v) { return Numbers({v.x, v.y, v.z, v.w}); }
    static json Dump(ColorRGBA v) { return Color(v); }
    static json Dump(EaseCurve v) { return std::string(EaseCurveName(v)); }
    static json Dump(const std::vector<int>& v) { return v; }
    static json Dump(const std::vector<float>& v) {
        json out = json::array();
        for (float f : v) out.push_back(static_cast<double>(f));
        return out;
    }
    static json Dump(const std::vector<ColorRGBA>& v) {
        json out = json::array();
        for (const ColorRGBA& c : v) out.push_back(Color(c));
        return out;
    }
    static json Dump(const std::vector<std::string>& v) { return v; }
    // An asset is written by its name, which for loaded content is its path without the ending.
    // Null matches what SampleWriter puts in a field that takes no template.
    static json Path(const Object* asset) { return asset ? json(asset->Name()) : json(nullptr); }
    template <class V>
    void Put(std::string_view name, V value) {
        fields[std::string(name)] = value;
    }
};

// GoogleTest generates the parameters before any test body runs, so the types have to be
// registered here and not only in LoadFiles. A newly registered record type is then covered
// without a change to the tests.
std::vector<std::string> RecordTypeNames() {
    RegisterTestTypes();
    std::vector<std::string> names;
    for (const TypeRegistry::SettingsType& t : TypeRegistry::SettingsTypes()) names.push_back(t.name);
    return names;
}

class RecordRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(RecordRoundTrip, EveryFieldTakesItsAuthoredValue) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    const TypeRegistry::SettingsType* type = TypeRegistry::FindSettings(GetParam());
    ASSERT_NE(type, nullptr);
    SampleWriter samples;
    // The default record serves only to list its fields; the samples come from the field types and
    // their order.
    type->create()->Fields(samples);

    const json file = {{"type", GetParam()}, {"fields", samples.fields}};
    engine::ContentReport report = LoadFiles(
        store, {{"settings/Sample.json", file.dump()}, {"templates/Sample.json", R"({"nodes": [{}]})"}});
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(ErrorTexts(report));

    const SettingsAsset* record = store.FindSettings("settings/Sample");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(TypeRegistry::NameOf(*record), GetParam());
    EXPECT_EQ(record->Name(), "settings/Sample");
    FieldDump dump;
    // Fields() is not const because the same declaration also serves loading. FieldDump only reads
    // through the slots, so the stored record stays as it was.
    const_cast<SettingsAsset*>(record)->Fields(dump);
    EXPECT_EQ(dump.fields, samples.fields);
}

// The record loaded from content is saved, the game restarts, and a fresh record of the type
// loaded from the save store has the same field values.
TEST_P(RecordRoundTrip, EveryFieldSurvivesTheSaveStore) {
    const TypeRegistry::SettingsType* type = TypeRegistry::FindSettings(GetParam());
    ASSERT_NE(type, nullptr);
    SampleWriter samples;
    type->create()->Fields(samples);
    const json file = {{"type", GetParam()}, {"fields", samples.fields}};
    const std::vector<engine::ContentFile> content{{"settings/Sample.json", file.dump()},
                                                   {"templates/Sample.json", R"({"nodes": [{}]})"}};
    GameWorld game;
    ASSERT_TRUE(LoadFiles(game.Resources(), content).Ok());
    // The key must be the one given to LoadRecord after the restart.
    SaveStore::SetRecord("sample",
                         const_cast<SettingsAsset&>(*game.Resources().FindSettings("settings/Sample")));

    game.Restart();
    // The content goes in again before the record is read, so that the saved template references
    // have a template to point to in the restarted game.
    ASSERT_TRUE(LoadFiles(game.Resources(), content).Ok());
    // Starts from the type's defaults instead of the record just loaded from content, so the
    // sampled values have to come from the save store.
    std::unique_ptr<SettingsAsset> loaded = type->create();
    ASSERT_TRUE(SaveStore::LoadRecord("sample", *loaded));
    FieldDump dump;
    loaded->Fields(dump);
    EXPECT_EQ(dump.fields, samples.fields);
}

// The type name becomes the test's suffix. GoogleTest requires these to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RegisteredRecords, RecordRoundTrip, testing::ValuesIn(RecordTypeNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(RecordLoading, SettingsSingletonFindsTheOneRecordOfItsType) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    SampleWriter samples;
    SMoneySettings().Fields(samples);
    // Replaces the generated sample with a known number, so the check below does not depend on
    // where the field stands in the declaration.
    samples.fields["MoneyValue"] = 25;
    const json money = {{"type", "SMoneySettings"}, {"fields", samples.fields}};
    SampleWriter camera;
    SCameraSettings().Fields(camera);
    const json cameraRecord = {{"type", "SCameraSettings"}, {"fields", camera.fields}};
    // The camera record is listed first, so Instance() has to choose by type: taking the first
    // record in the list would give the wrong one.
    ASSERT_TRUE(LoadFiles(store, {{"settings/Camera.json", cameraRecord.dump()},
                                  {"settings/Money.json", money.dump()}})
                    .Ok());
    EXPECT_EQ(SMoneySettings::Instance().MoneyValue(), 25);
    EXPECT_EQ(SMoneySettings::Instance().Name(), "settings/Money");
}

}  // namespace
