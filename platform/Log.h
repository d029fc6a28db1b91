#pragma once
// The platform log: plain text lines. Failures of content and files are errors; development
// traces are info lines. Tests capture both (engine::LogCapture, engine/core/LogSink.h).

#include <string_view>

namespace Log {
void Info(std::string_view line);
void Error(std::string_view line);
}  // namespace Log
