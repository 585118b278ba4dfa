#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A texture kept on the CPU as RGBA8 pixels, row by row from the bottom.
class Texture2D {
public:
    Texture2D(int width, int height) : width_(width), height_(height), pixels_(Area(width, height)) {}

    std::string name;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Color32>& Pixels() const { return pixels_; }

private:
    static size_t Area(int width, int height) {
        return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    }
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
