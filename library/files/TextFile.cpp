/*
 * Reads, writes and deletes whole files, turning the failures it detects into a DataFileError that
 * starts with the path. Reading uses a stream directly, while writing and deleting go through
 * Files, which reports a problem as false plus an error text. ReadAllLines is ReadAll followed by
 * a split, so it fails in the same ways.
 */
#include "library/files/TextFile.h"

#include <fstream>
#include <iterator>

#include "library/files/DataFileError.h"
#include "platform/Files.h"

namespace TextFile {

std::string ReadAll(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code this test does not throw; a path that cannot be examined counts as no
    // folder and is left to the open below.
    if (std::filesystem::is_directory(path, ec))
        throw DataFileError(path.string(), "is a folder, not a file");
    // Binary mode keeps line ends and other bytes as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path.string(), "cannot be opened for reading");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw DataFileError(path.string(), "could not be read to its end");
    return text;
}

void WriteAll(const std::filesystem::path& path, std::string_view text) {
    std::string error;
    if (!Files::ReplaceWhole(path, text, error))
        throw DataFileError(path.string(), "cannot be written: " + error);
}

void Delete(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw DataFileError(path.string(), "is a folder, not a file");
    std::string error;
    if (!Files::RemoveWhole(path, error)) throw DataFileError(path.string(), "cannot be deleted: " + error);
}

std::vector<std::string> ReadAllLines(const std::filesystem::path& path) {
    std::string text = ReadAll(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // "\r\n" counts as one line end, so both characters are skipped: "a\r\n\nb" gives "a", ""
        // and "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace TextFile
