#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextSprites.h"

namespace engine {

class RenderTexture;
class Texture;

struct DrawVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

// One draw call: a run of the frame's indices with what it is drawn with. Its vertices are in its model
// space (the world for skinned meshes, strips and particles; screen pixels for the interface).
struct DrawItem {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Matrix4x4 model = Matrix4x4::Identity();
    // Nothing: plain white.
    std::shared_ptr<const Texture> texture;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset;
    // Multiplies the vertex colours and the texture.
    Color color = Color::White();
    // Shaded by the pass's directional light and ambient light; otherwise drawn in its colours.
    bool lit = false;
    // Blended over what is there by its alpha, without writing depth; otherwise opaque.
    bool blended = false;
    bool depthTest = true;
    // Screen pixels outside it are left alone.
    std::optional<Rect> clip;
    // A text label instead of geometry: an index into the frame's texts.
    int text = -1;
};

// A picture inside a label's line, where the label's text holds a kSpriteMark (engine/ui/TextSprites.h).
struct DrawTextSprite {
    // Nothing: plain white.
    std::shared_ptr<const Texture> texture;
    // The picture's part of the texture, normalised, from its bottom left.
    Rect uv{0, 0, 1, 1};
    // Width over height; its height is the label's sprite height.
    float aspect = 1;
    Color color = Color::White();
};

// A label that the backend lays out with its font: the label's rectangle on the screen, in pixels.
struct DrawText {
    std::string text;
    // One per kSpriteMark (engine/ui/TextSprites.h) of the text, in order.
    std::vector<DrawTextSprite> sprites;
    // The stretches of the text drawn in a colour of their own (under the label's alpha), in order; the
    // rest takes the label's colour.
    std::vector<ColorRun> colors;
    float fontSize = 36;
    Color color = Color::White();
    Rect rect;
    // 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    bool wordWrapping = true;
};

// One camera's drawing: where, how it clears, how it sees, and its items in order.
struct DrawPass {
    // Nothing: the screen.
    std::shared_ptr<RenderTexture> target;
    // Pixels of the target from its bottom left.
    Rect viewport;
    bool clearColor = false;
    bool clearDepth = false;
    Color background;
    Matrix4x4 view = Matrix4x4::Identity();
    Matrix4x4 projection = Matrix4x4::Identity();
    // The direction the directional light shines in, and its colour times its intensity (black without
    // a light).
    Vector3 lightDirection{0, -1, 0};
    Color lightColor = Color::Black();
    Color ambient;
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;
};

// Everything a backend submits for one frame: the camera passes in order, then the screen-space interface
// drawn over the screen. A camera rendered on request between frames makes a frame of one pass and no
// interface, not presented.
struct DrawFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawItem> items;
    std::vector<DrawPass> passes;
    // Items of the interface, bottom first, in screen pixels.
    std::vector<DrawItem> overlay;
    std::vector<DrawText> texts;
    bool present = false;

    // Empties the frame and keeps the memory for the next one.
    void Clear();
};

}  // namespace engine
