/*
 * Sends log lines to standard error, to the innermost open capture, or to both. Captures link
 * through `_outer` into a stack with `current` on top, so they must be destroyed in reverse order
 * of creation; otherwise `current` could be left pointing at a dead one.
 */
#include "engine/core/LogSink.h"

#include <cstdio>

#include "platform/Log.h"

namespace engine {
namespace {
LogCapture* current = nullptr;
}  // namespace

LogCapture::LogCapture(bool echo) : _outer(current), _echo(echo) {
    current = this;
}
LogCapture::~LogCapture() {
    current = _outer;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogLine& l : _lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
    for (const LogLine& l : _lines)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

void WriteLog(LogLevel level, std::string_view text) {
    // Outside a capture every line goes to standard error.
    const bool echo = !current || current->_echo;
    // Only the innermost capture stores the line; outer ones neither receive it nor have a say in
    // echoing.
    if (current) current->_lines.push_back({level, std::string(text)});
    if (echo) {
        // A string view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace engine

void Log::Info(std::string_view line) {
    engine::WriteLog(engine::LogLevel::Info, line);
}
void Log::Error(std::string_view line) {
    engine::WriteLog(engine::LogLevel::Error, line);
}
