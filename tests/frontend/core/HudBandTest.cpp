// Where the HUD's band ends on a 540 x 960 portrait screen, from what the HUD shows.

#include "frontend/core/HudBand.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

// Rects here are x, y, width, height with y counted up from the bottom edge, so 960 is the top of
// the screen and, as a band's bottom, means no band.
constexpr Vec2 kScreen{540, 960};

struct Case {
    const char* name;
    std::vector<Rect> shown;
    float bottom;
};

class HudBandCases : public testing::TestWithParam<Case> {};

TEST_P(HudBandCases, EndsUnderTheLowestThingAtTheTop) {
    EXPECT_FLOAT_EQ(HudBandBottom(GetParam().shown, kScreen), GetParam().bottom);
}

// A lower y wins, so 870 beats 880. The side bar starts at 300, yet the band stops at 640, which
// is two thirds of 960. The joystick's top, 150 + 140 = 290, is below that limit and leaves 960.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudBandCases,
    testing::Values(Case{"NothingShownNoBand", {}, 960},
                    Case{"TheCounterAndTheLevelPill", {{20, 880, 150, 55}, {350, 870, 170, 60}}, 870},
                    Case{"ALineUnderThemReachesLower", {{20, 880, 150, 55}, {60, 800, 420, 40}}, 800},
                    Case{"AFullScreenPanelIsNotTheBand", {{0, 0, 540, 960}, {20, 880, 150, 55}}, 880},
                    Case{"TheJoystickLowDownIsNotTheBand", {{200, 150, 140, 140}}, 960},
                    Case{"ATallSideBarEndsItAtTheTopThird", {{0, 300, 100, 640}}, 640},
                    Case{"AboveTheScreenOnItsWayInCountsNothing", {{20, 1000, 150, 55}}, 960}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace frontend
