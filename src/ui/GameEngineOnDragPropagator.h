#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace courtrover {

// Hands its object's drags to other components once the pointer has travelled far enough; each target
// handles begin-drag, drag and end-drag.
class GameEngineOnDragPropagator : public engine::Component,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    std::vector<engine::Ref<engine::Component>> targets;
    // Pixels from the press; 0 for none.
    float threshold = 0;
    float thresholdHorizonal = 0;
    float thresholdVertical = 0;
    bool beginCalled = false;

    bool IsThresholdReached(const engine::PointerEventData& eventData) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    template <class Handler, class Call>
    void ForTargets(Call call);
};

}  // namespace courtrover
