#pragma once

// Text labels turned into textures with SDL2_ttf. Internal to the SDL platform; needs a current OpenGL
// context.

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// White glyphs on a clear texture, one per label text, size and wrapping width; the label's colour tints
// them when drawn. Textures unused for a few seconds of frames are freed.
class GlText {
public:
    struct Rendered {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlText(std::string fontPath);
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    // Where the lines of a wrapped text sit across its width.
    enum class Lines { Left, Centre, Right };

    // Nothing (texture 0) when the font cannot be opened or the text is empty. The texture's rows run from
    // the top.
    Rendered Render(const std::string& text, int pixelSize, int wrapWidth, Lines lines = Lines::Left);
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int, Lines>;
    struct Entry {
        Rendered rendered;
        int lastUsed = 0;
    };
    static constexpr int kFramesKept = 120;

    TTF_Font* Font(int pixelSize);

    std::string fontPath_;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    int frame_ = 0;
};

}  // namespace engine::sdl
