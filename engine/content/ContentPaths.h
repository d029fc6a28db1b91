#pragma once
// Where each kind of asset lives in the content folder and the path it is known by:
//
//   settings/MoneySettings.json   a settings record   "settings/MoneySettings"
//   templates/Box.json            a template          "templates/Box"
//   levels/Level1.json            a level template    "levels/Level1"
//   scene.json                    the main scene      "scene"
//
// Sub-folders are allowed below settings/, templates/ and levels/.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ContentKind { Settings, Template, Level, Scene };

inline constexpr std::string_view kMainScenePath = "scene";

// The kind of a file by its path in the content folder, or nothing for files that are not
// content (text resources, notes).
std::optional<ContentKind> KindOfContentFile(std::string_view file);
// "templates/Box.json" -> "templates/Box".
std::string AssetPathOfFile(std::string_view file);
// "templates/Box" -> "templates/Box.json".
std::string FileOfAssetPath(std::string_view assetPath);
// The last part of a path without its extension: "templates/areas/Slot.json" -> "Slot".
std::string_view StemOf(std::string_view path);

}  // namespace engine
