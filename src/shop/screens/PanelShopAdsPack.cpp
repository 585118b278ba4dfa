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
#include "shop/screens/ShopTexts.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

const AdsPacksManager* HeldAdsPacks() {
    const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
    return adsPacks && AdsPacksManager::IsEligible() && adsPacks->GetAdsPack() ? adsPacks : nullptr;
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
    OnVideosIncreased();
    PlayEntryAnimation();
}

void PanelShopAdsPack::OnVideosIncreased() {
    const AdsPacksManager* adsPacks = HeldAdsPacks();
    if (!adsPacks) return;
    const int32_t required = adsPacks->UserConfiguration->AdsRequired;
    const int32_t watched = std::min(adsPacks->GetWatchedCount(), required);
    for (size_t i = 0; i < kCheckBoxes; ++i) {
        engine::Image* box = checkBoxes[i].Get();
        if (!box) continue;
        const auto index = static_cast<int32_t>(i);
        box->Owner().SetActive(index < required);
        box->SetColor(index < watched ? layout::palette::kGreen : layout::palette::kPanelLight);
    }
    shoptext::Write(labelProgress.Get(), std::to_string(watched) + "/" + std::to_string(required) + " " +
                                             GameEngineLocalization::Translate("VIDEOS"));
    const bool redeemable = adsPacks->CanRedeem();
    if (buttonOpen) buttonOpen->SetInteractable(redeemable);
    shoptext::Write(labelOpen.Get(), GameEngineLocalization::Translate(redeemable ? "OPEN" : "WATCH VIDEOS"));
}

void PanelShopAdsPack::OnOpenClicked() {
    GameEngineAudio::ClickIfAwake();
    if (OnPurchase) OnPurchase(*this);
}

}  // namespace courtrover
