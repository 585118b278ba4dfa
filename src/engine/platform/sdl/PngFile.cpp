/*
 * Checks that the pixel count fits the size, encodes the picture to PNG in memory through a
 * Texture2D and opens the path only after that, so pixels that cannot be encoded leave an existing
 * file untouched.
 */
#include "engine/platform/sdl/PngFile.h"

#include <fstream>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace engine::sdl {

bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels,
              std::string& error) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "no picture to write";
        return false;
    }
    // A texture's rows run from the bottom, as a frame buffer's read-back does.
    Texture2D picture(width, height, TextureFormat::RGBA32, false);
    picture.SetPixels32(pixels);
    const std::optional<std::string> encoded = ImageConversion::EncodeToPNG(picture);
    if (!encoded) {
        error = "cannot encode the picture";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    file.write(encoded->data(), static_cast<std::streamsize>(encoded->size()));
    // The stream buffers what it is given, so a full disk may show only at the flush, which the
    // check below then sees.
    file.flush();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine::sdl
