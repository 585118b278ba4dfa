#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// What line and trail renderers share: a strip along points whose width and colour run from a start value
// at the first point to an end value at the last.
class StrokeRenderer : public Renderer {
public:
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    // Scales both widths.
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }

    // Along the strip, 0 at the first point and 1 at the last.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

private:
    float startWidth_ = 1;
    float endWidth_ = 1;
    float widthMultiplier_ = 1;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace engine
