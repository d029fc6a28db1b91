#pragma once
// Where the platform log goes: standard error by default, and into a capture while one is
// open (tests assert on the exact lines the game writes).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    // With `echo` off the captured lines are not printed.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    std::vector<std::string> Errors() const { return Texts(LogLevel::Error); }
    std::vector<std::string> Infos() const { return Texts(LogLevel::Info); }
    // Whether some line of the level contains `text`.
    bool HasError(std::string_view text) const { return Has(LogLevel::Error, text); }
    bool HasInfo(std::string_view text) const { return Has(LogLevel::Info, text); }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> Texts(LogLevel level) const;
    bool Has(LogLevel level, std::string_view text) const;

    friend void WriteLog(LogLevel level, std::string_view text);
    std::vector<LogLine> _lines;
    LogCapture* _outer;
    bool _echo;
};

void WriteLog(LogLevel level, std::string_view text);

}  // namespace engine
