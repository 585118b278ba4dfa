#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine::sdl {

// Writes RGBA pixels, given row by row from the bottom (as frame buffers are read), as an 8-bit RGBA PNG
// with the top row first. False, with the reason, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels,
              std::string& error);

}  // namespace engine::sdl
