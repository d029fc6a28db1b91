#pragma once
// A hash of a content folder: every file's path (relative, sorted) and bytes. A recording
// names the content it was made on, so a replay on other content is refused, not wrong.

#include <cstdint>
#include <filesystem>

std::uint64_t HashContentFolder(const std::filesystem::path& folder);
