/*
 * Turns the program's arguments into a CommandLine, or into a message saying what is wrong with
 * them. ParseCommandLine chooses by the first argument: check, balance and edit have their own
 * parsing, and anything else is read as the flags of a run. Flags with a value are looked up in
 * tables that pair a name with a setter; setters and checks alike answer with a problem text,
 * empty when all is well, and the first problem ends the work. Parsing never touches the file
 * system. CheckRunPaths does, on a line that has already been parsed.
 */
#include "app/cli/CommandLine.h"

#include "app/cli/OutputFile.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

// Accepts the text only if all of it is one number: "12x" stops before the end, and an empty text
// is an error. from_chars also refuses leading spaces and a plus sign, and reports a value outside
// the range of T as an error instead of wrapping it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Each flag that takes a value: its name and what it does with the text, returning the
// problem or an empty string.
using Setter = std::function<std::string(CommandLine&, const std::string&)>;
// The name is only a view, so it must refer to text that outlives the table, as the string
// literals below do.
struct ValueFlag {
    std::string_view name;
    Setter set;
};

// from_chars reads "inf" and "nan" as valid doubles, hence the test for a finite value. At 60
// frames a second, 0.01 comes to 0.6 of a frame and is refused, while 0.02 comes to 1.2 and
// passes.
std::string SetSeconds(CommandLine& line, const std::string& v) {
    double s = 0;
    // Below one frame a run would step nothing and still report success.
    if (!ParseNumber(v, s) || !std::isfinite(s) || !(s * CommandLine::FramesPerSecond >= 1) ||
        s > CommandLine::MaxSeconds)
        return "--seconds wants a number of seconds from 1/60 (one frame) to 604800 (a week), got " +
               Quoted(v);
    line.seconds = s;
    // Kept apart from the value, because a line with the default seconds looks the same as one
    // where the user typed that number; CheckCombination refuses only the typed one with --replay.
    line.secondsGiven = true;
    return {};
}

std::string SetSeed(CommandLine& line, const std::string& v) {
    // Parses straight into the line, so "12x" leaves 12 there before it is refused. Callers must
    // drop the line when a setter reports a problem, as the parsers here do.
    if (!ParseNumber(v, line.seed)) return "--seed wants a whole number from 0 to 2^64-1, got " + Quoted(v);
    line.seedGiven = true;
    return {};
}

std::string SetSpeed(CommandLine& line, const std::string& v) {
    double x = 0;
    // Zero needs its own test because it lies below MinSpeed: 0 and 0.5 pass, 0.005 and -1 do not.
    if (!ParseNumber(v, x) || !std::isfinite(x) ||
        !(x == 0 || (x >= CommandLine::MinSpeed && x <= CommandLine::MaxSpeed)))
        return "--speed wants 0 (as fast as possible) or a multiple of real time from 0.01 to 1000, got " +
               Quoted(v);
    line.speed = x;
    line.speedGiven = true;
    return {};
}

std::string SetContent(CommandLine& line, const std::string& v) {
    if (v.empty()) return "--content wants a folder, got an empty path";
    line.contentDir = v;
    return {};
}

using PathMember = std::optional<std::filesystem::path> CommandLine::*;
// Makes a setter for one optional path of CommandLine, with the member pointer choosing which. The
// flag is captured as a view, so pass a literal or other text that lives as long as the setter.
Setter SetPath(std::string_view flag, PathMember member) {
    return [flag, member](CommandLine& line, const std::string& v) -> std::string {
        if (v.empty()) return std::string(flag) + " wants a path, got an empty one";
        line.*member = v;
        return {};
    };
}

std::string SetSeeds(CommandLine& line, const std::string& v) {
    int n = 0;
    // A fraction such as 2.5 is refused as well, since parsing to an int stops at the point and
    // leaves text over.
    if (!ParseNumber(v, n) || n < 1 || n > CommandLine::MaxSeeds)
        return "--seeds wants a whole number from 1 to " + std::to_string(CommandLine::MaxSeeds) + ", got " +
               Quoted(v);
    line.seeds = n;
    return {};
}

std::string SetOut(CommandLine& line, const std::string& v) {
    if (v.empty()) return "--out wants a folder, got an empty path";
    line.outDir = v;
    return {};
}

std::string SetBalanceLevel(CommandLine& line, const std::string& v) {
    if (v.empty()) return "--level wants a level, got an empty one";
    // Lets the level be given as a file name: "levels/Level4.json" loses its last 5 characters and
    // becomes "levels/Level4".
    line.balanceLevel = v.ends_with(".json") ? v.substr(0, v.size() - 5) : v;
    return {};
}

// The flags balance accepts; one that is only in ValueFlags, such as --seed, is an unknown
// argument there. The table is built on the first call and lives until the program ends, so
// pointers to its entries stay valid.
const std::vector<ValueFlag>& BalanceFlags() {
    static const std::vector<ValueFlag> flags = {
        {"--seeds", SetSeeds},     {"--level", SetBalanceLevel}, {"--out", SetOut},
        {"--seconds", SetSeconds}, {"--content", SetContent},
    };
    return flags;
}

const std::vector<ValueFlag>& ValueFlags() {
    static const std::vector<ValueFlag> flags = {
        {"--seconds", SetSeconds},
        {"--seed", SetSeed},
        {"--speed", SetSpeed},
        {"--data-dir", SetPath("--data-dir", &CommandLine::dataDir)},
        {"--content", SetContent},
        {"--record", SetPath("--record", &CommandLine::recordFile)},
        {"--replay", SetPath("--replay", &CommandLine::replayFile)},
        {"--summary", SetPath("--summary", &CommandLine::summaryFile)},
        {"--screenshot", SetPath("--screenshot", &CommandLine::screenshotFile)},
    };
    return flags;
}

// Matches the whole argument, so "--seconds=5" is not found; the value has to be an argument of
// its own. The result points into the table passed in, and null means no such flag.
const ValueFlag* FindValueFlag(const std::vector<ValueFlag>& flags, const std::string& name) {
    for (const ValueFlag& f : flags)
        if (f.name == name) return &f;
    return nullptr;
}

ParseResult ParseBalance(const std::vector<std::string>& args) {
    CommandLine line;
    line.mode = CommandLine::Mode::Balance;
    // Set before the loop, so that a --seconds among the arguments replaces it.
    line.seconds = CommandLine::BalanceSeconds;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const ValueFlag* flag = FindValueFlag(BalanceFlags(), args[i]);
        if (!flag) return {std::nullopt, "balance: unknown argument " + Quoted(args[i])};
        if (i + 1 >= args.size()) return {std::nullopt, args[i] + " needs a value"};
        // The increment steps over the value, so the loop does not read it as a flag. Whatever
        // follows a flag is its value, even if it starts with dashes.
        if (std::string problem = flag->set(line, args[++i]); !problem.empty())
            return {std::nullopt, problem};
    }
    return {line, {}};
}

// edit [FILE] [--content DIR] [--data-dir DIR], or edit --resave [FOLDER].
ParseResult ParseEdit(const std::vector<std::string>& args) {
    CommandLine line;
    line.mode = CommandLine::Mode::Edit;
    // Held back until all arguments are read, because --resave may come after it and decides
    // whether it is a folder or a file.
    std::optional<std::string> positional;
    // contentDir alone cannot tell a folder that was given from the default one.
    bool contentGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--resave") {
            line.resave = true;
            continue;
        }
        if (arg == "--content" || arg == "--data-dir") {
            if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
            // No null test is needed: both names let through by the condition above are in
            // ValueFlags, and must stay there.
            const ValueFlag* flag = FindValueFlag(ValueFlags(), arg);
            if (std::string problem = flag->set(line, args[++i]); !problem.empty())
                return {std::nullopt, problem};
            contentGiven = contentGiven || arg == "--content";
            continue;
        }
        if (arg.starts_with("--")) return {std::nullopt, "edit: unknown argument " + Quoted(arg)};
        if (positional)
            return {std::nullopt,
                    "edit takes one file (or, with --resave, one folder), got " + Quoted(arg) + " too"};
        if (arg.empty()) return {std::nullopt, "edit wants a file, got an empty path"};
        positional = arg;
    }
    // With --resave the argument and --content both name the content folder, so giving both is
    // refused. Without it they mean different things, a file to open and a folder, and may be used
    // together.
    if (line.resave) {
        if (contentGiven && positional)
            return {std::nullopt, "edit --resave takes the folder once: as its argument or as --content"};
        if (positional) line.contentDir = *positional;
    } else if (positional) {
        line.editFile = *positional;
    }
    return {line, {}};
}

// Combinations that parse but cannot mean anything.
std::string CheckCombination(const CommandLine& line) {
    // Runs once all flags are read, so their order does not matter: "--replay FILE --headless"
    // passes just as the reverse does. Only the flags of a run come here; balance and edit return
    // before it.
    const bool headless = line.mode == CommandLine::Mode::Headless;
    // Tested before the two rules about --headless, so that someone who gives both files is not
    // first told to add a flag that would not help.
    if (line.recordFile && line.replayFile) return "--record and --replay cannot be used together";
    if (line.replayFile && !headless) return "--replay plays a recording headless: add --headless";
    if (line.recordFile && !headless) return "--record records a headless run: add --headless";
    if (line.replayFile && line.seedGiven)
        return "--seed cannot be used with --replay: a recording plays with the seed it was recorded with";
    if (line.replayFile && line.secondsGiven)
        return "--seconds cannot be used with --replay: a recording plays the frames it holds";
    if (line.screenshotFile && headless) return "--screenshot needs the window: leave out --headless";
    if (line.dev && headless) return "--dev shows development buttons in the window: leave out --headless";
    if (line.untilWin && !headless) return "--until-win ends a headless run: add --headless";
    // --watch by itself is allowed with and without a window; only a recording or a replay rules
    // it out.
    if (line.watch && (line.recordFile || line.replayFile))
        return "--watch changes the content while the game runs; a recording or a replay needs it to stay as it is";
    return {};
}

}  // namespace

// The defaults and limits in this text are written by hand, so a change to the constants in
// CommandLine or to the flag tables has to be repeated here. The pieces join into one literal, so
// the pointer stays valid for the whole run and must not be freed.
const char* UsageText() {
    return "usage: packyard [--headless] [--seconds N] [--seed N] [--speed X] [--data-dir DIR] [--content DIR]\n"
           "                [--record FILE | --replay FILE] [--summary FILE] [--no-autopilot] [--screenshot FILE]\n"
           "                [--watch] [--until-win] [--dev]\n"
           "       packyard check [CONTENT_FOLDER]\n"
           "       packyard balance [--seeds N] [--out DIR] [--seconds N] [--content DIR] [--level LEVEL]\n"
           "       packyard edit [LEVEL] [--content DIR] [--data-dir DIR]\n"
           "       packyard edit --resave [CONTENT_FOLDER]\n"
           "\n"
           "  --headless        run without a window (the autopilot plays unless --no-autopilot)\n"
           "  --seconds N       game time to run, counted in fixed 1/60 s frames (default 10)\n"
           "  --seed N          seed of the random source (default 1)\n"
           "  --speed X         headless pacing: X times real time; 0 is as fast as possible (default)\n"
           "  --data-dir DIR    folder of the save and preferences files\n"
           "  --content DIR     folder of the content (default content)\n"
           "  --record FILE     write the run's input, frame by frame, for --replay\n"
           "  --replay FILE     play a recording back and check that it ends in the recorded world\n"
           "  --summary FILE    write the summary as JSON too\n"
           "  --screenshot FILE window: write a PNG of the last frame and quit\n"
           "  --watch           reload changed settings records and templates while the game runs\n"
           "  --until-win       headless: end the run when it wins its first level\n"
           "  --dev             window: the development buttons (money, delete the save) on the HUD\n"
           "\n"
           "  balance plays every stock level with the autopilot over seeds 1..N (default 8) in\n"
           "  parallel headless runs of --seconds each (default 3600), prints a table per level and\n"
           "  writes money.svg, the runs' summaries and logs to --out (default balance); with --level it\n"
           "  plays that level alone (levels/Level4), first and until it is won, and says when the\n"
           "  autopilot cannot win it or where it got stuck\n"
           "\n"
           "  edit opens LEVEL (default levels/Level1) in the level editor; edit --resave writes every\n"
           "  content file of the folder back in the editor's layout, changing none that is in it\n";
}

// Returns either a line with an empty problem or no line and the problem. The words check, balance
// and edit count only as the first argument; "--dev check" fails with an unknown argument.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (!args.empty() && args[0] == "check") {
        // The count includes the word check itself, so three arguments are reported as two
        // folders.
        if (args.size() > 2)
            return {std::nullopt, "check takes one content folder, got " + std::to_string(args.size() - 1)};
        line.mode = CommandLine::Mode::Check;
        if (args.size() == 2) line.contentDir = args[1];
        return {line, {}};
    }
    if (!args.empty() && args[0] == "balance") return ParseBalance(args);
    if (!args.empty() && args[0] == "edit") return ParseEdit(args);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Ends the parsing at once, so later arguments and the combination check are skipped. A
        // wrong argument before it has already returned its problem by then.
        if (flag == "--help" || flag == "-h") {
            line.mode = CommandLine::Mode::Help;
            return {line, {}};
        }
        if (flag == "--headless") {
            line.mode = CommandLine::Mode::Headless;
            continue;
        }
        if (flag == "--no-autopilot") {
            line.autopilot = false;
            continue;
        }
        if (flag == "--watch") {
            line.watch = true;
            continue;
        }
        if (flag == "--until-win") {
            line.untilWin = true;
            continue;
        }
        if (flag == "--dev") {
            line.dev = true;
            continue;
        }
        const ValueFlag* valueFlag = FindValueFlag(ValueFlags(), flag);
        if (!valueFlag) return {std::nullopt, "unknown argument " + Quoted(flag)};
        if (i + 1 >= args.size()) return {std::nullopt, flag + " needs a value"};
        if (std::string problem = valueFlag->set(line, args[++i]); !problem.empty())
            return {std::nullopt, problem};
    }
    // Has to wait for the end of the loop, since any later flag can complete or spoil a
    // combination.
    if (std::string problem = CheckCombination(line); !problem.empty()) return {std::nullopt, problem};
    return {line, {}};
}

// Tests the paths of a parsed line against the disk and returns the first problem, or an empty
// string.
std::string CheckRunPaths(const CommandLine& line) {
    namespace fs = std::filesystem;
    // Passed to the queries so that a failing one does not throw. Its value is not read:
    // is_directory, exists and is_regular_file answer false on an error, and the tests go by that.
    std::error_code ec;
    if (!fs::is_directory(line.contentDir, ec))
        return "--content: " + Quoted(line.contentDir.generic_string()) + " is not a folder";
    // A folder that does not exist yet passes; only something else in its place is refused.
    if (line.dataDir && fs::exists(*line.dataDir, ec) && !fs::is_directory(*line.dataDir, ec))
        return "--data-dir: " + Quoted(line.dataDir->generic_string()) + " is a file, not a folder";
    // Comes after the test above, so whatever exists here is known to be a folder; for a plain
    // file, is_empty would look at its size instead.
    if (line.replayFile && line.dataDir && fs::exists(*line.dataDir, ec) && !fs::is_empty(*line.dataDir, ec))
        return "--data-dir: " + Quoted(line.dataDir->generic_string()) +
               " is not empty; a replay starts from the save and preferences its recording carries and "
               "would overwrite what is there (name a new or empty folder, or leave out --data-dir)";
    if (line.replayFile && !fs::is_regular_file(*line.replayFile, ec))
        return "--replay: " + Quoted(line.replayFile->generic_string()) + " is not a file";

    // Refers to the optional inside the line instead of copying it, so an entry is valid only
    // while that line is.
    struct Output {
        const char* flag;
        const std::optional<fs::path>& file;
    };
    const Output outputs[] = {{"--record", line.recordFile},
                              {"--summary", line.summaryFile},
                              {"--screenshot", line.screenshotFile}};
    for (const Output& output : outputs) {
        if (!output.file) continue;
        if (std::string problem = OutputFileProblem(*output.file); !problem.empty())
            return std::string(output.flag) + ": " + problem;
    }
    // One file written twice keeps only the last; the recording being replayed would be lost.
    auto same = [](const fs::path& a, const fs::path& b) {
        // weakly_canonical resolves the part of a path that exists and tidies the rest, so files
        // not written yet can be compared: "out/../run.json" and "run.json" come out the same when
        // out is a plain folder.
        std::error_code ignored;
        return fs::weakly_canonical(a, ignored) == fs::weakly_canonical(b, ignored);
    };
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        if (!outputs[i].file) continue;
        if (line.replayFile && same(*outputs[i].file, *line.replayFile))
            return std::string(outputs[i].flag) + " names the recording that --replay reads";
        // Starts after i, so each pair is compared once and no output is compared with itself.
        for (std::size_t j = i + 1; j < std::size(outputs); ++j)
            if (outputs[j].file && same(*outputs[i].file, *outputs[j].file))
                return std::string(outputs[i].flag) + " and " + outputs[j].flag + " name the same file";
    }
    return {};
}
