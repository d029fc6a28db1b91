#pragma once
// The replay loader's fuzzing entry point, shared by the libFuzzer target and the test that
// replays the saved corpus in the ordinary build.
//
// The input is the bytes of a recording file. Whatever parses must write back to text that
// parses to the same recording, and its events are fed through the input channel into a
// world with the engine's UI for the first frames, as `--replay` would feed them.

#include <cstddef>
#include <cstdint>

// Always 0; a crash, a sanitizer report or a recording that does not survive its own
// round trip is the finding.
int LoadReplayFuzzInput(const std::uint8_t* data, std::size_t size);
