/*
 * Gathers the interface's start-up registrations; MenuManager::AddTo later looks up the spinner
 * template registered here.
 */
#include "ui/UiTemplates.h"

#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/MenuAnimationBehaviours.h"

namespace courtrover {

void RegisterUiTemplates() {
    RegisterMenuAnimationBehaviours();
    GameEngineSpinnerCanvas::RegisterTemplate();
}

}  // namespace courtrover
