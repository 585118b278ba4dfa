#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn over the rect, with the part of it shown as a rect in texture coordinates. Any texture the
// engine samples will do: a picture, or a render texture showing what its camera drew last.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uvRect);
    // Sizes the rect to the shown part of the texture in pixels.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
