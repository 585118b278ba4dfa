#pragma once

// OpenGL objects behind the engine's textures and render textures. Internal to the SDL platform; needs a
// current OpenGL 3.3 context.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class RenderTexture;
class Texture;

namespace sdl {

class GlTargetCache;

// The GL texture of each engine texture, uploaded when first drawn and again when its pixels changed (its
// pixels version moved: a 2D texture's Apply, a write to a render texture's CPU copy). A render texture that
// a camera drew into, unchanged since, is bound as its frame buffer's own colours: what the camera drew, with
// no upload. Entries of textures that are gone are dropped at the end of each frame.
class GlTextureCache {
public:
    explicit GlTextureCache(const GlTargetCache& targets);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture to bind; plain white without one, or when it has no pixels to show.
    unsigned Bind(const std::shared_ptr<const Texture>& texture);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        unsigned id = 0;
        int version = -1;
    };
    void Upload(Entry& entry, const Texture& texture);

    const GlTargetCache& targets_;
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
};

// The frame buffers cameras with a target texture draw into.
class GlTargetCache {
public:
    GlTargetCache() = default;
    ~GlTargetCache();
    GlTargetCache(const GlTargetCache&) = delete;
    GlTargetCache& operator=(const GlTargetCache&) = delete;

    // Binds the render texture's frame buffer (made or remade to its size); 0 binds the screen.
    void Bind(const std::shared_ptr<RenderTexture>& target);
    // Copies the bound frame buffer's colours into the render texture's CPU copy, which then holds what the
    // frame buffer holds.
    void ReadBack(RenderTexture& target);
    // The GL texture of the frame buffer's colours while they are the render texture's pixels (drawn and
    // read back, nothing written to the CPU copy since); 0 otherwise, and for the frame buffer bound now,
    // which cannot be sampled while it is drawn into.
    unsigned DrawnColors(const RenderTexture& texture) const;
    void EndFrame();

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        unsigned frameBuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        // The texture's pixels version when the frame buffer was last read back; none before.
        int readVersion = -1;
    };
    static void Free(Target& target);

    std::unordered_map<const RenderTexture*, Target> targets_;
    const RenderTexture* bound_ = nullptr;
};

// A compiled and linked program, and its uniforms by name.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace sdl
}  // namespace engine
