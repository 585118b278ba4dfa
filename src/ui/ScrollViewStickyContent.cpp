/*
 * Forwards size changes to the linked list's Rebuild, once the base class has handled them.
 */
#include "ui/ScrollViewStickyContent.h"

#include "ui/ScrollViewSticky.h"

namespace courtrover {

void ScrollViewStickyContent::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    if (scrollViewSticky) scrollViewSticky->Rebuild();
}

}  // namespace courtrover
