#pragma once
// Image files the UI names by sprite (content/sprites/<name>.png), as the HUD draws them: an
// opaque handle of the renderer's texture, or none when there is no such file.

#include <cstdint>
#include <string>

namespace frontend {

class SpriteImages {
public:
    virtual ~SpriteImages() = default;
    // 0 for none. Looked up every frame: must not allocate for names it has seen.
    virtual std::uintptr_t Find(const std::string& sprite) = 0;
};

}  // namespace frontend
