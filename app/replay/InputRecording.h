#pragma once
// A headless run's input, frame by frame: what the autopilot (or anyone) handed the engine's
// input interface, with the seed, a hash of the content it was played on and the save and
// preferences it started from, and the world hash once a second and at the end. `--replay`
// starts from the same save and preferences, feeds the input back and must arrive at the
// same hashes.
//
// The file is text, one line each, so a recording can be read and diffed:
//
//   packyard-recording 2
//   seed 42
//   content 8c2f0a61d3b94e77
//   frames 3600
//   save {"MoneyKey":{"int":120}}   (the save store's values as JSON, on one line)
//   prefs {"Level":3}               (the preferences' values)
//   12 press 540 400                (frame, event, arguments)
//   60 check 1b0e99d4c2a7f310       (one every 60 frames, none missing)
//   end 55d1c0e2a9b87f44

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

struct InputEvent {
    enum class Kind : std::uint8_t { Press, Move, Release, KeyDown, KeyUp, Stick };
    std::uint64_t frame = 0;
    Kind kind = Kind::Release;
    Vec2 point;  // Press, Move: the screen point; Stick: the axes
    Key key = Key::Count;
};

struct FrameHash {
    std::uint64_t frame = 0;
    std::uint64_t hash = 0;
};

struct InputRecording {
    static constexpr int FormatVersion = 2;
    // Larger files are not recordings of any run the command line allows.
    static constexpr std::uintmax_t MaxFileBytes = 256u << 20;
    // A check line every second of game time: the k-th at frame k x 60, none left out.
    static constexpr std::uint64_t FramesPerCheck = 60;

    std::uint64_t seed = 0;
    std::uint64_t contentHash = 0;
    // [Limit: <= CommandLine::MaxFrames] as long as the longest run `--seconds` allows.
    std::uint64_t frames = 0;
    // The save store's and the preferences' values when the run started, each a JSON object
    // in its canonical form (sorted keys, no spaces).
    std::string startSave = "{}";
    std::string startPrefs = "{}";
    std::vector<InputEvent> events;  // in frame order
    std::vector<FrameHash> checks;   // in frame order
    std::uint64_t endHash = 0;
};

std::string WriteRecording(const InputRecording& recording);

struct RecordingParse {
    std::optional<InputRecording> recording;
    std::string error;  // "<label>:<line>: <what was expected>"
};
// Takes any bytes: what is not a whole, well-formed recording is refused with the line.
RecordingParse ParseRecording(std::string_view text, const std::string& label);

std::string SaveRecording(const InputRecording& recording, const std::filesystem::path& file);
RecordingParse LoadRecording(const std::filesystem::path& file);
