#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace courtrover {

class GameEngineSpinnerPanel;
namespace layout {
class Node;
}

// The canvas a spinner is drawn on; the screen that shows it puts it above itself, so it blocks the screen's
// input.
class GameEngineSpinnerCanvas : public engine::Component {
public:
    engine::Ref<GameEngineSpinnerPanel> spinnerPanel;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> imageBackground;

    void Awake() override;

    static const layout::Node& Layout();

    // The name of the shared resource template.
    static constexpr const char* kTemplateName = "GameEngineSpinnerCanvas";
    // Registers the shared template (a canvas, a canvas group, a dimming picture and the panel). Called once
    // at start-up, with the framework's templates.
    static void RegisterTemplate();
};

}  // namespace courtrover
