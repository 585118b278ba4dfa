/*
 * Turns PNG and JPEG bytes into a texture's pixels and back, through libpng's simplified API and
 * libjpeg. Loading picks a decoder by the leading bytes, refuses bad dimensions before sizing the
 * pixel buffer, and changes the texture only after the whole picture has decoded. Both formats
 * store the top row first while textures keep the bottom row first, so each path flips the rows.
 * Fatal libjpeg errors leave by longjmp, which is why its calls sit in separate row functions
 * whose error state the caller owns.
 */
#include "engine/render/ImageConversion.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4, "the codecs read and write Color32 rows as RGBA bytes");

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::string_view data, const unsigned char (&signature)[N]) {
    // The length is tested first, so memcmp does not read past short or empty data.
    return data.size() >= N && std::memcmp(data.data(), signature, N) == 0;
}

// Returns false so a caller can report and leave in one statement; a null error drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

bool SizeAllowed(uint64_t width, uint64_t height, std::string* error) {
    if (width == 0 || height == 0) return Fail(error, "the picture has no pixels");
    // Limits each side, not the area; a side of exactly kMaxDimension passes.
    if (width > ImageConversion::kMaxDimension || height > ImageConversion::kMaxDimension) {
        return Fail(error, "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels, more than " + std::to_string(ImageConversion::kMaxDimension) +
                               " a side");
    }
    return true;
}

// Rows from the bottom, as textures keep them.
bool DecodePng(std::string_view data, std::vector<Color32>& pixels, int& width, int& height,
               std::string* error) {
    png_image image;
    // libpng needs the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        const std::string reason = image.message;
        png_image_free(&image);
        return Fail(error, "PNG: " + reason);
    }
    // Only the header has been read here, so a huge claimed size is refused before memory is
    // allocated for it. The read state is then freed by hand, because png_image_finish_read is not
    // reached.
    if (!SizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert whatever the file holds, such as palette or grey, to four bytes a
    // pixel.
    image.format = PNG_FORMAT_RGBA;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
    // A negative stride lays the rows out bottom-up.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // The buffer pointer stays at the lowest address even with a negative stride: at width 4 the
    // stride is -16, and the picture's top row lands in the last row of pixels. A successful
    // finish frees the read state itself.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        return Fail(error, "PNG: " + reason);
    }
    return true;
}

struct JpegErrors {
    // Must stay the first member: libjpeg hands the callbacks a pointer to it, which they cast
    // back to the whole JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    // A file that ends early is only a warning to the library, which fills the rest with grey.
    bool truncated = false;
    // Also set for a zero side; SizeAllowed then words the actual reason.
    bool tooLarge = false;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error_exit does not return. The message is formatted first, while the
// codec still exists, since the code jumped to destroys it.
[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

void JpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // Negative levels are warnings, the rest trace output. Warnings other than an early end are
    // ignored, so such a picture can still load.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->truncated = true;
}

// Nothing with a destructor lives in the frames a longjmp leaves: the decoder's state is plain C, and the
// pixel buffer belongs to the caller.
bool DecodeJpegRows(std::string_view data, std::vector<Color32>& pixels, int& width, int& height,
                    JpegErrors& errors) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegErrorExit;
    errors.manager.emit_message = JpegMessage;
    // Set before the first codec call that can fail, since JpegErrorExit jumps here. setjmp
    // returns 0 at first and 1 after a jump.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    // TRUE makes a stream that holds only tables, without a picture, a fatal error.
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(ImageConversion::kMaxDimension) ||
        info.image_height > static_cast<JDIMENSION>(ImageConversion::kMaxDimension)) {
        // The refused size is handed back so that DecodeJpeg can name it in the error.
        width = static_cast<int>(info.image_width);
        height = static_cast<int>(info.image_height);
        errors.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to come after jpeg_read_header, which sets a default, and before jpeg_start_decompress,
    // which acts on it. JPEG has no alpha, so this format fills it with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    while (info.output_scanline < info.output_height) {
        // With a height of 3, scanline 0 goes to row 2 and scanline 2 to row 0.
        // jpeg_read_scanlines advances output_scanline, which ends the loop.
        const auto row = static_cast<size_t>(height - 1) - info.output_scanline;
        JSAMPROW target = reinterpret_cast<JSAMPROW>(&pixels[row * static_cast<size_t>(width)]);
        jpeg_read_scanlines(&info, &target, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // A truncated file still runs through the loop with filler rows, so it is turned into a
    // failure only here.
    return !errors.truncated;
}

bool DecodeJpeg(std::string_view data, std::vector<Color32>& pixels, int& width, int& height,
                std::string* error) {
    JpegErrors errors{};
    width = height = 0;
    if (DecodeJpegRows(data, pixels, width, height, errors)) return true;
    // An early end is reported even if a fatal error followed it. The message comes last because
    // only JpegErrorExit fills it.
    if (errors.truncated) return Fail(error, "JPEG: the file ends before the picture does");
    if (errors.tooLarge) return SizeAllowed(width, height, error);
    return Fail(error, std::string("JPEG: ") + errors.message);
}

// Shared gate of both encoders: an unreadable or empty texture gives false and leaves pixels
// untouched.
bool CpuRows(const Texture2D& texture, std::vector<Color32>& pixels) {
    if (!texture.IsReadable() || texture.Width() < 1 || texture.Height() < 1) return false;
    pixels = texture.GetPixels32();
    return true;
}

bool EncodeJpegRows(const std::vector<Color32>& pixels, int width, int height, int quality,
                    unsigned char*& output, unsigned long& size, JpegErrors& errors) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegErrorExit;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With output null, libjpeg allocates the buffer and the caller must free it. Pointer and size
    // are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Reads in_color_space, so that is set first; it also resets the quality, so jpeg_set_quality
    // has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const auto row = static_cast<size_t>(height - 1) - info.next_scanline;
        // The cast is needed because libjpeg's row type is not const; compressing only reads the
        // row.
        auto* source =
            reinterpret_cast<JSAMPROW>(const_cast<Color32*>(&pixels[row * static_cast<size_t>(width)]));
        jpeg_write_scanlines(&info, &source, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool ImageConversion::LoadImage(Texture2D& texture, std::string_view data, std::string* error) {
    if (data.size() > kMaxEncodedBytes)
        return Fail(error, "the file has " + std::to_string(data.size()) + " bytes, more than 16 MB");
    std::vector<Color32> pixels;
    int width = 0;
    int height = 0;
    bool decoded = false;
    if (StartsWith(data, kPngSignature)) {
        decoded = DecodePng(data, pixels, width, height, error);
    } else if (StartsWith(data, kJpegSignature)) {
        decoded = DecodeJpeg(data, pixels, width, height, error);
    } else {
        return Fail(error, "the data is neither PNG nor JPEG");
    }
    if (!decoded) return false;
    // A failed decode has returned by now with the texture unchanged. Resizing comes before
    // SetPixels32 so the pixel count matches, and mipmaps are kept only if the texture had more
    // than one level.
    if (!texture.Reinitialize(width, height, TextureFormat::RGBA32, texture.MipmapCount() > 1))
        return Fail(error, "the texture cannot take the picture's size");
    texture.SetPixels32(pixels);
    return true;
}

std::optional<std::string> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    std::vector<Color32> pixels;
    if (!CpuRows(texture, pixels)) return std::nullopt;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the size needed; the second writes into a
    // string of that size and sets size to the bytes used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    std::string encoded(size, '\0');
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    encoded.resize(size);
    return encoded;
}

std::optional<std::string> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    std::vector<Color32> pixels;
    if (!CpuRows(texture, pixels)) return std::nullopt;
    // Clamped to 1..100: 0 becomes 1 and 150 becomes 100.
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    JpegErrors errors{};
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const bool encoded =
        EncodeJpegRows(pixels, texture.Width(), texture.Height(), quality, output, size, errors);
    std::string result;
    if (encoded && output) result.assign(reinterpret_cast<const char*>(output), static_cast<size_t>(size));
    // The buffer comes from libjpeg's malloc, so it is released with free, after the copy above;
    // free accepts null.
    std::free(output);
    if (result.empty()) return std::nullopt;
    return result;
}

}  // namespace engine
