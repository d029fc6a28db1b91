#pragma once
// Files a run writes for people and tools (recordings, summaries) go through the stores'
// atomic writer: a run killed while writing leaves the previous file or the new one.

#include <filesystem>
#include <string>
#include <string_view>

// The problem ("<file>: <what failed>"), or an empty string.
std::string WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);
