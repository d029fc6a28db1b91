#pragma once
// The command line of the packyard program.
//
//   packyard [--headless] [--seconds N] [--seed N] [--speed X] [--data-dir DIR] [--content DIR]
//   packyard check [CONTENT_FOLDER]

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Mode { Window, Headless, Check, Help };
    Mode mode = Mode::Window;
    // [Limit: > 0] seconds of game time to run headless.
    double seconds = 10;
    std::uint64_t seed = 1;
    // [Limit: > 0] game time per frame relative to real time (the time scale).
    float speed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path contentDir = "content";
};

struct ParseResult {
    std::optional<CommandLine> line;
    std::string error;  // what was wrong and with which argument
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();
