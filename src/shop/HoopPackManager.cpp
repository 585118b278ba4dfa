#include "shop/HoopPackManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "framework/ListMerge.h"
#include "shop/CardPackHooks.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

namespace {

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

}  // namespace

void HoopPackManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    Reset();
}

bool HoopPackManager::IsEligible() {
    const PlayerAccount* account = Account();
    return account && account->titleData && account->titleData->HoopPack &&
           account->titleData->HoopPack->IsEligible();
}

void HoopPackManager::SetUserConfiguration(const HoopPacksConfiguration& configuration) {
    if (IsEligible()) userConfiguration = configuration;
}

void HoopPackManager::UpdateHoopPacks(const HoopPacksConfiguration& configuration) {
    if (!userConfiguration) return;
    auto& packs = userConfiguration->CardPacks;
    for (const HoopPack& pushed : configuration.CardPacks)
        ReplaceSame(packs, pushed, &HoopPack::HoopType, WhenMissing::Append);
}

void HoopPackManager::OnCardsRedeemed(const std::string& uid) {
    if (!IsEligible() || !userConfiguration) return;
    for (HoopPack& pack : userConfiguration->CardPacks)
        if (pack.UID == uid) pack.Redeemed = true;
}

const HoopPack* HoopPackManager::GetHoopPack(HoopType hoopType) const {
    if (!userConfiguration) return nullptr;
    const auto& packs = userConfiguration->CardPacks;
    const auto found = std::find_if(packs.begin(), packs.end(),
                                    [&](const HoopPack& pack) { return pack.HoopType == hoopType; });
    return found == packs.end() ? nullptr : &*found;
}

HoopPackState HoopPackManager::GetPackState(HoopType hoopType) const {
    const HoopPack* pack = GetHoopPack(hoopType);
    if (!pack) return HoopPackState::Empty;
    if (pack->Redeemed) {
        const auto end = pack->EndTime ? engine::DateTime::ParseIso8601(*pack->EndTime) : std::nullopt;
        // A pack without a readable end can be replaced at once.
        return !end || CardPackHooks::ServerTimeUTC() >= *end ? HoopPackState::CanRefresh
                                                              : HoopPackState::PendingRefresh;
    }
    return pack->HoopsShot < GetHoopsRequired(hoopType) ? HoopPackState::Progress : HoopPackState::Redeemable;
}

int32_t HoopPackManager::GetHoopsRequired(HoopType hoopType) const {
    const HoopPack* pack = GetHoopPack(hoopType);
    if (!pack) return 0;
    const int32_t perk = CardPackHooks::PerkPercent("HoopPacksPercentage");
    // Single precision, halves to the even neighbour: 12.5 hoops are 12, 7.5 are 8.
    const float required = static_cast<float>(perk) * 0.01f * static_cast<float>(pack->HoopsRequired);
    return static_cast<int32_t>(std::nearbyintf(required));
}

int32_t HoopPackManager::GetRedeemablePacksCount() const {
    if (!userConfiguration) return 0;
    return static_cast<int32_t>(std::count_if(
        userConfiguration->CardPacks.begin(), userConfiguration->CardPacks.end(),
        [this](const HoopPack& pack) { return GetPackState(pack.HoopType) == HoopPackState::Redeemable; }));
}

int32_t HoopPackManager::RefreshTimeRemaining(HoopType hoopType) const {
    const HoopPack* pack = GetHoopPack(hoopType);
    if (!pack) return -1;
    const auto end = pack->EndTime ? engine::DateTime::ParseIso8601(*pack->EndTime) : std::nullopt;
    if (!end) return 0;
    return static_cast<int32_t>((*end - CardPackHooks::ServerTimeUTC()).TotalSeconds());
}

bool HoopPackManager::CanAnyHoopPackRefresh() const {
    if (!userConfiguration) return false;
    return std::any_of(
        userConfiguration->CardPacks.begin(), userConfiguration->CardPacks.end(),
        [this](const HoopPack& pack) { return GetPackState(pack.HoopType) == HoopPackState::CanRefresh; });
}

void HoopPackManager::EnsureHoopPack(bool forceNew, std::function<void()> onDone,
                                     std::function<void()> onFailed) {
    if (forceNew) userConfiguration.reset();
    PlayerAccount* account = Account();
    if (!account) {
        if (onFailed) onFailed();
        return;
    }
    account->ExecuteTyped(
        ServerFunctions::EnsureHoopPack, EnsureHoopPackRequest{WireDate(account->serverTimeUTC())},
        [onDone](const engine::Json&) {
            if (onDone) onDone();
        },
        [onFailed](const GameEnginePlayerAccountErrorExecute&) {
            if (onFailed) onFailed();
        });
}

void HoopPackManager::SimulateComplete(HoopType hoopType, std::function<void()> onDone) {
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    PlayerAccount* account = Account();
    if (!account) return done();
    account->ExecuteTyped(
        ServerFunctions::HoopPackSimulateComplete,
        HoopPackSimulateCompleteRequest{static_cast<int32_t>(hoopType)},
        [done](const engine::Json&) { done(); },
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); });
}

std::string HoopPackManager::GetPackTypeForPackOpen(const CardPack* cardPack) {
    const auto* hoopPack = dynamic_cast<const HoopPack*>(cardPack);
    return GetPackTypeForPackOpen(hoopPack ? hoopPack->HoopType : HoopType::Score);
}

std::string HoopPackManager::GetPackTypeForPackOpen(HoopType hoopType) {
    const auto name = engine::EnumToName(hoopType);
    return "Hoop" + (name ? std::string(*name) : std::to_string(static_cast<int32_t>(hoopType)));
}

std::shared_ptr<engine::Sprite> HoopPackManager::GetHoopPackSprite(HoopType hoopType) {
    const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
    if (!resources) return nullptr;
    return resources->GetResource<engine::Sprite>("CardPacks/" + GetPackTypeForPackOpen(hoopType));
}

}  // namespace courtrover
