#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace courtrover {

class ScrollViewSticky;

// Rebuilds its list whenever the content's rect changes size.
class ScrollViewStickyContent : public engine::UIBehaviour {
public:
    engine::Ref<ScrollViewSticky> scrollViewSticky;

    void OnRectTransformDimensionsChange() override;
};

}  // namespace courtrover
