#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace courtrover {

// The base of graphics whose geometry the game builds itself: an optional sprite as texture, the corners of
// the rect around its pivot, and the canvas's scale between its reference resolution and the screen.
class GameEngineUIShape : public engine::Graphic {
public:
    std::shared_ptr<engine::Sprite> Sprite;
    // The rect's corners relative to the pivot, in rect units.
    engine::Vector2 BottomLeft;
    engine::Vector2 UpRight;
    // The scaler of the nearest canvas above, or nothing.
    engine::Ref<engine::CanvasScaler> canvasScaler;

    // (reference width / screen width, reference height / screen height), or (1, 1) without a scaler.
    engine::Vector2 ScreenScale() const;
    void InitCorners();

    void Awake() override;
    void OnEnable() override;
    std::shared_ptr<engine::Texture> MainTexture() const override;

protected:
    // Computes the corners only; the base draws nothing.
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void FindCanvasScaler();
};

}  // namespace courtrover
