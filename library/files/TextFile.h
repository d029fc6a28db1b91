#pragma once
// Whole-file text reads and writes. Failures are DataFileErrors naming the file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TextFile {
std::string ReadAll(const std::filesystem::path& path);
// Replaces the file's content with `text`, creating the file if it is missing.
void WriteAll(const std::filesystem::path& path, std::string_view text);
// The file's lines, split at "\r\n", "\n" or "\r"; a line end at the very end adds no empty line.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path);
}  // namespace TextFile
