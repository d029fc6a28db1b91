#pragma once
// The command line of the packyard program.
//
//   packyard [--headless] [--seconds N] [--seed N] [--speed X] [--data-dir DIR] [--content DIR]
//            [--record FILE | --replay FILE] [--summary FILE] [--no-autopilot] [--screenshot FILE]
//            [--watch] [--until-win] [--dev]
//   packyard check [CONTENT_FOLDER]
//   packyard balance [--seeds N] [--out DIR] [--seconds N] [--content DIR] [--level LEVEL]
//   packyard edit [LEVEL] [--content DIR] [--data-dir DIR]
//   packyard edit --resave [CONTENT_FOLDER]
//
// Every value is checked here, before a world exists: a run that cannot mean anything is
// refused with a message naming the flag, never started.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Mode { Window, Headless, Check, Balance, Edit, Help };
    Mode mode = Mode::Window;
    // [Limit: >= one frame, <= MaxSeconds] seconds of game time, counted in fixed frames.
    double seconds = 10;
    bool secondsGiven = false;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    // [Limit: 0 or MinSpeed..MaxSpeed] wall-clock pacing as a multiple of real time; it never
    // changes what is simulated. 0 runs as fast as the machine allows (the headless default).
    double speed = 0;
    bool speedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path contentDir = "content";
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
    std::optional<std::filesystem::path> summaryFile;
    std::optional<std::filesystem::path> screenshotFile;
    bool autopilot = true;
    // The window shows the runtime editor's development buttons on the HUD (they are always in
    // the debug panel).
    bool dev = false;
    // Reload changed settings records and templates while the game runs.
    bool watch = false;
    // headless: end the run when it wins its first level (a balance run of one level).
    bool untilWin = false;
    // edit: the file to open ("levels/Level1", a path inside the content folder); with
    // `resave`, every content file of the folder is written back through the editor's writer.
    std::string editFile = "levels/Level1";
    bool resave = false;
    // balance: [Limit: 1 .. MaxSeeds] headless runs, one per seed from 1, and where their
    // table, plot and logs go.
    int seeds = 8;
    std::filesystem::path outDir = "balance";
    // balance: one level alone ("levels/Level4"), played first and until it is won.
    std::string balanceLevel;

    // Headless and screenshot runs step frames of a fixed length.
    static constexpr int FramesPerSecond = 60;
    // A week of game time: longer runs are a typing mistake, and the frame count stays exact.
    static constexpr double MaxSeconds = 7 * 24 * 3600.0;
    // The same bound in frames, for recordings, whose length is a frame count.
    static constexpr std::uint64_t MaxFrames = static_cast<std::uint64_t>(MaxSeconds) * FramesPerSecond;
    static constexpr double MinSpeed = 0.01;
    static constexpr double MaxSpeed = 1000;
    static constexpr int MaxSeeds = 256;
    // A balance run plays every stock level in order: an hour of game time leaves room for
    // the slowest win the levels allow.
    static constexpr double BalanceSeconds = 3600;
};

struct ParseResult {
    std::optional<CommandLine> line;
    std::string error;  // what was wrong and with which argument
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// What the parser cannot judge from the text alone: the folders and files the run will read
// and every file it will write, all before the run starts. Returns the problem, naming the
// flag, or an empty string when the run may start.
std::string CheckRunPaths(const CommandLine& line);

const char* UsageText();
