#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace courtrover {

// The in-match debug overlay of non-production builds; its options panel is shown while its options are
// open.
class DebugHUD : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelOptions;
};

}  // namespace courtrover
