#include "engine/platform/sdl/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine::sdl {

namespace {
// libpng reports failures by jumping back to the setjmp: this function holds nothing a jump would leak or
// leave half-changed.
bool WriteImage(FILE* file, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels,
              std::string& error) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "no picture to write";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const size_t fromBottom = static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&pixels[fromBottom]));
    }
    if (!WriteImage(file.get(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                    rows.data()) ||
        std::fflush(file.get()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine::sdl
