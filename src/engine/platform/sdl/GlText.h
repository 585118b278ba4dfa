#pragma once

// Text labels turned into textures with SDL2_ttf. Internal to the SDL platform; needs a current OpenGL
// context.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine::sdl {

// White glyphs on a clear texture, one per label text, size and wrapping width; the label's colour tints
// them when drawn. Textures unused for a few seconds of frames are freed.
class GlText {
public:
    // Where an inline sprite goes on the texture, in its pixels from the top left.
    struct SpriteBox {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Rendered {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        // One per sprite mark of the text, in order.
        std::vector<SpriteBox> sprites;
    };

    explicit GlText(std::string fontPath);
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    // Where the lines of a wrapped text sit across its width.
    enum class Lines { Left, Centre, Right };

    // A stretch of the text (bytes from `begin` to `end`) drawn in a colour of its own.
    struct Tint {
        size_t begin = 0;
        size_t end = 0;
        std::array<uint8_t, 4> rgba{255, 255, 255, 255};
        auto operator<=>(const Tint&) const = default;
    };

    // Nothing (texture 0) when the font cannot be opened or the text is empty. The texture's rows run from
    // the top. Each engine::kSpriteMark of the text leaves room for a sprite as high as the font's glyphs and
    // as wide as its aspect (one per mark, in order) makes it; the sprites themselves are the caller's to
    // draw. Without tints the glyphs are white for the caller to tint; with tints each stretch is drawn in
    // its colour and the rest in the base colour, so the caller draws the texture untinted.
    Rendered Render(const std::string& text, int pixelSize, int wrapWidth, Lines lines = Lines::Left,
                    const std::vector<float>& spriteAspects = {}, const std::vector<Tint>& tints = {},
                    std::array<uint8_t, 4> base = {255, 255, 255, 255});
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int, Lines, std::vector<float>, std::vector<Tint>,
                           std::array<uint8_t, 4>>;
    struct Entry {
        Rendered rendered;
        int lastUsed = 0;
    };
    static constexpr int kFramesKept = 120;

    TTF_Font* Font(int pixelSize);
    // Draws a text with sprite marks or colours: laid out here, word by word, as SDL_ttf can neither leave
    // room in a line nor change colour within one.
    Rendered RenderLaidOut(TTF_Font* font, const std::string& text, int wrapWidth, Lines lines,
                           const std::vector<float>& spriteAspects, const std::vector<Tint>& tints,
                           std::array<uint8_t, 4> base);
    static Rendered Upload(SDL_Surface* surface);

    std::string fontPath_;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    int frame_ = 0;
};

}  // namespace engine::sdl
