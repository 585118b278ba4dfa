#include "engine/platform/sdl/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/TextSprites.h"

namespace engine::sdl {

GlText::GlText(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("GlRenderBackend: SDL_ttf does not start: ") + TTF_GetError());
        fontMissing_ = true;
    }
}

GlText::~GlText() {
    for (auto& [key, entry] : cache_)
        glDeleteTextures(1, &entry.rendered.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* GlText::Font(int pixelSize) {
    if (fontMissing_) return nullptr;
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        Log::Error("GlRenderBackend: cannot open the font " + fontPath_ + ": " + TTF_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

namespace {

// A wrapped text comes as wide as its wrapping width; its lines sit across that width as the label
// aligns its text, so that a centred label of several lines is centred line by line.
void AlignLines(TTF_Font* font, GlText::Lines lines) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    TTF_SetFontWrappedAlign(font, lines == GlText::Lines::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                  : lines == GlText::Lines::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
#else
    (void)font;
    (void)lines;
#endif
}

}  // namespace

GlText::Rendered GlText::Render(const std::string& text, int pixelSize, int wrapWidth, Lines lines,
                                const std::vector<float>& spriteAspects, const std::vector<Tint>& tints,
                                std::array<uint8_t, 4> base) {
    if (text.empty() || pixelSize <= 0) return {};
    // Untinted glyphs are white whatever the label's colour, so that labels of one text share a texture.
    if (tints.empty()) base = {255, 255, 255, 255};
    Key key{text, pixelSize, wrapWidth, lines, spriteAspects, tints, base};
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        found->second.lastUsed = frame_;
        return found->second.rendered;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    if (!tints.empty() || text.find(kSpriteMark) != std::string::npos) {
        Rendered rendered = RenderLaidOut(font, text, wrapWidth, lines, spriteAspects, tints, base);
        if (rendered.texture == 0) return {};
        cache_[std::move(key)] = {rendered, frame_};
        return rendered;
    }
    const SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) AlignLines(font, lines);
    SDL_Surface* glyphs = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                         static_cast<Uint32>(wrapWidth))
                                        : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!glyphs) return {};
    Rendered rendered = Upload(glyphs);
    SDL_FreeSurface(glyphs);
    if (rendered.texture == 0) return {};
    cache_[std::move(key)] = {rendered, frame_};
    return rendered;
}

GlText::Rendered GlText::Upload(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    Rendered rendered;
    rendered.width = rgba->w;
    rendered.height = rgba->h;
    glGenTextures(1, &rendered.texture);
    glBindTexture(GL_TEXTURE_2D, rendered.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return rendered;
}

namespace {

// A word with the spaces after it, or one sprite, and how wide it is drawn. A word that changes colour
// is cut where it does; its later pieces are glued to the one before, so no line breaks inside it.
struct Piece {
    std::string_view text;
    int sprite = -1;
    int width = 0;
    // Without its trailing spaces: what must fit before the line's end.
    int inkWidth = 0;
    // The tint it is drawn in; -1: the base colour.
    int tint = -1;
    bool glued = false;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    // Without the last word's trailing spaces: what alignment places.
    int InkWidth() const {
        return pieces.empty() ? 0 : width - (pieces.back().width - pieces.back().inkWidth);
    }
};

int TextWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int width = 0, height = 0;
    const std::string copy(text);
    TTF_SizeUTF8(font, copy.c_str(), &width, &height);
    return width;
}

// What the pieces of a text are cut by: where its sprites' room is left and where its colour changes.
struct Layout {
    TTF_Font* font = nullptr;
    std::string_view text;
    int spriteSide = 1;
    const std::vector<float>& aspects;
    const std::vector<GlText::Tint>& tints;

    size_t Offset(std::string_view part) const { return static_cast<size_t>(part.data() - text.data()); }
    // The tint at that byte of the text, and where the colour next changes after it.
    std::pair<int, size_t> TintAt(size_t at) const {
        size_t change = std::string_view::npos;
        for (size_t i = 0; i < tints.size(); ++i) {
            if (tints[i].begin <= at && at < tints[i].end) return {static_cast<int>(i), tints[i].end};
            if (tints[i].begin > at) change = std::min(change, tints[i].begin);
        }
        return {-1, change};
    }
};

// One paragraph's pieces: words split at spaces, marks and colour changes, each mark its own piece.
void AddPieces(const Layout& layout, std::string_view paragraph, int& nextSprite,
               std::vector<Piece>& pieces) {
    const std::string_view mark = kSpriteMark;
    bool glued = false;
    while (!paragraph.empty()) {
        const auto [tint, change] = layout.TintAt(layout.Offset(paragraph));
        if (paragraph.starts_with(mark)) {
            const float aspect = static_cast<size_t>(nextSprite) < layout.aspects.size()
                                     ? layout.aspects[static_cast<size_t>(nextSprite)]
                                     : 1.0f;
            const int width =
                std::max(1, static_cast<int>(std::lround(aspect * static_cast<float>(layout.spriteSide))));
            pieces.push_back({{}, nextSprite++, width, width, tint, false});
            paragraph.remove_prefix(mark.size());
            glued = false;
            continue;
        }
        const size_t changeHere =
            change == std::string_view::npos ? change : change - layout.Offset(paragraph);
        size_t end = std::min({paragraph.find(' '), paragraph.find(mark), changeHere});
        if (end == std::string_view::npos) end = paragraph.size();
        size_t spaces = end;
        while (spaces < paragraph.size() && spaces < changeHere && paragraph[spaces] == ' ')
            ++spaces;
        const std::string_view word = paragraph.substr(0, spaces);
        pieces.push_back({word, -1, TextWidth(layout.font, word), TextWidth(layout.font, word.substr(0, end)),
                          tint, glued});
        paragraph.remove_prefix(spaces);
        // Cut by a colour change rather than a space: the next piece goes on with the same word.
        glued = spaces == changeHere && spaces == end;
    }
}

// How wide the word that starts at pieces[first] is drawn without its trailing spaces, with the pieces
// glued to it.
int ChainInkWidth(const std::vector<Piece>& pieces, size_t first) {
    int width = pieces[first].inkWidth;
    for (size_t next = first + 1; next < pieces.size() && pieces[next].glued; ++next)
        width += pieces[next - 1].width - pieces[next - 1].inkWidth + pieces[next].inkWidth;
    return width;
}

// The pieces broken into lines no wider than the wrapping width (a piece wider than it gets its own line).
std::vector<Line> BreakLines(const Layout& layout, int wrapWidth) {
    std::vector<Line> lines;
    int nextSprite = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = layout.text.find('\n', start);
        std::vector<Piece> pieces;
        AddPieces(layout, layout.text.substr(start, end == std::string_view::npos ? end : end - start),
                  nextSprite, pieces);
        Line line;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (wrapWidth > 0 && !piece.glued && !line.pieces.empty() &&
                line.width + ChainInkWidth(pieces, i) > wrapWidth) {
                lines.push_back(std::move(line));
                line = {};
            }
            line.pieces.push_back(piece);
            line.width += piece.width;
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Words of one colour between two sprites drawn as one run, so that their letters keep the font's spacing.
void DrawRun(TTF_Font* font, const std::string& run, std::array<uint8_t, 4> rgba, SDL_Surface* target, int x,
             int y) {
    if (run.empty()) return;
    const SDL_Color color{rgba[0], rgba[1], rgba[2], rgba[3]};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.c_str(), color);
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
}

}  // namespace

GlText::Rendered GlText::RenderLaidOut(TTF_Font* font, const std::string& text, int wrapWidth, Lines lines,
                                       const std::vector<float>& spriteAspects,
                                       const std::vector<Tint>& tints, std::array<uint8_t, 4> base) {
    // A sprite stands as high as the font's capitals and digits, on the baseline's band of the line.
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    const int ascent = TTF_FontAscent(font);
    const int spriteSide = std::max(1, static_cast<int>(std::lround(ascent * 0.9f)));
    const Layout layout{font, text, spriteSide, spriteAspects, tints};
    const std::vector<Line> broken = BreakLines(layout, wrapWidth);
    int widest = 1;
    for (const Line& line : broken)
        widest = std::max(widest, line.InkWidth());
    const int width = std::max(widest, wrapWidth);
    const int height = lineSkip * static_cast<int>(broken.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return {};
    // Clear in the base colour: filtering at the glyphs' edges then draws no dark fringe.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, base[0], base[1], base[2], 0));
    const auto colourOf = [&](int tint) { return tint < 0 ? base : tints[static_cast<size_t>(tint)].rgba; };
    std::vector<SpriteBox> boxes(spriteAspects.size());
    int top = 0;
    for (const Line& line : broken) {
        int x = lines == Lines::Centre  ? (width - line.InkWidth()) / 2
                : lines == Lines::Right ? width - line.InkWidth()
                                        : 0;
        std::string run;
        int runX = x, runTint = -1;
        for (const Piece& piece : line.pieces) {
            if (piece.sprite < 0 && (run.empty() || piece.tint == runTint)) {
                if (run.empty()) runX = x, runTint = piece.tint;
                run += piece.text;
            } else {
                DrawRun(font, run, colourOf(runTint), surface, runX, top);
                run.clear();
                if (piece.sprite < 0) {
                    run = piece.text;
                    runX = x;
                    runTint = piece.tint;
                } else if (static_cast<size_t>(piece.sprite) < boxes.size()) {
                    boxes[static_cast<size_t>(piece.sprite)] = {x, top + ascent - spriteSide * 9 / 10,
                                                                piece.width, spriteSide};
                }
            }
            x += piece.width;
        }
        DrawRun(font, run, colourOf(runTint), surface, runX, top);
        top += lineSkip;
    }
    Rendered rendered = Upload(surface);
    SDL_FreeSurface(surface);
    rendered.sprites = std::move(boxes);
    return rendered;
}

void GlText::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& item) {
        if (frame_ - item.second.lastUsed <= kFramesKept) return false;
        glDeleteTextures(1, &item.second.rendered.texture);
        return true;
    });
}

}  // namespace engine::sdl
