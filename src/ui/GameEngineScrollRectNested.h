#pragma once

#include "engine/ui/ScrollRect.h"

namespace courtrover {

// A scroll view inside another: a drag across its own direction goes to the scroll views around it.
class GameEngineScrollRectNested : public engine::ScrollRect {
public:
    bool routeToParent = false;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace courtrover
