#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int depthBufferBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    int msaaSamples = 1;
    bool useMipMap = false;

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// A texture cameras draw into. Its size and format are fixed while it is created. Headless, its colour
// buffer is a CPU copy made on first use while created, so that blits, clears, texture draws and read-backs
// work; a drawing backend keeps the real one.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    RenderTextureDescriptor Descriptor() const;
    // The size, depth, format, anti-aliasing and mip setting change only while the texture is not created.
    void SetWidth(int width);
    void SetHeight(int height);
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    RenderTextureFormat Format() const { return format_; }
    void SetFormat(RenderTextureFormat format);
    int AntiAliasing() const { return antiAliasing_; }
    // 1, 2, 4 or 8 samples; other counts take the next lower one.
    void SetAntiAliasing(int samples);
    bool UseMipMap() const { return useMipMap_; }
    void SetUseMipMap(bool useMipMap);

    // Makes the texture's buffers; true when it exists afterwards. Drawing into a texture creates it.
    bool Create();
    // Frees the buffers; the texture can be created again.
    void Release();
    bool IsCreated() const { return created_; }
    void DiscardContents();
    // How many times this texture was created.
    int CreateCount() const { return createCount_; }

    // The CPU copy of the colour buffer (created on first use); empty while not created. Asking for it counts
    // as a change of the pixels, as does creating, releasing, discarding or clearing the texture.
    std::vector<Color32>& ColorBuffer();
    int PixelsVersion() const override { return pixelsVersion_; }
    Color32 GetPixel32(int x, int y) const;
    void Clear(Color color);

    // The render target that texture draws, clears and read-backs use; nothing means the screen.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // A texture from the run's pool: a released temporary with the same description is handed out again;
    // one that stays unused for a while is freed.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBuffer = 0, RenderTextureFormat format = RenderTextureFormat::Default,
        int antiAliasing = 1);
    static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

protected:
    const Color32* CpuPixels() const override;

private:
    bool CheckChangeable();
    void EnsureColorBuffer() const;

    int depth_;
    RenderTextureFormat format_;
    int antiAliasing_ = 1;
    bool useMipMap_ = false;
    bool created_ = false;
    int createCount_ = 0;
    int pixelsVersion_ = 0;
    mutable std::vector<Color32> colors_;
};

}  // namespace engine
