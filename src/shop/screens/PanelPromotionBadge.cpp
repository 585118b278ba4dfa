#include "shop/screens/PanelPromotionBadge.h"

#include "collection/Promotion.h"
#include "collection/PromotionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {

constexpr const char* kRefresh = "Refresh";

}  // namespace

// The badge's object starts hidden, so its parts are found when it starts updating, not when it wakes.
void PanelPromotionBadge::Awake() {
    Wire();
}

void PanelPromotionBadge::Wire() {
    if (wired) return;
    wired = true;
    BindInvoke(kRefresh, [this] { Refresh(); });
    if (!labelTime)
        if (engine::Transform* time = GetTransform().Find("LabelTime"))
            labelTime = time->Owner().GetComponent<engine::Text>();
    if (auto* button = Owner().GetComponent<engine::Button>())
        button->onClick.Subscribe(this, [this] { OnClicked(); });
}

void PanelPromotionBadge::OnDestroy() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->onClick.UnsubscribeAll(this);
}

// The badge refreshes even while hidden, so that it shows as soon as a promotion can stand on it.
void PanelPromotionBadge::StartUpdating() {
    Wire();
    updating = true;
    Refresh();
    CancelInvoke(kRefresh);
    InvokeRepeating(kRefresh, kRefreshSeconds, kRefreshSeconds);
}

void PanelPromotionBadge::StopUpdating() {
    updating = false;
    CancelInvoke(kRefresh);
}

void PanelPromotionBadge::Refresh() {
    PromotionManager* manager = PromotionManager::InstanceIfAwake();
    promotion = manager ? manager->GetPromotionBadge() : nullptr;
    Owner().SetActive(promotion != nullptr);
    if (!promotion || !labelTime) return;
    const bool ends = promotion->WillExpire();
    labelTime->Owner().SetActive(ends);
    if (ends)
        labelTime->SetText(GameEngineMisc::SecondsToRemainingTimeStringShort(
            promotion->ExpireTimeRemaining(), GameEngineLocalization::Translate("NOW")));
}

void PanelPromotionBadge::OnClicked() {
    if (promotion && onShowPromotion) onShowPromotion(*promotion);
}

}  // namespace courtrover
