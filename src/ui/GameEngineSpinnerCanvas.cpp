#include "ui/GameEngineSpinnerCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace courtrover {

void GameEngineSpinnerCanvas::Awake() {
    canvas = Owner().GetComponent<engine::Canvas>();
}

namespace {

engine::SceneObject& AddChild(engine::SceneObject& parent, std::string name) {
    auto& child = engine::SceneObject::CreateWithRect(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

void BuildSpinnerCanvas(engine::SceneObject& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    auto& spinner = root.AddComponent<GameEngineSpinnerCanvas>();

    auto& background = AddChild(root, "Background").AddComponent<engine::Image>();
    background.SetColor(engine::Color(0, 0, 0, 0.5f));
    spinner.imageBackground = background;

    auto& panelObject = AddChild(root, "SpinnerPanel");
    auto& panel = panelObject.AddComponent<GameEngineSpinnerPanel>();
    panel._canvas = root.GetComponent<engine::Canvas>();
    panel.labelText = AddChild(panelObject, "Text").AddComponent<engine::Text>();
    panel.labelTextDots = AddChild(panelObject, "Dots").AddComponent<engine::Text>();
    panel.image = AddChild(panelObject, "Image").AddComponent<engine::Image>();
    panel.imageBackground = background;
    panel.animationFPS = 12;
    spinner.spinnerPanel = panel;
}

}  // namespace

void GameEngineSpinnerCanvas::RegisterTemplate() {
    engine::Templates::Register(kTemplateName, BuildSpinnerCanvas);
}

}  // namespace courtrover
