/*
 * Draws the pack earned by videos from the state AdsPacksManager holds, keeping no copy of it.
 * UpdateStore fills in the picture and title, then calls OnVideosIncreased for the boxes, counts
 * and button. Once the pack is redeemed, Update rewrites the button text each frame through
 * RefreshCountdown. A press leaves through OnPurchase, and its outcome shows when the panel is
 * next redrawn.
 */
#include "shop/screens/PanelShopAdsPack.h"

#include <algorithm>
#include <string>

#include "collection/AdsPacksManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/screens/ShopTexts.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

// Null both before the manager is awake and while ShowInShop says no, so callers need a single
// test.
const AdsPacksManager* HeldAdsPacks() {
    const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
    return adsPacks && adsPacks->ShowInShop() ? adsPacks : nullptr;
}

// Needs at least one value: with none, the array below would have no elements, which C++ does not
// allow.
template <class... Values>
std::string Translated(const char* text, const Values&... values) {
    const engine::FormatArg arguments[] = {values...};
    return GameEngineLocalization::Translate(text, arguments);
}

}  // namespace

void PanelShopAdsPack::UpdateStore() {
    PanelShop::UpdateStore();
    const AdsPacksManager* adsPacks = HeldAdsPacks();
    if (panelPack) panelPack->SetActive(adsPacks != nullptr);
    if (!adsPacks) return;
    const CardPack& pack = *adsPacks->GetAdsPack();
    if (imagePack) imagePack->SetSprite(shoptext::Sprite("CardPacks/" + pack.SubType));
    shoptext::Write(labelTitle.Get(), GameEngineLocalization::Translate(
                                          pack.DisplayName.empty() ? "VIDEO PACK" : pack.DisplayName));
    // Comes after the pack is made active, because RefreshCountdown does nothing while the button
    // is inactive in the hierarchy.
    OnVideosIncreased();
    PlayEntryAnimation();
}

void PanelShopAdsPack::OnVideosIncreased() {
    const AdsPacksManager* adsPacks = HeldAdsPacks();
    if (!adsPacks) return;
    const int32_t required = adsPacks->GetAdsRequired();
    const int32_t watched = adsPacks->GetAdsWatched();
    for (size_t i = 0; i < kCheckBoxes; ++i) {
        engine::Image* box = checkBoxes[i].Get();
        if (!box) continue;
        const auto index = static_cast<int32_t>(i);
        // With 4 required and 2 watched, boxes 0 to 3 show, 0 and 1 are green, and 4 and 5 are
        // hidden.
        box->Owner().SetActive(index < required);
        box->SetColor(index < watched ? layout::palette::kGreen : layout::palette::kPanelLight);
    }
    shoptext::Write(labelProgress.Get(),
                    Translated("Ad Views: <color=#68F3CE>{0}</color>/{1}", watched, required));
    shoptext::Write(labelTier.Get(), Translated("Tier {0}", adsPacks->GetAdsPackTier()));
    shoptext::Write(labelAmount.Get(), Translated("x{0}", adsPacks->GetCountAdsPacks()));
    // A redeemed pack leaves here, so "Open" does not replace the countdown text.
    if (adsPacks->IsRedeemed()) return RefreshCountdown();
    shoptext::Write(labelOpen.Get(), GameEngineLocalization::Translate("Open"));
    SetButton(adsPacks->CanRedeem());
}

void PanelShopAdsPack::Update() {
    RefreshCountdown();
}

void PanelShopAdsPack::RefreshCountdown() {
    const AdsPacksManager* adsPacks = HeldAdsPacks();
    if (!adsPacks || !adsPacks->IsRedeemed() || !buttonOpen || !buttonOpen->Owner().ActiveInHierarchy())
        return;
    // At zero or below the pack still counts as redeemed, so the text reads as refreshing until
    // the manager's state changes.
    const int32_t left = adsPacks->GetTimeRemaining();
    const std::string text =
        left <= 0 ? GameEngineLocalization::Translate("Refreshing...")
                  : Translated("Next in {0}", GameEngineMisc::SecondsToRemainingTimeStringShort(
                                                  left, GameEngineLocalization::Translate("NOW")));
    shoptext::Write(labelOpen.Get(), text);
    SetButton(false);
}

void PanelShopAdsPack::SetButton(bool interactable) {
    if (buttonOpen) buttonOpen->SetInteractable(interactable);
    if (!labelOpen) return;
    engine::Color color = labelOpen->GetColor();
    color.a = interactable ? 1.0f : 0.85f;
    labelOpen->SetColor(color);
}

void PanelShopAdsPack::OnOpenClicked() {
    GameEngineAudio::ClickIfAwake();
    // Written before the callback, so a redraw made inside OnPurchase is not overwritten by this
    // text.
    shoptext::Write(labelOpen.Get(), GameEngineLocalization::Translate("Purchasing") + "...");
    SetButton(false);
    if (OnPurchase) OnPurchase(*this);
}

}  // namespace courtrover
