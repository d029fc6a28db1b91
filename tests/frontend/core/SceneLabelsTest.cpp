// The scene's labels as a frame lays them out, with a small atlas of known glyphs: 30 pixels of
// advance, 26 of ink, 44 above the baseline, at 60 pixels a line.

#include "frontend/core/SceneLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/ScreenSize.h"
#include "frontend/core/HudBand.h"
#include "platform/Image.h"
#include "platform/RendererPart.h"
#include "platform/TextLabel.h"
#include "tests/support/UIScene.h"

namespace frontend {
namespace {

constexpr Vec2Int kScreen{540, 960};

GlyphAtlas SmallAtlas() {
    std::vector<Glyph> glyphs;
    for (char32_t c : std::u32string(U" $0123456789?AB"))
        glyphs.push_back({c, 2, -44, 28, 0, 30, 0, 0, 0.1f, 0.1f});
    // Puts the glyphs in code point order whatever order the string above lists them in.
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    for (Glyph& g : glyphs)
        if (g.codepoint == U' ') g.x1 = g.x0;  // a space has no ink
    // The atlas picture is all zeros, because these tests read positions, colours and depths and
    // never the pixels.
    return GlyphAtlas(std::move(glyphs), 60, 48, 64, 64, std::vector<std::uint8_t>(64 * 64, 0));
}

class SceneLabelsTest : public testing::Test {
protected:
    // Must agree with the kScreen that Build passes on, since the tests compare points from the
    // camera with plates from the layout, both in pixels.
    void SetUp() override { engine::SetScreenSize(kScreen.x, kScreen.y); }

    TextLabel& Label(const char* text, Vec3 at, ColorRGBA color = {1, 1, 1, 1}, float fontSize = 80) {
        TextLabel& label = Scene::CreateNode(text).AddComponent<TextLabel>();
        label.Node().SetPosition(at);
        label.SetText(text);
        label.SetColor(color);
        label.SetFontSize(fontSize);
        return label;
    }
    // By default the band starts at the top edge, which leaves no band, and there is no character
    // to keep off. Call it again after moving or adding labels, as Placed() and Quads() hold the
    // last layout.
    void Build(float hudBottom = static_cast<float>(kScreen.y), const SceneNode* character = nullptr) {
        labels.Build(s.ui, s.camera, kScreen, hudBottom, character, atlas);
    }
    // Looks the label up by address, not by text. A label that faded away is missing from
    // Placed(), so asking for it fails the test.
    const PlacedLabel& PlaceOf(const TextLabel& label) const {
        for (const PlacedLabel& p : labels.Placed())
            if (p.label == &label) return p;
        ADD_FAILURE() << "the label was not drawn";
        return labels.Placed().front();
    }

    UIScene s;
    GlyphAtlas atlas = SmallAtlas();
    SceneLabels labels;
};

// `inner` holds edges (left, bottom, right, top), while `outer` holds a corner and a size.
// Touching the border still counts as inside.
bool Inside(const float (&inner)[4], const Rect& outer) {
    return inner[0] >= outer.x && inner[2] <= outer.x + outer.width && inner[1] >= outer.y &&
           inner[3] <= outer.y + outer.height;
}

// Rects that merely touch do not overlap, because the comparisons are strict.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(SceneLabelsTest, AGlyphForEveryLetterOnAPlateCentredOnTheNode) {
    const TextLabel& price = Label("$4 0", {0, 0, 2});
    Build();
    ASSERT_EQ(labels.Placed().size(), 1u);
    // The plate comes first and its glyphs follow, so quads 1, 2 and 3 are "$", "4" and "0".
    ASSERT_EQ(labels.Quads().size(), 4u) << "the plate and three glyphs: the space has no ink";
    const Vec3 at = s.camera.WorldToScreenPoint(price.Node().Position());
    const Rect plate = PlaceOf(price).plate;
    EXPECT_NEAR(plate.Center().x, at.x, 0.5f);
    EXPECT_NEAR(plate.Center().y, at.y, 0.5f);
    const LabelQuad& back = labels.Quads()[0];
    EXPECT_EQ(back.plate, 1);
    EXPECT_EQ(labels.DrawCalls(), 1);
    // The plate is one line high plus 0.06 of a line above and below, so dividing by 1.12 gives
    // the line height back. Glyph sizes then scale by line / 60, the atlas's own line.
    const float line = plate.height / (1 + 2 * 0.06f);
    for (std::size_t i = 1; i < labels.Quads().size(); ++i) {
        const LabelQuad& glyph = labels.Quads()[i];
        EXPECT_EQ(glyph.plate, 0);
        EXPECT_TRUE(Inside(glyph.rect, plate)) << "glyph " << i;
        EXPECT_NEAR(glyph.rect[2] - glyph.rect[0], 26 * line / 60, 0.01f);
        EXPECT_EQ(glyph.depth, back.depth) << "a label is drawn at one depth";
    }
    // From "$" to "0" the pen passes three advances of 30 ("$", "4" and the space), though the
    // space left no quad.
    EXPECT_NEAR(labels.Quads()[3].rect[0] - labels.Quads()[1].rect[0], 3 * 30 * line / 60, 0.01f)
        << "the pen moves over the space";
}

struct PlateCase {
    const char* name;
    ColorRGBA text;
    bool darkPlate;
};

class PlateColour : public SceneLabelsTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(PlateColour, StandsOutFromTheText) {
    Label("$40", {0, 0, 2}, GetParam().text);
    Build();
    const LabelQuad& plate = labels.Quads()[0];
    // Weighs the channels by how bright they look to the eye, green most, so that a single number
    // tells a dark plate from a light one.
    const float luminance = 0.299f * plate.color[0] + 0.587f * plate.color[1] + 0.114f * plate.color[2];
    EXPECT_EQ(luminance < 0.5f, GetParam().darkPlate);
    EXPECT_GT(plate.color[3], 0.5f) << "a plate you can see";
}

// By the same weights the texts come to about 1, 0.83, 0.31 and 0.18, so the two bright ones need
// a dark plate and the two dark ones a light plate.
INSTANTIATE_TEST_SUITE_P(Cases, PlateColour,
                         testing::Values(PlateCase{"WhitePrice", {1, 1, 1, 1}, true},
                                         PlateCase{"YellowNeed", {1, 0.85f, 0.25f, 1}, true},
                                         PlateCase{"PurpleUpgradeName", {0.36f, 0.2f, 0.7f, 1}, false},
                                         PlateCase{"DarkZoneTitle", {0.17f, 0.18f, 0.24f, 1}, false}),
                         [](const testing::TestParamInfo<PlateCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SceneLabelsTest, TheFarthestLabelIsDrawnFirstSoTheNearerLiesOverIt) {
    Label("A", {0, 0, 2});
    Label("B", {0, 0, 8});
    Build();
    ASSERT_EQ(labels.Quads().size(), 4u);
    // Each label has one letter and so two quads, which makes 0 and 2 the plates. A larger depth
    // is farther away.
    EXPECT_GT(labels.Quads()[0].depth, labels.Quads()[2].depth);
    EXPECT_EQ(labels.Placed()[0].label->Text(), "B");
}

// Zones side by side seen from far: a zone's name that lands on another zone's price gives way
// to the price; labels apart both read.
TEST_F(SceneLabelsTest, WhereLabelsCrowdTheLargerKeepsItsPlaceAndTheOtherFades) {
    // The price and the name are 0.1 apart at the same depth, so their plates collide, and only
    // the font size (80 against 46) sets them apart.
    const TextLabel& price = Label("$40", {0, 0, 6}, {1, 1, 1, 1}, 80);
    const TextLabel& name = Label("AB", {0.1f, 0, 6}, {1, 1, 1, 1}, 46);
    const TextLabel& apart = Label("B", {-4, 0, 2}, {1, 1, 1, 1}, 46);
    Build();
    EXPECT_GT(PlaceOf(price).alpha, 0.99f);
    EXPECT_GT(PlaceOf(apart).alpha, 0.99f);
    for (const PlacedLabel& p : labels.Placed()) EXPECT_NE(p.label, &name) << "the covered name is not drawn";
}

TEST_F(SceneLabelsTest, ALabelNearTheTopStaysUnderTheHudBand) {
    const TextLabel& far = Label("$40", {0, 0, 12});
    Build();
    // Copied by value, because the second Build lays the labels out again.
    const Rect free = PlaceOf(far).plate;
    const float band = free.y + free.height * 0.75f;  // the band would cut the top of its plate
    Build(band);
    const Rect placed = PlaceOf(far).plate;
    EXPECT_LE(placed.y + placed.height, band);
    EXPECT_GT(PlaceOf(far).alpha, 0.99f) << "moved a little, shown whole";
}

// At the character's feet or behind it along the camera's line of sight, a label moves off it:
// over the character it hides the player's body, behind it it half reads.
TEST_F(SceneLabelsTest, KeepsOffTheCharacterWhereverItStands) {
    SceneNode& character = Scene::CreateNode("Player");
    character.SetPosition({0, 0, 2});
    SceneNode& body = Scene::CreateNode("Body", &character);
    // For a part one unit high, a centre at 0.9 and a scale of 1.8 reach from 0 to 1.8, the same
    // feet and head that the strip below is measured from.
    body.SetLocalPosition({0, 0.9f, 0});
    body.SetLocalScale({0.8f, 1.8f, 0.8f});
    body.AddComponent<RendererPart>();
    const Vec3 eye = s.camera.Node().Position();
    const TextLabel& atItsFeet = Label("$40", {0, 0.05f, 2});
    // On the ray from the eye through the character's chest but 1.6 times as far, so without
    // moving it would be drawn right over the chest.
    const TextLabel& behind = Label("AB", eye + (Vec3{0, 0.9f, 2} - eye) * 1.6f);
    Build(static_cast<float>(kScreen.y), &character);
    // A thin strip up the middle of the body, from its feet to its head.
    const Vec3 feet = s.camera.WorldToScreenPoint({0, 0, 2}),
               head = s.camera.WorldToScreenPoint({0, 1.8f, 2});
    const Rect strip{feet.x - 5, feet.y, 10, head.y - feet.y};
    for (const TextLabel* label : {&atItsFeet, &behind}) {
        EXPECT_FALSE(Overlap(PlaceOf(*label).plate, strip)) << label->Text();
        EXPECT_GT(PlaceOf(*label).alpha, 0.99f) << label->Text();
    }
}

// What the null backend counts without laying labels out agrees with the layout, for a label
// from the near floor to far under a counter at the top of the screen.
TEST_F(SceneLabelsTest, CountingWithoutALayoutAgreesWithTheLayout) {
    Image& counter = s.ImagePanel("Counter", {0, 860}, {540, 100}, false);
    counter.SetColor({0, 0, 0, 0.6f});
    TextLabel& label = Label("$40", {0, 0, 2});
    // Build is given the height this band measures and AnyVisible the band itself, so both answers
    // rest on the same counter, which covers 860 to 960.
    HudBand band;
    bool seenDrawn = false, seenGone = false;
    // Nineteen positions from 2 to 38, which carry the label up the screen towards the counter.
    for (float z = 2; z < 40; z += 2) {
        label.Node().SetPosition({0, 0, z});
        labels.Build(s.ui, s.camera, kScreen, band.Measure(s.ui, {540, 960}), nullptr, atlas);
        const bool drawn = labels.DrawCalls() == 1;
        EXPECT_EQ(labels.AnyVisible(s.ui, s.camera, kScreen, band, atlas), drawn) << "at z " << z;
        (drawn ? seenDrawn : seenGone) = true;
    }
    // Without this the agreement could be empty, with the label drawn at every step or at none.
    EXPECT_TRUE(seenDrawn && seenGone) << "near labels drawn, those far under the counter not";
}

TEST_F(SceneLabelsTest, AFarSmallLabelIsStillDrawnAtTheSmallestLineThatReads) {
    const TextLabel& tiny = Label("AB", {0, 0, 30}, {1, 1, 1, 1}, 5);
    Build();
    // The smallest line is a share of the screen's height, so it is multiplied by 960 to get
    // pixels. At font size 5 and depth 30 the label's own line would be smaller, and the plate
    // height shows that the minimum took over.
    const float line = SceneLabels::kSmallestLine * static_cast<float>(kScreen.y);
    EXPECT_NEAR(PlaceOf(tiny).plate.height, line * (1 + 2 * 0.06f), 0.01f);
}

}  // namespace
}  // namespace frontend
