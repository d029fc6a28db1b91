// Where a scene label goes on a 540 x 960 portrait screen whose HUD band begins at 800 pixels
// from the bottom: labels 40 pixels high (6 pixels of gap) and what each meets.

#include "frontend/core/LabelPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace frontend {
namespace {

constexpr Vec2 kScreen{540, 960};
// The HUD band takes everything from this height up to 960.
constexpr float kBand = 800;

// Rects are x, y, width, height with y counted up from the bottom. An empty `character` means
// there is none to avoid, and `others` has a default so that most cases can leave it out.
struct Case {
    const char* name;
    Rect label;
    std::optional<Rect> character;
    Rect expected;
    float alpha;
    std::vector<Rect> others = {};
};

class LabelPlacement : public testing::TestWithParam<Case> {};

TEST_P(LabelPlacement, MovesOrFadesALabelOutOfTheWay) {
    const Case& c = GetParam();
    const LabelPlace place = PlaceLabel(c.label, {kScreen, kBand, c.character, c.others});
    EXPECT_NEAR(place.rect.x, c.expected.x, 0.01f);
    EXPECT_NEAR(place.rect.y, c.expected.y, 0.01f);
    EXPECT_EQ(place.rect.width, c.label.width) << "a label keeps its size";
    EXPECT_EQ(place.rect.height, c.label.height);
    EXPECT_NEAR(place.alpha, c.alpha, 0.01f);
}

// A label 40 high lands at 380 - 6 - 40 = 334 below the feet, or at 500 + 6 = 506 above the head.
constexpr Rect kCharacter{240, 380, 60, 120};  // feet at 380, head at 500

// Under the band a label lands at 800 - 6 - 40 = 754. How far it was moved up or down sets its
// alpha: 16 pixels keep it whole, 26 give 0.85, 40 give 0.5 and 96 leave nothing. At the sides it
// stops 6 pixels from the edge, at 6 or at 540 - 6 - 100 = 434. One of 600 pixels cannot fit and
// is centred at (540 - 600) / 2 = -30. Where both ways round the character are too far or blocked,
// it stays put and fades to kLabelOverCharacterAlpha.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPlacement,
    testing::Values(
        Case{"FarFromEverythingStaysPut", {200, 400, 100, 40}, std::nullopt, {200, 400, 100, 40}, 1},
        Case{"TouchingTheBandGoesUnderItWhole", {200, 770, 100, 40}, std::nullopt, {200, 754, 100, 40}, 1},
        Case{"HalfALabelIntoTheBandFadesHalf", {200, 794, 100, 40}, std::nullopt, {200, 754, 100, 40}, 0.5f},
        Case{"DeepInTheBandIsGone", {200, 850, 100, 40}, std::nullopt, {200, 754, 100, 40}, 0},
        Case{"OverTheFeetGoesBelowThem", {220, 370, 100, 40}, kCharacter, {220, 334, 100, 40}, 1},
        Case{"OverTheHeadGoesAboveIt", {220, 480, 100, 40}, kCharacter, {220, 506, 100, 40}, 1},
        Case{"AboveTheHeadWouldBeInTheBandSoBelowTheFeet",
             {220, 760, 100, 40},
             Rect{240, 700, 60, 80},
             {220, 654, 100, 40},
             1},
        Case{"AnotherLabelAboveTheHeadSendsItBelowTheFeet",
             {220, 470, 100, 40},
             Rect{240, 420, 60, 80},
             {220, 374, 100, 40},
             1,
             {{200, 520, 140, 30}}},
        Case{"TooFarFromItsPlaceEitherWayFades",
             {220, 380, 100, 40},
             Rect{240, 200, 60, 400},
             {220, 380, 100, 40},
             kLabelOverCharacterAlpha},
        Case{"NoRoomAboveOrBelowFadesOverTheCharacter",
             {220, 400, 100, 40},
             Rect{240, 0, 60, 800},
             {220, 400, 100, 40},
             kLabelOverCharacterAlpha},
        Case{"PartlyOffTheLeftComesIn", {-30, 400, 100, 40}, std::nullopt, {6, 400, 100, 40}, 1},
        Case{"FarOffTheRightIsGone", {600, 400, 100, 40}, std::nullopt, {434, 400, 100, 40}, 0},
        Case{"BelowTheBottomComesUpFading", {200, -20, 100, 40}, std::nullopt, {200, 6, 100, 40}, 0.85f},
        Case{"WiderThanTheScreenIsCentred", {0, 400, 600, 40}, std::nullopt, {-30, 400, 600, 40}, 1}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace frontend
