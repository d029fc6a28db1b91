#pragma once
// The content loader's fuzzing entry point, shared by the libFuzzer target and the test that
// replays the saved corpus in the ordinary build.
//
// The first byte picks which file the rest of the input is ('0' a settings record, '1' a
// template, '2' a level, '3' the main scene); it is loaded beside a few sound files that it
// may refer to or instantiate, and whatever loads is then instantiated into a world.

#include <cstddef>
#include <cstdint>

// Always 0; a crash, a sanitizer report or a broken rule is the finding.
int LoadContentFuzzInput(const std::uint8_t* data, std::size_t size);
