#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

struct Promotion;

// The main menu's badge of the promotion on offer: every 0.5 s it asks the promotions manager which promotion
// stands on it (they take turns), shows it with its countdown, or hides when there is none. A press opens
// that promotion's popup.
class PanelPromotionBadge : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    std::function<void(const Promotion&)> onShowPromotion;
    engine::Ref<engine::Text> labelTime;
    // The promotion shown now.
    std::shared_ptr<Promotion> promotion;
    bool updating = false;

    void Awake() override;
    void OnDestroy() override;
    void StartUpdating();
    void StopUpdating();
    void Refresh();
    void OnClicked();

private:
    void Wire();
    bool wired = false;
};

}  // namespace courtrover
