/*
 * Draws a piggy bank into a view shared by its hosts: price, reward row, point bar, grade and
 * remaining time. Set comes first: it stores the host's callbacks, remembers where the bar starts
 * and runs the draw steps once, after which Update refreshes just the time left. The draw steps
 * read PiggyBankManager afresh and cope with there being none. A change of points or rewards
 * therefore shows after the next Set. Clicks play a sound and go to the stored callbacks, except
 * the info button, which opens a popup itself.
 */
#include "shop/screens/PanelShopPiggyBankContent.h"

#include <algorithm>

#include "collection/PiggyBankManager.h"
#include "collection/screens/PopupPiggyBankPoints.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "shop/CardPack.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/ShopTexts.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// A share of 0 gives from and 1 gives to; the share is not clamped here, so callers pass it
// through Share.
float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

// The count's place between the two ends, clamped.
float Share(size_t count, float first, float last) {
    // The two ends must differ, or this divides by zero. With ends 2 and 5, a count of 3 gives
    // 1/3, while a count of 1 clamps to 0.
    return std::clamp((static_cast<float>(count) - first) / (last - first), 0.0f, 1.0f);
}

}  // namespace

float PiggyBankContent::RewardScale(size_t count) {
    // Three rewards give 1.0 - 0.275 / 3, about 0.908. The two ranges do not join: five end at
    // 0.725 and six start at 0.666.
    if (count < 6) return Lerp(1.0f, 0.725f, Share(count, 2, 5));
    // Seven rewards lie halfway, at 0.583; beyond eight the clamp holds the scale at 0.5.
    return Lerp(0.666f, 0.5f, Share(count, 6, 8));
}

float PiggyBankContent::RewardSpacing(size_t count) {
    // Negative spacing makes neighbouring holders overlap. A single reward, or more than six, gets
    // no overlap.
    switch (count) {
        case 2:
            return -170;
        case 3:
            return -60;
        case 4:
            return -40;
        case 5:
            return -33;
        case 6:
            return -34;
        default:
            return 0;
    }
}

int PiggyBankContent::RewardBottomMargin(const std::vector<CardPackContent>& rewards) {
    // all_of is true for an empty list, which would give 50; UpdateRewards returns before asking
    // when there are no rewards.
    const bool allCurrencies = std::all_of(rewards.begin(), rewards.end(), [](const CardPackContent& reward) {
        return !reward.Currency.empty();
    });
    return allCurrencies ? 50 : 0;
}

std::string PiggyBankContent::LeadingBlanks(const CardPackContent& reward) {
    if (reward.Currency == "CN") return "  ";
    if (reward.Currency == "GM") return " ";
    return {};
}

std::string PiggyBankContent::ProgressText(int32_t points, int32_t required, bool full) {
    // Full wins over the numbers, so the points are not shown then; otherwise 30 of 100 reads "30
    // / 100".
    if (full) return GameEngineLocalization::Translate("FULL");
    return engine::Format("{0} / {1}", points, required);
}

void PiggyBankContent::Set(std::function<void()> purchase, std::function<void(const std::string&)> simulate) {
    onPurchase = std::move(purchase);
    onSimulate = std::move(simulate);
    // Taken once, and before UpdateProgress below: that may move the bar to its full place, and a
    // later reading would take the moved place for the original one.
    if (!initialTaken_ && progressRect) {
        initialTaken_ = true;
        initialPosition_ = progressRect->AnchoredPosition();
        initialRect_ = {0, 0, progressRect->SizeDelta().x, progressRect->SizeDelta().y};
    }
    UpdatePrice();
    UpdateRewards();
    UpdateProgress();
    UpdateDebugButtons();
}

void PiggyBankContent::Update() {
    // Spreads the text redraws about half a second apart instead of one per frame. The countdown
    // restarts from the full interval, so any overshoot is dropped.
    expiryCountdown_ -= engine::Time::DeltaTime();
    if (expiryCountdown_ > 0) return;
    expiryCountdown_ = kExpiryRedrawSeconds;
    UpdateExpire();
}

void PiggyBankContent::UpdatePrice() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank || !labelPrice) return;
    // Banks with user IAP rewards show the already formatted store price; others show an amount of
    // a currency. If that price is absent, the label keeps its text.
    if (CobaltTestPiggyBank::HasUserIapRewards())
        return shoptext::Write(labelPrice.Get(), bank->GetIapPriceFormatted());
    if (const auto price = bank->GetPrice())
        shoptext::Write(labelPrice.Get(), shoptext::Currency(price->Currency, price->Amount));
}

void PiggyBankContent::UpdateRewards() {
    if (!rewardArea) return;
    // The old prizes go before the checks below, so a bank without rewards leaves the row empty
    // instead of showing stale ones.
    for (engine::Transform* child : rewardArea->Children())
        engine::Destroy(child->Owner());
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const std::vector<CardPackContent> rewards = bank ? bank->GetRewards() : std::vector<CardPackContent>{};
    if (rewards.empty()) return;
    // Scale and spacing follow the bank's full reward count, including rewards skipped below for
    // want of a prefab.
    const float scale = RewardScale(rewards.size());
    const ResourceProvider* resources = ResourceProvider::Instance();
    for (const CardPackContent& reward : rewards) {
        const engine::Template* prefab =
            resources ? resources->GetResource<engine::Template>("PrizeNodePrefabs/" + reward.Type, false)
                      : nullptr;
        if (!prefab) continue;
        // The prize is scaled inside a holder of its own, so the row can size the holder without
        // touching the prize's scale.
        engine::SceneObject& holder = LayoutBuilder::Build(RewardHolderLayout(), rewardArea.Get());
        auto* node = engine::Instantiate(*prefab, &holder.GetTransform()).GetComponent<PrizeNode>();
        if (!node) continue;
        node->GetTransform().SetLocalScale({scale, scale, scale});
        node->SetCardPack(CardPack(reward), false, true);
        if (const std::string blanks = LeadingBlanks(reward); !blanks.empty()) node->AddLeadingText(blanks);
    }
    if (auto* row = rewardArea->Owner().GetComponent<engine::HorizontalLayoutGroup>()) {
        // The holders share the area's width, the spacing drawing them together as the count asks; each
        // prize sits scaled in the middle of its holder.
        row->SetChildControlWidth(true);
        row->SetChildForceExpandWidth(true);
        row->SetSpacing(RewardSpacing(rewards.size()));
        // The current padding is read and written back with a new bottom, which keeps the other
        // three sides as laid out.
        engine::RectOffset padding = row->Padding();
        padding.bottom = RewardBottomMargin(rewards);
        row->SetPadding(padding);
    }
}

void PiggyBankContent::UpdateProgress() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    // Returning here leaves the last drawn state in place, the expiry panel included.
    if (!bank || !bank->ShowInShop() || bank->GetPointsRequired() <= 0) return;
    const bool full = bank->CanRedeem();
    shoptext::Write(labelGrade.Get(), std::to_string(bank->GetTier()));
    shoptext::Write(labelProgress.Get(), ProgressText(bank->GetPoints(), bank->GetPointsRequired(), full));
    if (progress) progress->SetValue(bank->GetPoints(), true);
    // The purchase button appears just for a redeemable bank, which is why OnPurchaseClicked does
    // not check for that again.
    if (buttonPurchase) buttonPurchase->Owner().SetActive(full);
    if (progressRect) {
        // Without a reference the full bar stays at its starting place. The other branch restores
        // position and size, needed when the same view goes from a full bank to one still filling.
        const bool toReference = full && referenceFull;
        progressRect->SetAnchoredPosition(toReference ? referenceFull->AnchoredPosition() : initialPosition_);
        progressRect->SetSizeDelta(toReference ? referenceFull->SizeDelta()
                                               : engine::Vector2{initialRect_.width, initialRect_.height});
    }
    if (backgroundNormal) backgroundNormal->SetActive(!full);
    if (backgroundGold) backgroundGold->SetActive(full);
    // Draws the time at once instead of waiting for Update's countdown.
    UpdateExpire();
}

void PiggyBankContent::UpdateExpire() {
    if (!panelExpire) return;
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const bool expires = bank && bank->HasExpireDate();
    // Set on each redraw, so the panel follows a bank that gains or loses its end date while the
    // view is open.
    panelExpire->SetActive(expires);
    if (!expires) return;
    shoptext::Write(labelExpire.Get(),
                    GameEngineMisc::SecondsToRemainingTimeStringShort(
                        bank->GetTimeRemaining(), GameEngineLocalization::Translate("EXPIRING")));
}

void PiggyBankContent::UpdateDebugButtons() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    // A host that passes no simulate callback gets neither test button, whatever the profile says.
    const bool debug = onSimulate && profile && profile->debugPiggyBank && bank;
    const float fill = bank ? bank->GetFillPercentage() : 0;
    // The two buttons share one spot in the layout, so at most one may be active: at a fill of 60
    // the completing one, at 100 the expiring one.
    if (buttonSimulateComplete) buttonSimulateComplete->Owner().SetActive(debug && fill < 100);
    if (buttonSimulateExpire) buttonSimulateExpire->Owner().SetActive(debug && fill == 100);
}

void PiggyBankContent::OnPurchaseClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onPurchase) onPurchase();
}

void PiggyBankContent::OnSimulateCompleteClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onSimulate) onSimulate(kSimulateComplete);
}

void PiggyBankContent::OnSimulateExpireClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onSimulate) onSimulate(kSimulateExpire);
}

void PiggyBankContent::OnInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    MenuManager* menus = MenuManager::Current();
    // Without a current menu manager, or with no such popup bound to it, the click just makes its
    // sound.
    if (menus && menus->PopupPiggyBankPoints) menus->PushMenu(menus->PopupPiggyBankPoints.Get());
}

}  // namespace courtrover
