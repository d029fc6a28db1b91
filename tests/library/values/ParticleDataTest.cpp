// A particle effect as authored: the fields content names it by.

#include <gtest/gtest.h>

#include "library/values/ParticleData.h"
#include "platform/SettingsAsset.h"
#include "tests/support/FieldLister.h"

namespace {

struct Sparks : SettingsAsset {
    ParticleData particle;
    void Fields(FieldVisitor& v) override { particle.Fields(v); }
};

TEST(ParticleDataTest, DeclaresItsTemplateAndLifetimeAndStartsUnassigned) {
    Sparks sparks;
    std::vector<ListedField> fields = FieldLister::Of(sparks);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "effect");
    EXPECT_EQ(fields[0].kind, "asset<Template>");
    EXPECT_EQ(fields[1].name, "lifeTime");
    EXPECT_EQ(fields[1].kind, "float");

    Template effect("templates/Sparks");
    Author(sparks, "lifeTime", 1.5f);
    EXPECT_FALSE(sparks.particle.effect);
    sparks.particle.effect = &effect;
    EXPECT_EQ(sparks.particle.effect.Get(), &effect);
    EXPECT_EQ(sparks.particle.lifeTime, 1.5f);
}

}  // namespace
