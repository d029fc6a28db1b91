/*
 * Decides from a path alone whether a file is content and of which kind, and converts between file
 * paths and asset paths by adding or removing the extension. A path must first pass the plain-path
 * check; the main scene is then matched by its exact name and the other kinds by their folder
 * prefix.
 */
#include "engine/content/ContentPaths.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::string_view kExtension = ".json";
constexpr std::array<std::pair<std::string_view, ContentKind>, 3> kFolders = {{
    {"settings/", ContentKind::Settings},
    {"templates/", ContentKind::Template},
    {"levels/", ContentKind::Level},
}};

// Paths come from the folder walk or from tests; anything that could step outside the
// content folder or hide a file is not content.
bool IsPlainPath(std::string_view file) {
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= gives a path ending in a slash one more round: for "levels/" start becomes 7, the
    // size, so the last part is empty and the path is refused.
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view part = file.substr(start, end - start);
        if (part.empty() || part.front() == '.') return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::optional<ContentKind> KindOfContentFile(std::string_view file) {
    if (!IsPlainPath(file) || !file.ends_with(kExtension) || file.size() == kExtension.size())
        return std::nullopt;
    if (file == FileOfAssetPath(kMainScenePath)) return ContentKind::Scene;
    for (const auto& [folder, kind] : kFolders)
        if (file.starts_with(folder) && file.size() > folder.size() + kExtension.size()) return kind;
    return std::nullopt;
}

std::string AssetPathOfFile(std::string_view file) {
    if (file.ends_with(kExtension)) file.remove_suffix(kExtension.size());
    return std::string(file);
}

std::string FileOfAssetPath(std::string_view assetPath) {
    return std::string(assetPath) + std::string(kExtension);
}

std::string_view StemOf(std::string_view path) {
    if (std::size_t slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // A dot at position 0 belongs to the name, so ".json" stays whole instead of becoming empty.
    if (std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return path;
}

}  // namespace engine
