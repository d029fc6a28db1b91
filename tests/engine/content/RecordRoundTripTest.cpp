// Every registered settings record type loads from JSON with every declared field taking the
// authored value: a distinct sample per field goes in, and the record's fields, dumped
// through the same Fields() declaration, come out equal.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/records/SCameraSettings.h"
#include "framework/records/SMoneySettings.h"
#include "platform/EaseCurve.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {
using nlohmann::json;

constexpr const char* kSampleTemplate = "templates/Sample";

json Numbers(std::initializer_list<float> values) {
    json out = json::array();
    for (float v : values) out.push_back(static_cast<double>(v));
    return out;
}

// A different value for each field, exact in float, chosen by the field's kind.
class SampleWriter final : public FieldVisitor {
public:
    json fields = json::object();

    void Field(std::string_view n, bool&) override { Put(n, _i % 2 == 0); }
    void Field(std::string_view n, int&) override { Put(n, 7 + _i); }
    void Field(std::string_view n, float&) override { Put(n, 1.25 + 0.5 * _i); }
    void Field(std::string_view n, std::string&) override { Put(n, "text " + std::to_string(_i)); }
    void Field(std::string_view n, Vec2&) override { Put(n, Numbers({F(), F() + 0.5f})); }
    void Field(std::string_view n, Vec2Int&) override { Put(n, json::array({_i, -_i})); }
    void Field(std::string_view n, Vec3&) override { Put(n, Numbers({F(), -F(), F() + 0.25f})); }
    void Field(std::string_view n, Quat&) override { Put(n, Numbers({0, 0.6f, 0, 0.8f})); }
    void Field(std::string_view n, ColorRGBA&) override { Put(n, Numbers({0.5f, 0.25f, 1, F() / 64})); }
    void Field(std::string_view n, EaseCurve&) override {
        Put(n, std::string(EaseCurveName(static_cast<EaseCurve>(1 + _i % 31))));
    }
    void Field(std::string_view n, std::vector<ColorRGBA>&) override {
        Put(n, json::array({Numbers({1, 0, 0, 1}), Numbers({0, 0.5f, 1, F() / 64})}));
    }
    void Field(std::string_view n, std::vector<std::string>&) override { Put(n, json::array({"a", "b"})); }
    void Asset(std::string_view n, const Object*&, FieldType type) override { Put(n, SamplePath(type)); }
    void AssetList(std::string_view n, ListSlot<const Object*>, FieldType type) override {
        json path = SamplePath(type);
        Put(n, path.is_null() ? json::array() : json::array({path, path}));
    }
    void Reference(std::string_view n, ObjectId&, FieldType) override {
        ADD_FAILURE() << "record field " << n;
    }
    void ReferenceList(std::string_view n, ListSlot<ObjectId>, FieldType) override {
        ADD_FAILURE() << "record field " << n;
    }

private:
    float F() const { return static_cast<float>(_i) + 0.5f; }
    template <class V>
    void Put(std::string_view name, V value) {
        fields[std::string(name)] = value;
        ++_i;
    }
    // The sample template, for fields that take templates; no sample for other asset types.
    json SamplePath(const FieldType& type) {
        Template probe("probe");
        return type.accepts(probe) ? json(kSampleTemplate) : json(nullptr);
    }
    int _i = 0;
};

// The field values of an object, written as content writes them.
class FieldDump final : public FieldVisitor {
public:
    json fields = json::object();

    void Field(std::string_view n, bool& v) override { Put(n, v); }
    void Field(std::string_view n, int& v) override { Put(n, v); }
    void Field(std::string_view n, float& v) override { Put(n, static_cast<double>(v)); }
    void Field(std::string_view n, std::string& v) override { Put(n, v); }
    void Field(std::string_view n, Vec2& v) override { Put(n, Numbers({v.x, v.y})); }
    void Field(std::string_view n, Vec2Int& v) override { Put(n, json::array({v.x, v.y})); }
    void Field(std::string_view n, Vec3& v) override { Put(n, Numbers({v.x, v.y, v.z})); }
    void Field(std::string_view n, Quat& v) override { Put(n, Numbers({v.x, v.y, v.z, v.w})); }
    void Field(std::string_view n, ColorRGBA& v) override { Put(n, Color(v)); }
    void Field(std::string_view n, EaseCurve& v) override { Put(n, std::string(EaseCurveName(v))); }
    void Field(std::string_view n, std::vector<ColorRGBA>& v) override {
        json out = json::array();
        for (const ColorRGBA& c : v) out.push_back(Color(c));
        Put(n, out);
    }
    void Field(std::string_view n, std::vector<std::string>& v) override { Put(n, v); }
    void Asset(std::string_view n, const Object*& a, FieldType) override { Put(n, Path(a)); }
    void AssetList(std::string_view n, ListSlot<const Object*> list, FieldType) override {
        json out = json::array();
        for (std::size_t i = 0; i < list.size(list.list); ++i) out.push_back(Path(*list.at(list.list, i)));
        Put(n, out);
    }
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    static json Color(const ColorRGBA& c) { return Numbers({c.r, c.g, c.b, c.a}); }
    static json Path(const Object* asset) { return asset ? json(asset->Name()) : json(nullptr); }
    template <class V>
    void Put(std::string_view name, V value) {
        fields[std::string(name)] = value;
    }
};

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
    const_cast<SettingsAsset*>(record)->Fields(dump);
    EXPECT_EQ(dump.fields, samples.fields);
}

INSTANTIATE_TEST_SUITE_P(RegisteredRecords, RecordRoundTrip, testing::ValuesIn(RecordTypeNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(RecordLoading, SettingsSingletonFindsTheOneRecordOfItsType) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    SampleWriter samples;
    SMoneySettings().Fields(samples);
    samples.fields["MoneyValue"] = 25;
    const json money = {{"type", "SMoneySettings"}, {"fields", samples.fields}};
    SampleWriter camera;
    SCameraSettings().Fields(camera);
    const json cameraRecord = {{"type", "SCameraSettings"}, {"fields", camera.fields}};
    ASSERT_TRUE(LoadFiles(store, {{"settings/Camera.json", cameraRecord.dump()},
                                  {"settings/Money.json", money.dump()}})
                    .Ok());
    EXPECT_EQ(SMoneySettings::Instance().MoneyValue(), 25);
    EXPECT_EQ(SMoneySettings::Instance().Name(), "settings/Money");
}

}  // namespace
