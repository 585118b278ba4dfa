#pragma once

#include <cassert>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color;

// A colour with 8 bits a channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Lossy, hence explicit: each channel is clamped to 0..1, scaled by 255 and rounded to the nearest
    // step (halves to even).
    explicit Color32(const Color& color);

    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

constexpr bool operator==(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(Color32 a, Color32 b) {
    return !(a == b);
}

// A linear colour, channels nominally 0..1 (higher for HDR).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    // Lossless, so implicit: each channel divided by 255.
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // The engine the game was designed on uses a softer yellow than (1, 1, 0); designs depend on it.
    static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }

    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }

    // Perceived brightness (Rec. 601 weights), ignoring alpha.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(r, Mathf::Max(g, b)); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color LerpUnclamped(Color a, Color b, float t);
    static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Hue, saturation and value, each 0..1 (hue 0 = red, 1/3 = green, 2/3 = blue). Alpha is not involved.
    static void RGBToHSV(Color color, float& hue, float& saturation, float& value);
    // Opaque colour from hue, saturation and value; the hue wraps. Without hdr the channels are clamped to
    // 0..1.
    static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
constexpr Color& operator+=(Color& x, Color y) {
    return x = x + y;
}
constexpr Color& operator-=(Color& x, Color y) {
    return x = x - y;
}
constexpr Color& operator*=(Color& x, Color y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& c, float s) {
    return c = c * s;
}
constexpr Color& operator/=(Color& c, float s) {
    return c = c / s;
}

// Approximate, with the vectors' tolerance (squared distance of the four channels below 1e-10).
constexpr bool operator==(Color x, Color y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

constexpr Color Color::LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
