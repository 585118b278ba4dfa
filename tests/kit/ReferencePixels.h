#pragma once

#include <cstdint>

namespace testkit {

// A colour channel to a byte the long way, as the engine first wrote it: clamped to 0..1, scaled by 255 and
// rounded half to even. Tests pin faster conversions to it.
inline uint8_t ReferenceChannelToByte(float channel) {
    const float scaled = (channel > 1.0f ? 1.0f : channel) * 255.0f;
    if (!(scaled > 0.0f)) return 0;
    const int whole = static_cast<int>(scaled);
    const float fraction = scaled - static_cast<float>(whole);
    const bool up = fraction > 0.5f || (fraction == 0.5f && whole % 2 == 1);
    return static_cast<uint8_t>(whole + (up ? 1 : 0));
}

}  // namespace testkit
