#include "frontend/sdl/Screenshot.h"

#include <stb_image_write.h>

namespace frontend {

bool SaveScreenshot(Backend& backend, const std::filesystem::path& file, std::string& error) {
    RgbaImage image;
    std::string why;
    if (!backend.ReadFrame(image, why)) {
        error = "cannot write the screenshot " + file.generic_string() + ": " + why;
        return false;
    }
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        error =
            "cannot write the screenshot " + file.generic_string() + " (is its folder there and writable?)";
        return false;
    }
    return true;
}

}  // namespace frontend
