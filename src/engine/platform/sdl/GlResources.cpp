/*
 * Keeps the OpenGL textures, frame buffers and shader programs that stand for engine textures
 * while frames are drawn. A camera pass with a target goes through GlTargetCache::Bind, is drawn,
 * and is then copied to the CPU by ReadBack, which notes the pixels version it left. When that
 * render texture is later drawn as an image, GlTextureCache::Bind asks DrawnColors for the frame
 * buffer's colour texture and falls back to uploading the CPU copy if it gets 0. Both caches key
 * their entries by raw address and hold the textures weakly, so a weak pointer tells a live
 * texture from a dead one whose address was reused.
 */
#include "engine/platform/sdl/GlResources.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine::sdl {

namespace {

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::MirrorOnce:
            return GL_MIRROR_CLAMP_TO_EDGE;
        case TextureWrapMode::Repeat:
            // Leaves the switch for the shared return, so a value outside the enum also repeats.
            break;
    }
    return GL_REPEAT;
}

// How the bound GL texture is filtered and wrapped: as the engine texture says.
void SetSampling(const Texture& texture) {
    // Neither choice uses mipmaps, because just level 0 is ever filled; GL's default minifying
    // filter expects the other levels and would leave the texture incomplete.
    const GLint filter = texture.GetFilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.WrapModeU()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.WrapModeV()));
}

}  // namespace

GlTextureCache::GlTextureCache(const GlTargetCache& targets) : targets_(targets) {
    // All four bytes are equal, so the machine's byte order does not matter.
    const uint32_t white = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

// Without pixels or a size it returns before touching the entry, so the next Bind tries again.
// Otherwise it respecifies the whole image under the same GL name, which lets the size change
// between uploads.
void GlTextureCache::Upload(Entry& entry, const Texture& texture) {
    const Color32* pixels = texture.ReadablePixels();
    if (!pixels || texture.Width() <= 0 || texture.Height() <= 0) return;
    if (entry.id == 0) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // Rows from the bottom, as GL counts them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    SetSampling(texture);
    entry.version = texture.PixelsVersion();
}

unsigned GlTextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture.get())) {
        if (const unsigned drawn = targets_.DrawnColors(*target)) {
            glBindTexture(GL_TEXTURE_2D, drawn);
            // GlTargetCache sets no filter or wrap mode when it makes the colour texture, so they
            // are applied here at each bind.
            SetSampling(*target);
            return drawn;
        }
    }
    Entry& entry = entries_[texture.get()];
    // A texture that died left its address to this one: start afresh.
    if (entry.id != 0 && entry.texture.lock() != texture) entry.version = -1;
    entry.texture = texture;
    if (entry.id == 0 || texture->PixelsVersion() != entry.version) Upload(entry, *texture);
    // The id is still 0 when Upload found nothing to show on a new entry.
    const unsigned id = entry.id != 0 ? entry.id : white_;
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

void GlTextureCache::EndFrame() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.texture.expired()) return false;
        // The entry does not free its GL texture when destroyed, so the name has to be deleted
        // before the erase.
        glDeleteTextures(1, &item.second.id);
        return true;
    });
}

GlTargetCache::~GlTargetCache() {
    for (auto& [key, target] : targets_)
        Free(target);
}

void GlTargetCache::Free(Target& target) {
    glDeleteFramebuffers(1, &target.frameBuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    // Zeroed names make the next Bind build new objects, and readVersion back at -1 keeps
    // DrawnColors from offering them before a ReadBack.
    target = {};
}

void GlTargetCache::Bind(const std::shared_ptr<RenderTexture>& texture) {
    // Kept for comparing addresses in DrawnColors and never dereferenced, so it holds no claim on
    // the texture's lifetime.
    bound_ = texture.get();
    if (!texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    Target& target = targets_[texture.get()];
    // Remade when the address now belongs to another texture or the size moved: a target built at
    // 256x256 whose texture is now 512x256 is freed here and built again below.
    if (target.frameBuffer != 0 && (target.texture.lock() != texture || target.width != texture->Width() ||
                                    target.height != texture->Height()))
        Free(target);
    // Set after Free, which clears the weak pointer along with the rest.
    target.texture = texture;
    if (target.frameBuffer == 0) {
        target.width = texture->Width();
        target.height = texture->Height();
        glGenFramebuffers(1, &target.frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
        glGenTextures(1, &target.color);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
        // An incomplete frame buffer is logged but kept and bound, so the message appears once per
        // build rather than at each Bind.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("GlRenderBackend: the frame buffer of '" + texture->name + "' is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
}

// Reads whichever frame buffer is bound, so it must follow Bind of this same texture and its
// drawing, before another Bind.
void GlTargetCache::ReadBack(RenderTexture& texture) {
    std::vector<Color32>& colors = texture.ColorBuffer();
    // glReadPixels writes width times height pixels without knowing the vector's length; a 64x32
    // texture needs exactly 2048 elements.
    if (colors.size() == static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height())) {
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
    }
    const auto found = targets_.find(&texture);
    // If version 7 is noted here and a later write moves the texture to 8, DrawnColors sees the
    // difference and returns 0, so the CPU copy is uploaded instead.
    if (found != targets_.end()) found->second.readVersion = texture.PixelsVersion();
}

unsigned GlTargetCache::DrawnColors(const RenderTexture& texture) const {
    if (&texture == bound_) return 0;
    const auto found = targets_.find(&texture);
    if (found == targets_.end()) return 0;
    const Target& target = found->second;
    if (target.frameBuffer == 0 || target.readVersion != texture.PixelsVersion() ||
        target.width != texture.Width() || target.height != texture.Height())
        return 0;
    // A texture that died may have left its address to this one.
    if (target.texture.lock().get() != &texture) return 0;
    return target.color;
}

void GlTargetCache::EndFrame() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.texture.expired()) {
            Free(it->second);
            // erase hands back the next iterator; advancing the erased one would be invalid.
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
// Returns 0 on failure, after logging up to 1023 characters of the driver's message.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string("GlRenderBackend: a shader does not compile: ") + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

// Both shaders are compiled before either result is checked, so one run logs the errors of both.
// Any failure leaves program_ at 0, which Valid reports.
GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[1024] = {};
            glGetProgramInfoLog(program_, sizeof text, nullptr, text);
            Log::Error(std::string("GlRenderBackend: the program does not link: ") + text);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A shader attached to a live program is just marked for deletion and goes with it; a 0 from a
    // failed compile is ignored.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform, including one the linker dropped as
    // unused; glUniform calls ignore that location.
    return glGetUniformLocation(program_, name);
}

}  // namespace engine::sdl
