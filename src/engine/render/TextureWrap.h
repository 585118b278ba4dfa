#pragma once

namespace engine {

enum class TextureWrapMode;

// A whole texel coordinate brought into 0..size - 1 by the wrap mode.
int WrapTexel(int coordinate, int size, TextureWrapMode mode);

}  // namespace engine
