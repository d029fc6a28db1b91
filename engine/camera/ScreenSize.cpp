#include "engine/camera/ScreenSize.h"

#include <algorithm>

#include "platform/Screen.h"
#include "platform/TeardownHook.h"

namespace {
int width = engine::kDefaultScreenWidth;
int height = engine::kDefaultScreenHeight;
TeardownHook resetScreen{[] {
    width = engine::kDefaultScreenWidth;
    height = engine::kDefaultScreenHeight;
}};
}  // namespace

void engine::SetScreenSize(int w, int h) {
    // A minimised window reports 0; a 1-pixel screen keeps every division defined.
    width = std::max(1, w);
    height = std::max(1, h);
}

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
