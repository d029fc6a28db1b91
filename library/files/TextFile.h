#pragma once
// Whole-file reads and writes of text or bytes. Failures are DataFileErrors naming the file.
// Writes go through the stores' writer (Files::ReplaceWhole): an interrupted or failed write
// leaves the previous file whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TextFile {
std::string ReadAll(const std::filesystem::path& path);
// Replaces the file's content with `text`, creating the file if it is missing; its folder
// must exist.
void WriteAll(const std::filesystem::path& path, std::string_view text);
// Removes the file and the backup its writes keep; a missing file is no error.
void Delete(const std::filesystem::path& path);
// The file's lines, split at "\r\n", "\n" or "\r"; a line end at the very end adds no empty line.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path);
}  // namespace TextFile
