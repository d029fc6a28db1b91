#pragma once
// What every window test program shares, included by its one source file: a virtual display
// of its own for the whole run (`display`), and the leak checker off.

#include <gtest/gtest.h>

#include "tests/frontend/VirtualDisplay.h"

// Mesa's driver is unloaded when the window closes, and a few of its allocations go with it
// unnamed, so the leak checker cannot tell them from ours. These programs check pixels; our
// own code's leaks are caught by every other test program.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace window_test {

inline VirtualDisplay* display = nullptr;

class DisplayEnvironment final : public testing::Environment {
public:
    void SetUp() override { display = new VirtualDisplay(); }
    void TearDown() override {
        delete display;
        display = nullptr;
    }
};
inline const auto* const kDisplay = testing::AddGlobalTestEnvironment(new DisplayEnvironment);

}  // namespace window_test
