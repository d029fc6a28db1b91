#pragma once
// The front end tells the engine the size of the window it draws to; headless worlds keep the
// portrait phone screen that the layouts are made for.

namespace engine {

constexpr int kDefaultScreenWidth = 1080;
constexpr int kDefaultScreenHeight = 1920;

// [Limit: > 0] pixels. Back to the default when the world is torn down.
void SetScreenSize(int width, int height);

}  // namespace engine
