#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

namespace courtrover {

// A row of page dots: one per page, the current one in its own colour; a single page shows none.
class GameEngineScrollIndicators : public engine::Component {
public:
    // Holds the dots; this object when not set.
    engine::Ref<engine::Transform> content;
    int simulatePages = 4;
    engine::Color colorSelected = engine::Color::White();
    engine::Color colorNotSelected = engine::Color::White();

    void Awake() override;
    // Makes dots by copying the first until there are count, then shows the first count of them.
    void SetPage(int page, int count);

private:
    void CopyFirstDot();
};

}  // namespace courtrover
