#pragma once

// Text labels turned into textures with SDL2_ttf. Internal to the SDL platform; needs a current OpenGL
// context.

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

    // Nothing (texture 0) when the font cannot be opened or the text is empty. The texture's rows run from
    // the top. Each engine::kSpriteMark of the text leaves room for a sprite as high as the font's glyphs and
    // as wide as its aspect (one per mark, in order) makes it; the sprites themselves are the caller's to
    // draw.
    Rendered Render(const std::string& text, int pixelSize, int wrapWidth, Lines lines = Lines::Left,
                    const std::vector<float>& spriteAspects = {});
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int, Lines, std::vector<float>>;
    struct Entry {
        Rendered rendered;
        int lastUsed = 0;
    };
    static constexpr int kFramesKept = 120;

    TTF_Font* Font(int pixelSize);
    // Draws a text with sprite marks: laid out here, word by word, as SDL_ttf cannot leave room in a line.
    Rendered RenderWithSprites(TTF_Font* font, const std::string& text, int wrapWidth, Lines lines,
                               const std::vector<float>& spriteAspects);
    static Rendered Upload(SDL_Surface* surface);

    std::string fontPath_;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    int frame_ = 0;
};

}  // namespace engine::sdl
