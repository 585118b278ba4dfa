#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

// The in-match debug overlay of non-production builds; its options panel is shown while its options are
// open. Its info label shows what a mode wants to tell the tester (the slam-dunk game: the dunk's meter).
class DebugHUD : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelOptions;
    engine::Ref<engine::Text> labelInfo;
};

}  // namespace courtrover
