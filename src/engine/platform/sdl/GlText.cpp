#include "engine/platform/sdl/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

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

GlText::Rendered GlText::Render(const std::string& text, int pixelSize, int wrapWidth, Lines lines) {
    if (text.empty() || pixelSize <= 0) return {};
    Key key{text, pixelSize, wrapWidth, lines};
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        found->second.lastUsed = frame_;
        return found->second.rendered;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    const SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) AlignLines(font, lines);
    SDL_Surface* glyphs = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                         static_cast<Uint32>(wrapWidth))
                                        : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!glyphs) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyphs);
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
    cache_[std::move(key)] = {rendered, frame_};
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
