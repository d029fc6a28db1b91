/*
 * Tests the two small state holders behind steering by keyboard and pausing, each fed one event at
 * a time. KeyboardStick::Set answers whether the key steers, while the calls on PauseState answer
 * whether the game as a whole went from running to paused or back, so each expected result depends
 * on the calls before it.
 */
#include <gtest/gtest.h>

#include "frontend/core/KeyboardStick.h"
#include "frontend/core/PauseState.h"

namespace frontend {
namespace {

TEST(KeyboardStick, KeysMakeADirectionWithinTheUnitCircle) {
    KeyboardStick stick;
    EXPECT_FALSE(stick.Set(Key::Space, true));  // not a steering key
    EXPECT_TRUE(stick.Set(Key::W, true));
    EXPECT_TRUE(stick.Set(Key::Up, true));  // the same push twice is still one
    EXPECT_FLOAT_EQ(stick.Axes().y, 1);
    stick.Set(Key::D, true);
    // Up and right together would be 1.41 long. Scaled to length 1, each axis is about 0.707,
    // hence the bound of 0.7 below.
    EXPECT_NEAR(stick.Axes().Magnitude(), 1, 1e-6f);
    EXPECT_GT(stick.Axes().x, 0.7f);
    stick.Set(Key::A, true);  // left and right cancel
    EXPECT_FLOAT_EQ(stick.Axes().x, 0);
    for (Key k : {Key::W, Key::Up, Key::D, Key::A}) stick.Set(k, false);
    EXPECT_FALSE(stick.AnyHeld());
    EXPECT_FLOAT_EQ(stick.Axes().Magnitude(), 0);
}

TEST(PauseState, TheGameHearsTheFirstReasonAndTheLastOnly) {
    PauseState p;
    EXPECT_TRUE(p.Set(PauseState::Reason::Focus, true));
    EXPECT_FALSE(p.Set(PauseState::Reason::Hidden, true));
    // The focus is back, but Hidden still holds the pause.
    EXPECT_FALSE(p.Set(PauseState::Reason::Focus, false));
    EXPECT_TRUE(p.Paused());
    EXPECT_TRUE(p.Set(PauseState::Reason::Hidden, false));
    EXPECT_FALSE(p.Paused());
    EXPECT_TRUE(p.TogglePlayer());
    EXPECT_TRUE(p.Has(PauseState::Reason::Player));
    EXPECT_TRUE(p.TogglePlayer());
    EXPECT_FALSE(p.Paused());
}

TEST(PauseState, AWindowThatComesBackWaitsForATap) {
    PauseState p;
    EXPECT_TRUE(p.SetHidden(true));
    EXPECT_FALSE(p.Set(PauseState::Reason::Focus, true));
    EXPECT_FALSE(p.SetHidden(false)) << "shown again, still paused";
    EXPECT_TRUE(p.Has(PauseState::Reason::Player));
    EXPECT_TRUE(p.Resume()) << "the tap lets the game go on, though the focus never came back";
    EXPECT_FALSE(p.Paused());
    EXPECT_FALSE(p.Resume()) << "a tap on a running game changes nothing";
}

}  // namespace
}  // namespace frontend
