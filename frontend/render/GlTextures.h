#pragma once
// The textures of materials and UI sprites, made on first use: the built-in patterns by name,
// else content/textures/<name>.png (materials) or content/sprites/<name>.png (sprites). A name
// with no pattern and no file is said once in the log and drawn untextured.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/core/InstanceBatches.h"
#include "frontend/core/SpriteImages.h"
#include "frontend/gl/GlApi.h"

namespace frontend {

class GlTextures final : public TextureIds, public SpriteImages {
public:
    explicit GlTextures(std::filesystem::path contentDir);
    ~GlTextures() override;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    int IdOf(const std::string& name) override;
    std::uintptr_t Find(const std::string& sprite) override;
    // The GL texture of an id from IdOf; 0 for none.
    GLuint Texture(int id) const;

private:
    GLuint Load(const std::string& name, const std::filesystem::path& folder);

    std::filesystem::path _contentDir;
    std::unordered_map<std::string, int> _materialIds;
    std::unordered_map<std::string, GLuint> _sprites;
    std::vector<GLuint> _textures{0};  // by id; id 0 is none
};

}  // namespace frontend
