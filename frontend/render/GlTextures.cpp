/*
 * Makes GL textures by name on first request and keeps them until destruction. Materials and
 * sprites have separate caches: IdOf hands out small ids that Texture turns back into GL names,
 * while Find returns the GL name itself. Both go through Load, and both remember failures, so a
 * missing image is neither looked for nor logged again by the same cache.
 */
#include "frontend/render/GlTextures.h"

#include <stb_image.h>

#include <memory>

#include "frontend/core/BuiltinTextures.h"
#include "platform/Log.h"

namespace frontend {
namespace {

GLuint Upload(const RgbaImage& image, bool repeat) {
    GLuint id = 0;
    gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixels.data());
    // The minifying filter below reads mipmaps; without the full chain the texture would be
    // incomplete.
    gl::GenerateMipmap(GL_TEXTURE_2D);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return RGBA whatever the file holds, hence the four bytes per
    // pixel below.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                   stbi_image_free);
    if (!data) return std::nullopt;
    RgbaImage image{w, h, {}};
    image.pixels.assign(data.get(),
                        data.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    return image;
}

}  // namespace

GlTextures::GlTextures(std::filesystem::path contentDir) : _contentDir(std::move(contentDir)) {}

GlTextures::~GlTextures() {
    for (GLuint t : _textures)
        if (t) gl::DeleteTextures(1, &t);
    for (auto& [name, t] : _sprites)
        if (t) gl::DeleteTextures(1, &t);
}

GLuint GlTextures::Load(const std::string& name, const std::filesystem::path& folder) {
    // A built-in pattern wins over a file of the same name and tiles even when used as a sprite.
    if (std::optional<RgbaImage> builtin = BuiltinTexture(name)) return Upload(*builtin, true);
    const std::filesystem::path file = _contentDir / folder / (name + ".png");
    // Material images tile; sprites clamp, so filtering at an edge does not pick up the opposite
    // side.
    if (std::optional<RgbaImage> image = ReadPng(file)) return Upload(*image, folder == "textures");
    Log::Error("no image for \"" + name + "\": " + file.generic_string() + " " +
               (std::filesystem::exists(file) ? "is not a readable PNG" : "does not exist") +
               "; drawn without it");
    return 0;
}

int GlTextures::IdOf(const std::string& name) {
    if (auto it = _materialIds.find(name); it != _materialIds.end()) return it->second;
    const GLuint texture = Load(name, "textures");
    // Taken before the push: _textures starts with its 0 entry, so the first texture gets id 1.
    // Failures share id 0.
    const int id = texture ? static_cast<int>(_textures.size()) : 0;
    if (texture) _textures.push_back(texture);
    _materialIds.emplace(name, id);
    return id;
}

std::uintptr_t GlTextures::Find(const std::string& sprite) {
    auto it = _sprites.find(sprite);
    if (it == _sprites.end()) it = _sprites.emplace(sprite, Load(sprite, "sprites")).first;
    return it->second;
}

GLuint GlTextures::Texture(int id) const {
    // Id 0, negative ids and ids past the end all give 0, the untextured case.
    return id > 0 && static_cast<std::size_t>(id) < _textures.size() ? _textures[static_cast<std::size_t>(id)]
                                                                     : 0;
}

}  // namespace frontend
