/*
 * Draws a frame description with OpenGL. Submit uploads the frame's vertices and indices into one
 * shared pair of buffers, runs each pass against its target and, when the frame is to be
 * presented, draws the overlay over the screen and swaps the window. One shader program serves
 * scene items, labels and sprites, so the uniforms set for one draw stay in force until the next
 * draw replaces them. Labels have a vertex array of their own, and the shared one is bound again
 * after each label drawn. The calls need the GL context to be current.
 */
#include "engine/platform/sdl/GlRenderBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/platform/sdl/GlResources.h"
#include "engine/platform/sdl/GlText.h"
#include "engine/render/RenderTexture.h"

namespace engine::sdl {

namespace {

// uTextureTransform holds the scale in xy and the offset in zw: with scale 0.5 and offset 0.25, a
// coordinate of 1 becomes 0.75. The attribute locations must agree with DescribeVertices.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
}
)";

// uLightDirection is the way the light travels, hence the minus sign. A surface turned away from
// it gets the ambient colour alone; with ambient 0.2, light 1 and facing 0.5 the colour is scaled
// by 0.7. Lighting leaves alpha as it is.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor * uColor;
    if (uLit != 0) {
        float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * facing;
    }
    fragColor = color;
}
)";

// Three floats, three floats, two floats and four bytes: 12 + 12 + 8 + 4.
static_assert(sizeof(DrawVertex) == 36, "the vertex layout below reads 36-byte vertices");

// Records the layout in the bound vertex array, and with it the buffer bound to GL_ARRAY_BUFFER at
// that moment, so both must be bound before the call.
void DescribeVertices() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
}

// Whole pixels covering the rectangle.
void SetScissor(Rect rect) {
    const int x = Mathf::FloorToInt(rect.XMin()), y = Mathf::FloorToInt(rect.YMin());
    const int right = Mathf::CeilToInt(rect.XMax()), top = Mathf::CeilToInt(rect.YMax());
    // GL rejects a negative size, so an inverted rectangle becomes an empty one and clips
    // everything.
    glScissor(x, y, std::max(0, right - x), std::max(0, top - y));
}

// Rounds the edges, not the size, so that viewports sharing an edge neither overlap nor leave a
// gap: 10.4 to 20.6 gives x 10 and width 11. The scissor is set too because glClear ignores the
// viewport but obeys the scissor.
void SetViewport(Rect rect) {
    const int x = Mathf::RoundToInt(rect.XMin()), y = Mathf::RoundToInt(rect.YMin());
    const int width = Mathf::RoundToInt(rect.XMax()) - x, height = Mathf::RoundToInt(rect.YMax()) - y;
    glViewport(x, y, std::max(0, width), std::max(0, height));
    glScissor(x, y, std::max(0, width), std::max(0, height));
}

}  // namespace

GlRenderBackend::GlRenderBackend(SDL_Window* window, std::string fontPath)
    : window_(window),
      program_(std::make_unique<GlProgram>(kVertexShader, kFragmentShader)),
      targets_(std::make_unique<GlTargetCache>()),
      textures_(std::make_unique<GlTextureCache>(*targets_)),
      text_(std::make_unique<GlText>(std::move(fontPath))) {
    const GlProgram& program = *program_;
    // The list fills the fields by position, so its order must follow their declaration.
    uniforms_ = {program.Uniform("uModel"),
                 program.Uniform("uViewProjection"),
                 program.Uniform("uTextureTransform"),
                 program.Uniform("uColor"),
                 program.Uniform("uLit"),
                 program.Uniform("uLightDirection"),
                 program.Uniform("uLightColor"),
                 program.Uniform("uAmbient"),
                 program.Uniform("uTexture")};
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The index buffer binding belongs to the vertex array, which is why Submit can upload indices
    // after binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeVertices();

    // Labels are quads of their own, filled as they are drawn.
    glGenVertexArrays(1, &labelArray_);
    glBindVertexArray(labelArray_);
    glGenBuffers(1, &labelVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, labelVertices_);
    // Room for exactly one quad; every label and sprite overwrites it.
    glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(DrawVertex), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &labelIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, labelIndices_);
    // Two triangles sharing the diagonal from corner 0 to corner 2. The quads list their corners
    // as bottom left, top left, top right, bottom right.
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    DescribeVertices();
    glBindVertexArray(0);
}

GlRenderBackend::~GlRenderBackend() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &labelVertices_);
    glDeleteBuffers(1, &labelIndices_);
    glDeleteVertexArrays(1, &labelArray_);
}

bool GlRenderBackend::Valid() const {
    return program_->Valid();
}

// Without a valid program the whole frame is dropped, the swap included.
void GlRenderBackend::Submit(const DrawFrame& frame) {
    if (!Valid()) return;
    program_->Use();
    glUniform1i(uniforms_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Alpha has its own factors so that blending over an opaque pixel leaves it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Replaces the previous contents entirely. Items address this buffer through 32-bit indices
    // with no base vertex added.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(DrawVertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.indices.size() * sizeof(uint32_t)),
                 frame.indices.data(), GL_STREAM_DRAW);

    if (frame.present) {
        // What no camera covers shows black, not what the last frame left there.
        targets_->Bind(nullptr);
        SetViewport({0, 0, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight)});
        // A blended item may have left depth writes off, and glClear would then skip the depth
        // buffer.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const DrawPass& pass : frame.passes) {
        targets_->Bind(pass.target);
        DrawPassItems(frame, pass);
        if (pass.target) targets_->ReadBack(*pass.target);
    }
    if (frame.present) {
        targets_->Bind(nullptr);
        DrawOverlay(frame);
        // Must come before the swap, after which the back buffer's contents are undefined.
        if (capture_) Capture(frame.screenWidth, frame.screenHeight);
        if (window_) SDL_GL_SwapWindow(window_);
        textures_->EndFrame();
        targets_->EndFrame();
        text_->EndFrame();
    } else {
        // No swap follows here to push the commands out to the driver.
        glFlush();
    }
}

void GlRenderBackend::DrawPassItems(const DrawFrame& frame, const DrawPass& pass) {
    // Also confines the clears below to this pass's part of the target.
    SetViewport(pass.viewport);
    GLbitfield clear = 0;
    if (pass.clearColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    // The view is applied first, then the projection; the shader puts the model matrix to the
    // right of both.
    const Matrix4x4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    const Vector3 light = pass.lightDirection.Normalized();
    glUniform3f(uniforms_.lightDirection, light.x, light.y, light.z);
    glUniform3f(uniforms_.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
    glUniform3f(uniforms_.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    // Items are drawn in the order given, without sorting, so blended ones must already stand
    // after what they cover.
    for (uint32_t i = 0; i < pass.itemCount; ++i)
        DrawItem(frame.items[pass.firstItem + i]);
}

void GlRenderBackend::DrawItem(const engine::DrawItem& item) {
    if (item.indexCount == 0) return;
    if (item.depthTest) {
        glEnable(GL_DEPTH_TEST);
        // At equal depth the later item wins.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Blended items are tested against depth but don't write it, so they can't hide what is drawn
    // after them.
    glDepthMask(item.blended ? GL_FALSE : GL_TRUE);
    if (item.blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, &item.model.m00);
    glUniform4f(uniforms_.textureTransform, item.textureScale.x, item.textureScale.y, item.textureOffset.x,
                item.textureOffset.y);
    glUniform4f(uniforms_.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(uniforms_.lit, item.lit ? 1 : 0);
    textures_->Bind(item.texture);
    // The offset is in bytes: first index 6 becomes 24. Widening before the multiplication keeps
    // large offsets from wrapping at 32 bits on 64-bit platforms.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
}

void GlRenderBackend::DrawOverlay(const DrawFrame& frame) {
    const auto width = static_cast<float>(frame.screenWidth), height = static_cast<float>(frame.screenHeight);
    const Rect screen{0, 0, width, height};
    SetViewport(screen);
    // One unit is one pixel, with the origin at the bottom left and y going up.
    const Matrix4x4 pixels = Matrix4x4::Ortho(0, width, 0, height, -1, 1);
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &pixels.m00);
    for (const engine::DrawItem& item : frame.overlay) {
        // Set for every item, so one without a clip doesn't inherit the previous item's.
        SetScissor(item.clip.value_or(screen));
        // A negative index marks an ordinary item; zero and up picks an entry of the frame's
        // texts.
        if (item.text >= 0) {
            glUniform4f(uniforms_.color, 1, 1, 1, 1);
            DrawLabel(frame.texts[static_cast<size_t>(item.text)]);
        } else {
            DrawItem(item);
        }
    }
}

void GlRenderBackend::DrawLabel(const DrawText& text) {
    // Zero stands for no wrapping, so a very narrow rectangle is raised to 1: a width of 0.3 would
    // otherwise round to 0 and switch wrapping off.
    const int wrap = text.wordWrapping ? std::max(1, Mathf::RoundToInt(text.rect.width)) : 0;
    const GlText::Lines lines = text.horizontalAlignment == 1   ? GlText::Lines::Centre
                                : text.horizontalAlignment == 2 ? GlText::Lines::Right
                                                                : GlText::Lines::Left;
    spriteAspects_.clear();
    for (const DrawTextSprite& sprite : text.sprites)
        spriteAspects_.push_back(sprite.aspect);
    // Coloured stretches are drawn into the texture in their colours and the rest in the label's, which
    // then only lends the texture its alpha.
    tints_.clear();
    for (const ColorRun& run : text.colors) {
        const Color32 bytes(run.color);
        tints_.push_back({run.begin, run.end, {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
    // Alpha goes in as 255 because the colour uniform applies the label's alpha at the draw; using
    // it in both places would fade the text twice.
    const Color32 labelBytes(text.color);
    const GlText::Rendered rendered =
        text_->Render(text.text, Mathf::RoundToInt(text.fontSize), wrap, lines, spriteAspects_, tints_,
                      {labelBytes.r, labelBytes.g, labelBytes.b, 255});
    if (rendered.texture == 0) return;
    const auto width = static_cast<float>(rendered.width), height = static_cast<float>(rendered.height);
    const Rect& rect = text.rect;
    const float left = text.horizontalAlignment == 1   ? rect.Center().x - width / 2
                       : text.horizontalAlignment == 2 ? rect.XMax() - width
                                                       : rect.XMin();
    // For a rectangle from y 100 to 140 and a text 20 high, the bottom edge lands at 110 when
    // centred, 100 at the bottom and 120 at the top. A text larger than its rectangle simply
    // sticks out.
    const float bottom = text.verticalAlignment == 1   ? rect.Center().y - height / 2
                         : text.verticalAlignment == 2 ? rect.YMin()
                                                       : rect.YMax() - height;
    // Whole pixels keep the glyphs sharp. The texture's rows run from the top.
    const float x = std::round(left), y = std::round(bottom);
    const Color32 white{255, 255, 255, 255};
    // The upper corners take v 0, since the texture's first row is the top of the text.
    const DrawVertex quad[4] = {{{x, y, 0}, {0, 0, -1}, {0, 1}, white},
                                {{x, y + height, 0}, {0, 0, -1}, {0, 0}, white},
                                {{x + width, y + height, 0}, {0, 0, -1}, {1, 0}, white},
                                {{x + width, y, 0}, {0, 0, -1}, {1, 1}, white}};
    glBindVertexArray(labelArray_);
    glBindBuffer(GL_ARRAY_BUFFER, labelVertices_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    const Matrix4x4 identity = Matrix4x4::Identity();
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, &identity.m00);
    glUniform4f(uniforms_.textureTransform, 1, 1, 0, 0);
    // With coloured stretches the colours are already in the texture, so the uniform must stay
    // white and carry only alpha.
    if (tints_.empty())
        glUniform4f(uniforms_.color, text.color.r, text.color.g, text.color.b, text.color.a);
    else
        glUniform4f(uniforms_.color, 1, 1, 1, text.color.a);
    glUniform1i(uniforms_.lit, 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, rendered.texture);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    // Sprites reuse the quad buffer, which works because the label's own draw was issued before.
    // The shorter of the two lists ends the loop.
    for (size_t i = 0; i < text.sprites.size() && i < rendered.sprites.size(); ++i)
        DrawLabelSprite(text.sprites[i], rendered.sprites[i], x, y + height, text.color.a);
    // The next overlay item may be an ordinary one that reads the frame's own vertices and
    // indices.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

// The sprite in its own colours (times its tint) under the label's alpha, in the room the text left for it;
// the label's quad buffer is bound.
void GlRenderBackend::DrawLabelSprite(const DrawTextSprite& sprite, const GlText::SpriteBox& box, float left,
                                      float top, float alpha) {
    if (box.width <= 0 || box.height <= 0) return;
    const float x = left + static_cast<float>(box.x);
    // The box is measured downwards from the text's top while the screen's y goes up: top 120, box
    // y 4 and height 16 give a bottom edge of 100.
    const float y = top - static_cast<float>(box.y + box.height);
    const auto width = static_cast<float>(box.width), height = static_cast<float>(box.height);
    const Color32 white{255, 255, 255, 255};
    const DrawVertex quad[4] = {{{x, y, 0}, {0, 0, -1}, {0, 0}, white},
                                {{x, y + height, 0}, {0, 0, -1}, {0, 1}, white},
                                {{x + width, y + height, 0}, {0, 0, -1}, {1, 1}, white},
                                {{x + width, y, 0}, {0, 0, -1}, {1, 0}, white}};
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    // Maps the quad's 0 to 1 onto the sprite's part of its texture: x 0.5 and width 0.25 cover 0.5
    // to 0.75. The model matrix, lighting, depth and blend settings are those DrawLabel left.
    glUniform4f(uniforms_.textureTransform, sprite.uv.width, sprite.uv.height, sprite.uv.x, sprite.uv.y);
    glUniform4f(uniforms_.color, sprite.color.r, sprite.color.g, sprite.color.b, sprite.color.a * alpha);
    textures_->Bind(sprite.texture);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
}

// Reads the framebuffer bound at the time, bottom row first. An empty size returns early and keeps
// the previous capture.
void GlRenderBackend::Capture(int width, int height) {
    if (width <= 0 || height <= 0) return;
    captured_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    capturedWidth_ = width;
    capturedHeight_ = height;
    // Rows of four-byte pixels are multiples of 4 at any width, so no padding is written and the
    // buffer fits exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, captured_.data());
    // The screen shows no alpha: what was read is what a person sees.
    for (Color32& pixel : captured_)
        pixel.a = 255;
}

}  // namespace engine::sdl
