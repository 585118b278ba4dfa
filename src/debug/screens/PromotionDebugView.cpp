/*
 * Forwards visibility to the canvas and the name to the text, skipping whichever is not bound.
 */
#include "debug/screens/PromotionDebugView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace courtrover {

void PromotionDebugView::SetVisibility(bool visible) {
    if (canvas) canvas->SetEnabled(visible);
}

void PromotionDebugView::SetName(const std::string& name) {
    if (text) text->SetText(name);
}

}  // namespace courtrover
