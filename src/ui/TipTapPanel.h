#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace courtrover {

// A tap prompt whose letters bob in a wave running through them.
class TipTapPanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> letters;
    std::vector<engine::Vector3> initalLocalPositions;
    float lifeTime = 0;

    void Show(bool show);

    void Start() override;
    void Update() override;
};

}  // namespace courtrover
