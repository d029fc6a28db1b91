#include "engine/core/LogSink.h"

#include <cstdio>

#include "platform/Log.h"

namespace engine {
namespace {
LogCapture* current = nullptr;
bool infoEcho = true;
}  // namespace

LogCapture::LogCapture(bool echo) : _outer(current), _echo(echo) {
    current = this;
}
LogCapture::~LogCapture() {
    current = _outer;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const LogLine& l : _lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::vector<std::string> out;
    for (const LogLine& l : _lines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

bool LogCapture::HasError(std::string_view text) const {
    for (const LogLine& l : _lines)
        if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::HasInfo(std::string_view text) const {
    for (const LogLine& l : _lines)
        if (l.level == LogLevel::Info && l.text.find(text) != std::string::npos) return true;
    return false;
}

void WriteLog(LogLevel level, std::string_view text) {
    bool echo = current ? current->_echo : (level == LogLevel::Error || infoEcho);
    if (current) current->_lines.push_back({level, std::string(text)});
    if (echo) {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

void SetInfoEcho(bool echo) {
    infoEcho = echo;
}

}  // namespace engine

void Log::Info(std::string_view line) {
    engine::WriteLog(engine::LogLevel::Info, line);
}
void Log::Error(std::string_view line) {
    engine::WriteLog(engine::LogLevel::Error, line);
}
