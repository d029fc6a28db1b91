/*
 * Turns the backend's current frame into a PNG on disk: the pixels are read back, encoded into a
 * string, and handed to AtomicFile. The first step that fails ends the run with false and a
 * message naming the file.
 */
#include "frontend/sdl/Screenshot.h"

#include <stb_image_write.h>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace frontend {
namespace {
// The encoder may deliver the PNG in several pieces, so each is added to the end of the string
// behind `context`.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
}  // namespace

bool SaveScreenshot(Backend& backend, const std::filesystem::path& file, std::string& error) {
    RgbaImage image;
    std::string why;
    if (!backend.ReadFrame(image, why)) {
        error = "cannot write the screenshot " + file.generic_string() + ": " + why;
        return false;
    }
    // Encoded in memory and written whole, so a run killed while writing leaves the
    // screenshot that was there, never a cut one.
    std::string png;
    // Four bytes a pixel and no padding between rows: 540 pixels make a stride of 2160 bytes.
    if (!stbi_write_png_to_func(Append, &png, image.width, image.height, 4, image.pixels.data(),
                                image.width * 4)) {
        error = "cannot write the screenshot " + file.generic_string() + ": the PNG encoder failed";
        return false;
    }
    // A bare name such as "shot.png" has no parent path and goes to the current directory.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    engine::AtomicFile out(engine::DataFolder(folder), file.filename().string(), true);
    if (!out.Write(png, why)) {
        error = "cannot write the screenshot " + file.generic_string() + ": " + why;
        return false;
    }
    return true;
}

}  // namespace frontend
