/*
 * Turns the argument list into a CommandLine in one pass from left to right. The first problem
 * ends the parse: the result then holds an error text and no `line`, so callers must test `line`
 * before using it. Flags that are not given keep the defaults of CommandLine, and a repeated flag
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars skips no leading spaces and stops at the first character that does not fit, so
    // "10s" parses 10 but leaves `ptr` short of `end` and is refused; empty text fails through
    // `ec`.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* UsageText() {
    return "usage: packyard [--headless] [--seconds N] [--seed N] [--speed X] [--data-dir DIR] [--content "
           "DIR]\n"
           "       packyard check [CONTENT_FOLDER]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    // Only the first argument can select this mode; further along, "check" is reported as an
    // unknown argument.
    if (!args.empty() && args[0] == "check") {
        if (args.size() > 2)
            return {std::nullopt, "check takes one content folder, got " + std::to_string(args.size() - 1)};
        line.mode = CommandLine::Mode::Check;
        if (args.size() == 2) line.contentDir = args[1];
        return {line, {}};
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            line.mode = CommandLine::Mode::Help;
            return {line, {}};
        }
        if (flag == "--headless") {
            line.mode = CommandLine::Mode::Headless;
            continue;
        }
        const bool takesValue = flag == "--seconds" || flag == "--seed" || flag == "--speed" ||
                                flag == "--data-dir" || flag == "--content";
        if (!takesValue) return {std::nullopt, "unknown argument \"" + flag + "\""};
        if (i + 1 >= args.size()) return {std::nullopt, flag + " needs a value"};
        // The next argument is taken whatever it looks like, so "--data-dir --headless" names a
        // folder "--headless".
        const std::string* v = &args[++i];
        if (flag == "--seconds") {
            double s = 0;
            // from_chars accepts "nan" and "inf": the negated comparison refuses the first,
            // isfinite the second.
            if (!ParseNumber(*v, s) || !(s > 0) || !std::isfinite(s))
                return {std::nullopt, "--seconds wants a positive number of seconds, got \"" + *v + "\""};
            line.seconds = s;
        } else if (flag == "--seed") {
            // The seed is unsigned, so "-1" does not parse.
            if (!ParseNumber(*v, line.seed))
                return {std::nullopt, "--seed wants a whole number, got \"" + *v + "\""};
        } else if (flag == "--speed") {
            if (!ParseNumber(*v, line.speed) || !(line.speed > 0) || !std::isfinite(line.speed))
                return {std::nullopt, "--speed wants a positive number, got \"" + *v + "\""};
        } else if (flag == "--data-dir") {
            line.dataDir = *v;
        } else {
            line.contentDir = *v;
        }
    }
    return {line, {}};
}
