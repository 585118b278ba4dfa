#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace courtrover {

// The testers' label on a promotion page: which store and promotion the page shows. The page fills it
// itself and shows it outside production builds.
class PromotionDebugView : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text;

    void SetVisibility(bool visible);
    void SetName(const std::string& name);
};

}  // namespace courtrover
