#pragma once
// The size of the screen the game is drawn to, in pixels. Headless worlds see a portrait phone
// of 1080 x 1920; the front end sets the real window size.

namespace Screen {
int Width();
int Height();
}  // namespace Screen
