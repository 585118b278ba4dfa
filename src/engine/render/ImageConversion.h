#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// Pictures in PNG and JPEG files to and from textures. Data from outside is bounded before anything is
// allocated for it: at most kMaxEncodedBytes of file data and kMaxDimension pixels a side.
class ImageConversion {
public:
    static constexpr size_t kMaxEncodedBytes = size_t{16} * 1024 * 1024;
    static constexpr int kMaxDimension = 4096;

    // Decodes PNG or JPEG data (told apart by their signatures) into the texture, which takes the picture's
    // size as an RGBA32 texture (keeping its mip chain setting) with the picture's top row at the top. False,
    // with the texture unchanged and the reason in `error`, for data over the size limit, a picture over the
    // side limit, or data that neither format reads completely.
    static bool LoadImage(Texture2D& texture, std::string_view data, std::string* error = nullptr);

    // The texture's pixels as a PNG file (8-bit RGBA) or a JPEG file (8-bit RGB, quality 1 to 100); nothing
    // for a texture whose pixels are not on the CPU.
    static std::optional<std::string> EncodeToPNG(const Texture2D& texture);
    static std::optional<std::string> EncodeToJPG(const Texture2D& texture, int quality = 75);
};

}  // namespace engine
