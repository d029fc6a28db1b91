/*
 * Joins the names, sizes and bytes of a folder's files into one string and hashes that. The whole
 * folder is in memory while this runs.
 */
#include "app/replay/ContentHash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Hash.h"

std::uint64_t HashContentFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified, so without the sort equal folders could hash differently.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const fs::path& file : files) {
        all += fs::relative(file, folder, ec).generic_string();
        all += '\0';
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The size and the zero bytes mark where each part ends: file "a" holding "bc" adds a, 0,
        // 2, 0, bc, so bytes cannot pass from one file to the next unnoticed.
        all += std::to_string(bytes.size());
        all += '\0';
        all += bytes;
    }
    return Fnv1a64(all);
}
