#include "engine/render/TextureWrap.h"

#include "engine/render/Texture.h"

namespace engine {

int WrapTexel(int coordinate, int size, TextureWrapMode mode) {
    if (coordinate >= 0 && coordinate < size) return coordinate;
    switch (mode) {
        case TextureWrapMode::Repeat: {
            const int wrapped = coordinate % size;
            return wrapped < 0 ? wrapped + size : wrapped;
        }
        case TextureWrapMode::Clamp:
            return coordinate < 0 ? 0 : size - 1;
        case TextureWrapMode::Mirror: {
            // The texture and its mirror image alternate: period 2 × size.
            const int period = 2 * size;
            int folded = coordinate % period;
            if (folded < 0) folded += period;
            return folded < size ? folded : period - 1 - folded;
        }
        case TextureWrapMode::MirrorOnce: {
            // One mirror image to the left of the texture, then the edge repeats.
            const int mirrored = coordinate < 0 ? -coordinate - 1 : coordinate;
            return mirrored < size ? mirrored : size - 1;
        }
    }
    return 0;
}

}  // namespace engine
