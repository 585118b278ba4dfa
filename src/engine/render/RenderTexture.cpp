/*
 * Tracks whether a render texture is created and keeps a CPU pixel buffer that is allocated only
 * on first use. The setters take effect only while it is not created, so the buffer's length keeps
 * matching width times height. Create, Release, DiscardContents and ColorBuffer raise
 * pixelsVersion_ to mark the pixels as changed. The active target and the pool of temporaries live
 * in the current RenderSystem, to which the static methods forward.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {
    SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : RenderTexture(descriptor.width, descriptor.height, descriptor.depthBufferBits, descriptor.colorFormat) {
    // The setter rounds the count, so Descriptor() can differ from the argument: 3 samples come
    // back as 2.
    SetAntiAliasing(descriptor.msaaSamples);
    useMipMap_ = descriptor.useMipMap;
}

RenderTextureDescriptor RenderTexture::Descriptor() const {
    return {width_, height_, depth_, format_, antiAliasing_, useMipMap_};
}

bool RenderTexture::CheckChangeable() {
    if (!created_) return true;
    Log::Error("RenderTexture: Setting a property of the already created render texture '" + name +
               "' is not supported; release it first");
    return false;
}

void RenderTexture::SetWidth(int width) {
    // A negative width becomes 0, which Create refuses.
    if (CheckChangeable()) width_ = std::max(0, width);
}
void RenderTexture::SetHeight(int height) {
    if (CheckChangeable()) height_ = std::max(0, height);
}
void RenderTexture::SetDepth(int depth) {
    if (CheckChangeable()) depth_ = depth;
}
void RenderTexture::SetFormat(RenderTextureFormat format) {
    if (CheckChangeable()) format_ = format;
}
void RenderTexture::SetAntiAliasing(int samples) {
    if (!CheckChangeable()) return;
    // Rounds down to a step: 6 gives 4, while 0 or a negative count gives 1.
    antiAliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
}
void RenderTexture::SetUseMipMap(bool useMipMap) {
    if (CheckChangeable()) useMipMap_ = useMipMap;
}

bool RenderTexture::Create() {
    if (created_) return true;
    if (width_ < 1 || height_ < 1) {
        Log::Error("RenderTexture: Cannot create render texture '" + name + "' of size 0");
        return false;
    }
    created_ = true;
    ++createCount_;
    ++pixelsVersion_;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    ++pixelsVersion_;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<Color32>().swap(colors_);
}

void RenderTexture::DiscardContents() {
    ++pixelsVersion_;
    // created_ stays true, so the next use of the pixels allocates a fresh transparent black
    // buffer.
    std::vector<Color32>().swap(colors_);
}

void RenderTexture::EnsureColorBuffer() const {
    // Most render textures are only ever drawn by the backend: the CPU copy waits until someone uses it.
    if (created_ && colors_.empty()) {
        // Create has checked that both sides are at least 1, so the buffer is not empty afterwards
        // and later calls keep its contents. Widening before multiplying avoids int overflow.
        colors_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
    }
}

std::vector<Color32>& RenderTexture::ColorBuffer() {
    ++pixelsVersion_;
    EnsureColorBuffer();
    return colors_;
}

const Color32* RenderTexture::CpuPixels() const {
    if (!created_) return nullptr;
    EnsureColorBuffer();
    // The pointer holds only until Release or DiscardContents frees the buffer.
    return colors_.data();
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    const Color32* pixels = CpuPixels();
    if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Rows lie one after another: at width 4, pixel (1, 2) is element 9.
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void RenderTexture::Clear(Color color) {
    // Succeeds at once if already created; a texture of size 0 logs an error and stays untouched.
    if (!Create()) return;
    std::vector<Color32>& pixels = ColorBuffer();
    std::fill(pixels.begin(), pixels.end(), ToColor32(color));
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
    return RenderSystem::Current().ActiveRenderTexture();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    RenderSystem::Current().SetActiveRenderTexture(std::move(texture));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format, int antiAliasing) {
    return GetTemporary(RenderTextureDescriptor{width, height, depthBuffer, format, antiAliasing, false});
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    return RenderSystem::Current().GetTemporary(descriptor);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    RenderSystem::Current().ReleaseTemporary(texture);
}

}  // namespace engine
