/*
 * Converts colours between float and 8-bit channels and between RGB and HSV. Conversion to bytes
 * rounds, while byte interpolation truncates, so the two can differ by one step for the same
 * fraction. Both clamp before the cast, because casting a float outside the range of uint8_t is
 * undefined.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

uint8_t ChannelToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Truncates towards zero like the engine's 8-bit colour interpolation; clamped so extrapolation stays in
// range.
uint8_t InterpolatedByte(uint8_t a, uint8_t b, float t) {
    // The subtraction is done in int, so a falling channel works too. From 10 to 20 at t = 0.25
    // the value is 12.5, stored as 12.
    const float value = Mathf::Clamp(a + (b - a) * t, 0.0f, 255.0f);
    return static_cast<uint8_t>(value);
}

}  // namespace

Color32::Color32(const Color& color)
    : r(ChannelToByte(color.r)),
      g(ChannelToByte(color.g)),
      b(ChannelToByte(color.b)),
      a(ChannelToByte(color.a)) {}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {InterpolatedByte(a.r, b.r, t), InterpolatedByte(a.g, b.g, t), InterpolatedByte(a.b, b.b, t),
            InterpolatedByte(a.a, b.a, t)};
}

void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
    const float range = max - min;
    value = max;
    // Greys and black have no hue, and returning here avoids dividing by a zero range or maximum.
    if (range <= 0.0f || max <= 0.0f) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    saturation = range / max;
    // Sixths of the hue circle measured from the dominant primary.
    float sixths;
    // Exact comparison is enough, as max is a copy of one of the channels; on a tie red goes
    // before green, and green before blue.
    if (color.r == max) {
        sixths = (color.g - color.b) / range;
    } else if (color.g == max) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    hue = sixths / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, or about -0.083,
    // which wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    Color rgb{value, value, value, 1};
    // With no saturation or no value the grey set above is already the answer.
    if (saturation != 0.0f && value != 0.0f) {
        const float sixths = Mathf::Repeat(hue, 1.0f) * 6.0f;
        // The modulo folds a sixths of exactly 6 back to sector 0. Hue 0.25 at full saturation and
        // value gives 1.5 sixths: sector 1, within 0.5, falling 0.5, hence (0.5, 1, 0).
        const int sector = Mathf::FloorToInt(sixths) % 6;
        const float within = sixths - static_cast<float>(Mathf::FloorToInt(sixths));
        const float low = value * (1.0f - saturation);
        const float falling = value * (1.0f - saturation * within);
        const float rising = value * (1.0f - saturation * (1.0f - within));
        switch (sector) {
            case 0:
                rgb = {value, rising, low};
                break;
            case 1:
                rgb = {falling, value, low};
                break;
            case 2:
                rgb = {low, value, rising};
                break;
            case 3:
                rgb = {low, falling, value};
                break;
            case 4:
                rgb = {rising, low, value};
                break;
            default:
                rgb = {value, low, falling};
                break;
        }
    }
    // A value above 1 carries into the channels, so only hdr output may exceed 1. Alpha is 1 on
    // every path.
    if (!hdr) {
        rgb.r = Mathf::Clamp01(rgb.r);
        rgb.g = Mathf::Clamp01(rgb.g);
        rgb.b = Mathf::Clamp01(rgb.b);
    }
    return rgb;
}

}  // namespace engine
