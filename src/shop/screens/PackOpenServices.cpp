/*
 * Answers the pack-opening screen's questions about the piggy bank, rank unlocks, ads and
 * catalogue from the game's managers. FromManagers() fills a struct of functions, and these look
 * their manager up again at each call instead of holding on to it, so the struct can be built
 * before the managers are awake. A manager that is missing gives the quiet answer: 0, false, none
 * or null. Current() keeps one such struct per run service and fills it on first use.
 */
#include "shop/screens/PackOpenServices.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "collection/AdsPacksManager.h"
#include "collection/PiggyBankManager.h"
#include "competition/RankManager.h"
#include "engine/core/RunService.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameProfile.h"
#include "goals/MissionCardPack.h"
#include "goals/MissionsManager.h"
#include "services/GameEngineAds.h"
#include "shop/CardPack.h"
#include "shop/CardPackContentPOExtension.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

namespace {

// Points into the account's own title data, so use it at once and do not store it. Null means that
// no account is awake or that its title data has not arrived.
const PlayerAccountTitleData* TitleData() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData ? &*account->titleData : nullptr;
}

// A mission pack counts as the kind it holds, which only this layer can see.
std::optional<std::string> PiggyPackType(const CardPack& pack) {
    // An empty SubTypeIntern falls through to the bank's general rule below.
    if (const auto* mission = dynamic_cast<const MissionCardPack*>(&pack);
        mission && !mission->SubTypeIntern.empty())
        return mission->SubTypeIntern;
    return PiggyBankManager::GetPiggyBankSpecificPackType(&pack);
}

// The pack's kind is worked out here because the bank takes a kind and not a pack. The two flags
// go through unchanged.
int32_t PackPoints(const CardPack& pack, bool zeroOnFullBank, bool zeroOnNonEligible) {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank ? bank->GetPackPoints(PiggyPackType(pack), zeroOnFullBank, zeroOnNonEligible) : 0;
}

// The rank a feature of the title data unlocks at; none without its record.
std::optional<int32_t> UnlockRank(const std::optional<engine::Json>& record) {
    // The key is tested before the lookup, because a const JSON object cannot add a missing entry.
    if (!record || !record->is_object() || !record->contains("MinRank")) return std::nullopt;
    const engine::Json& rank = (*record)["MinRank"];
    // A rank written as 5.0 or "5" is not an integer and counts as no rank, so that feature is
    // never announced.
    return rank.is_number_integer() ? std::optional<int32_t>(rank.get<int32_t>()) : std::nullopt;
}

// Matches the exact rank, not "at least": a feature with MinRank 7 is listed for rank 7 and not
// again for rank 8. The order of the list is the order in which the prizes are handed over.
std::vector<CardPackContent> UnlockedAtRank(int32_t rank) {
    std::vector<CardPackContent> unlocked;
    for (std::string& formation : RankManager::GetUnlockedFormations(rank, true))
        unlocked.emplace_back("Formation", std::move(formation));
    // The formations do not depend on title data, so they are still returned without it.
    const PlayerAccountTitleData* titleData = TitleData();
    if (!titleData) return unlocked;
    // A feature without a readable rank matches nothing.
    const auto unlocks = [rank](std::optional<int32_t> at) { return at && *at == rank; };
    if (unlocks(UnlockRank(titleData->Tournaments))) unlocked.emplace_back("Tournaments", "");
    if (unlocks(UnlockRank(titleData->WinStreak))) unlocked.emplace_back("WinStreak", "");
    if (unlocks(UnlockRank(titleData->CommunityChallenges))) unlocked.emplace_back("CommunityChallenges", "");
    // This record is typed and not raw JSON, so its MinRank is read directly.
    if (titleData->PiggyBank && titleData->PiggyBank->MinRank == rank) unlocked.emplace_back("PiggyBank", "");
    return unlocked;
}

// The cycle a video spent on the pack may count toward: the ads packs' own rule, which leaves out the video
// the device counted already.
std::optional<std::string> AdsPackUidFor(const CardPack& pack) {
    const AdsPacksManager* ads = AdsPacksManager::InstanceIfAwake();
    return ads ? ads->UidToProgress(pack.RefId().value_or("")) : std::nullopt;
}

// Without an account the build counts as not being production.
bool ProductionBuild() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
}

}  // namespace

// An empty piggyBankEligible marks the struct as not yet filled. Code that replaces single answers
// must have that one set first, or the next call overwrites the lot with the managers' answers.
PackOpenServices& PackOpenServices::Current() {
    PackOpenServices& services = engine::RunService<PackOpenServices>();
    if (!services.piggyBankEligible) services = FromManagers();
    return services;
}

std::optional<std::string> PackOpenServices::DescribePrize(const CardPackContent& prize, Rarity rarity) {
    return CardPackContentPOExtension::GetDescription(prize, rarity, true);
}

PackOpenServices PackOpenServices::FromManagers() {
    PackOpenServices services;
    services.piggyBankEligible = [] { return PiggyBankManager::IsEligible(); };
    services.piggyPackPoints = &PackPoints;
    services.piggyPoints = [] {
        const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
        return bank ? bank->GetPoints() : 0;
    };
    services.piggyPointsRequired = [] {
        const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
        return bank ? bank->GetPointsRequired() : 0;
    };
    // Eligibility is asked here as well as CanRedeem(), so a bank that is closed to the player is
    // never offered.
    services.piggyCanRedeem = [] {
        const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
        return bank && PiggyBankManager::IsEligible() && bank->CanRedeem();
    };
    services.piggyCanRedeemIncluding = [](const CardPack& pack) {
        const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
        if (!bank || !bank->userConfiguration || !PiggyBankManager::IsEligible()) return false;
        // The full-bank rule is off here, so the pack's points still count when the bank has
        // reached its limit, while a player who is not eligible adds 0. With 80 points in the
        // bank, 30 from the pack and 100 required, 110 passes.
        const int32_t points = bank->GetPoints() + PackPoints(pack, false, true);
        // Enough points alone do not do: without a price there is nothing to redeem against.
        return points >= bank->GetPointsRequired() && bank->GetPrice().has_value();
    };
    services.unlockedAtRank = &UnlockedAtRank;
    services.missionBoxLook = &MissionsManager::GetPackTypeForPackOpen;
    services.adsPackUidFor = &AdsPackUidFor;
    // The mere presence of the ads manager decides; whether a video is loaded is not asked.
    services.videosSupported = [] { return GameEngineAds::InstanceIfAwake() != nullptr; };
    services.automatedPlay = [] { return GameEngineAutoplayBase::Running() != nullptr; };
    services.productionBuild = &ProductionBuild;
    services.debugJumpToResult = [] {
        const GameProfile* profile = GameProfile::InstanceIfAwake();
        return profile && profile->debugGatcha.value();
    };
    // The catalogue is brought up on first use, as the card maker does.
    services.findTemplate = [](const std::string& identifier) -> const engine::Template* {
        const ResourceProvider* resources = ResourceProvider::Instance();
        return resources ? resources->GetResource<engine::Template>(identifier, false) : nullptr;
    };
    services.findSound = [](const std::string& identifier) -> std::shared_ptr<engine::AudioClip> {
        const ResourceProvider* resources = ResourceProvider::Instance();
        return resources ? resources->GetResource<engine::AudioClip>(identifier, false) : nullptr;
    };
    return services;
}

}  // namespace courtrover
