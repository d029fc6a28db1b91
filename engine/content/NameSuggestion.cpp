/*
 * Compares a name with each known one by edit distance and offers the nearest if it is within a
 * tolerance that grows with the name's length. An empty result means no suggestion, so callers can
 * append it to a message unconditionally.
 */
#include "engine/content/NameSuggestion.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
// Edit distance ignoring case, so "boxcollider" finds "BoxCollider".
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row serves the whole table: diagonal keeps the previous row's value at j - 1, which
        // has been overwritten by then.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string DidYouMean(std::string_view name, const std::vector<std::string>& known) {
    // Long inputs are not typos of short names; the bound also keeps the work small.
    constexpr std::size_t kLongestName = 128;
    if (name.size() > kLongestName) return {};
    const std::string* best = nullptr;
    std::size_t bestDistance = 0;
    for (const std::string& candidate : known) {
        const std::size_t d = Distance(name, candidate);
        // Strictly less, so the earlier of two equally close names wins.
        if (!best || d < bestDistance) {
            best = &candidate;
            bestDistance = d;
        }
    }
    // Names of up to 11 characters allow 2 edits, 12 allow 3 and 128 allow 32.
    const std::size_t tolerance = std::max<std::size_t>(2, name.size() / 4);
    if (!best || bestDistance == 0 || bestDistance > tolerance) return {};
    return " (did you mean \"" + *best + "\"?)";
}

}  // namespace engine
