#include "frontend/core/PlainText.h"

#include <array>

namespace frontend {
namespace {

constexpr std::array<std::string_view, 4> kTags = {"b", "i", "color", "size"};

// The length of the tag at the start of `text`, or 0 when it is none of ours.
std::size_t TagLength(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inside = text.substr(1, close - 1);
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    std::string_view name = inside.substr(0, inside.find('='));
    for (std::string_view tag : kTags)
        if (name == tag) return close + 1;
    return 0;
}

}  // namespace

void PlainText(std::string_view rich, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            if (std::size_t n = TagLength(rich.substr(i))) {
                i += n;
                continue;
            }
        }
        out.push_back(rich[i++]);
    }
}

}  // namespace frontend
