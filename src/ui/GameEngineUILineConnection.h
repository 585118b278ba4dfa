#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/GameEngineUIShape.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// A ribbon from one interface element to another (between two nodes of a path). It is rebuilt every frame,
// so it follows moving ends, and when both ends are images it is cut back at each end by half the end's
// smaller side, so that it starts and stops at their borders. Its rect is expected to cover the screen, with
// the ends' world positions in screen pixels.
class GameEngineUILineConnection : public GameEngineUIShape {
public:
    engine::Ref<engine::RectTransform> from;
    engine::Ref<engine::RectTransform> to;
    float Width = 3;
    // The ribbon's two end points, as last built.
    std::vector<engine::Vector2> positions;

    void OnEnable() override;
    void Update() override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    // Whether the far end counts as shown: active in the scene.
    virtual bool IsToShown() const;
};

// The same ribbon; its far end counts as shown while its own active flag is set, whatever its parents.
class GameEngineUILineConnectionForCircle : public GameEngineUILineConnection {
protected:
    bool IsToShown() const override;
};

}  // namespace courtrover
