/*
 * Describes the spinner's canvas as a layout tree and registers it as a template under
 * kTemplateName. The tree holds a full-size spinner panel, and its bindings fill this component's
 * references.
 */
#include "ui/GameEngineSpinnerCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

void GameEngineSpinnerCanvas::Awake() {
    canvas = Owner().GetComponent<engine::Canvas>();
}

const layout::Node& GameEngineSpinnerCanvas::Layout() {
    using namespace layout;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The panel is asked for with dims set, since the Background node that is bound
    // here exists only then.
    static const Node layout = Node(kTemplateName, Fill())
                                   .Canvas()
                                   .Group()
                                   .With<GameEngineSpinnerCanvas>()
                                   .Bind(&GameEngineSpinnerCanvas::imageBackground, "SpinnerPanel/Background")
                                   .Child(GameEngineSpinnerPanel::Layout("SpinnerPanel", Fill(), true)
                                              .Bind(&GameEngineSpinnerCanvas::spinnerPanel)
                                              .Wire<GameEngineSpinnerPanel>([](auto& panel, const NodeContext& node) {
                                                  // Gives the panel the canvas that its SetVisibility
                                                  // switches.
                                                  panel._canvas = node.Nearest<engine::Canvas>();
                                              }));
    return layout;
}

void GameEngineSpinnerCanvas::RegisterTemplate() {
    LayoutBuilder::RegisterTemplate(kTemplateName, &Layout);
}

}  // namespace courtrover
