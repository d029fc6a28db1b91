#pragma once
// Files a run writes for people and tools (recordings, summaries, screenshots, plots) go
// through the stores' atomic writer: a run killed while writing leaves the previous file or
// the new one. The writer renames a new file over the name, so an output goes only to a
// regular file or a new path: a link, a device or a folder there would be replaced or fail.

#include <filesystem>
#include <string>
#include <string_view>

// Why `file` cannot take an output ("\"<file>\" is a symbolic link; ..."), or an empty string.
// Missing folders on the way are fine (the writer makes them); the nearest one there must be
// a folder this process may write into.
std::string OutputFileProblem(const std::filesystem::path& file);

// Checks the path again, then writes. The problem ("<file>: <what failed>"), or an empty string.
std::string WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);
