#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Moves its object to a place among its siblings when made, counted from the first or from the last.
class GameEngineSetSiblingIndex : public engine::Component {
public:
    int index = 0;
    bool fromEnd = false;

    void Awake() override;
};

}  // namespace courtrover
