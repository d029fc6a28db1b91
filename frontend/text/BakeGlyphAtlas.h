#pragma once
// Draws the glyphs the game's texts use (Latin-1, the euro sign, the bullet and the
// multiplication sign) from a TrueType font into one atlas, once at start: a few milliseconds.

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/core/GlyphAtlas.h"

namespace frontend {

// Lines `pixelHeight` high; nothing, with `error` naming the file and what failed, when the
// font cannot be read or its glyphs do not fit the largest atlas.
std::optional<GlyphAtlas> BakeGlyphAtlas(const std::filesystem::path& fontFile, float pixelHeight,
                                         std::string& error);

}  // namespace frontend
