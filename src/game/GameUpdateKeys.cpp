#include "game/GameUpdateKeys.h"

#include <stdexcept>
#include <string>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "collection/AdsPacksManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/data/Json.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "main_screens/AchievementsManager.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopManager.h"
#include "shop/VictoryPackManager.h"

namespace courtrover::game {

namespace {

// What a manager's update operation takes, and how it is called.
template <class Update>
struct ManagerUpdate;

template <class M, class R>
struct ManagerUpdate<void (M::*)(const R&)> {
    using Manager = M;
    using Record = R;
    static void Call(M& manager, void (M::*update)(const R&), const R& record) { (manager.*update)(record); }
};

// A reply pushes changed entries; it never resets the manager's state.
template <class M, class R>
struct ManagerUpdate<void (M::*)(const R&, bool)> {
    using Manager = M;
    using Record = R;
    static void Call(M& manager, void (M::*update)(const R&, bool), const R& record) {
        (manager.*update)(record, false);
    }
};

// The value is read before the manager is asked for, so that an unreadable value leaves every manager as
// it was.
template <auto update>
void Hand(const ExecuteResult& responseData, const char* key) {
    using Traits = ManagerUpdate<decltype(update)>;
    const auto record = PlayerAccount::ReadUpdateKey<typename Traits::Record>(responseData, key);
    if (auto* manager = Traits::Manager::Instance()) Traits::Call(*manager, update, record);
}

// A count travels as a JSON number or as its text; the managers read the text.
template <auto update>
void HandCount(const ExecuteResult& responseData, const char* key) {
    using Traits = ManagerUpdate<decltype(update)>;
    const std::string text = ReplyValueText(responseData[key]);
    if (auto* manager = Traits::Manager::Instance()) Traits::Call(*manager, update, text);
}

// The key only announces the season; the record comes under "Season".
// The push of owned clothes, not the manager's re-reading of its own list.
constexpr void (ClothManager::*kPushedClothes)(const ClothesConfiguration&) = &ClothManager::UpdateClothes;

void HandSeason(const ExecuteResult& responseData, const char* key) {
    if (!responseData.contains("Season"))
        throw std::runtime_error("\"" + std::string(key) + "\" comes without \"Season\"");
    Hand<&SeasonsManager::UpdateSeason>(responseData, "Season");
}

constexpr PlayerAccountUpdateKey kGameKeys[] = {
    {"UpdatePlayers", &Hand<&PlayerManager::UpdatePlayers>},
    {"UpdateClothes", &Hand<kPushedClothes>},
    {"UpdateAchievements", &Hand<&AchievementsManager::UpdateAchievements>},
    {"UpdateMissions", &Hand<&MissionsManager::UpdateMissions>},
    {"UpdateTournaments", &Hand<&TournamentsManager::UpdateTournaments>},
    {"UpdateSeason", &HandSeason},
    {"UpdateVictoryPack", &Hand<&VictoryPackManager::UpdateVictoryPack>},
    {"UpdateHoopPacks", &Hand<&HoopPackManager::UpdateHoopPacks>},
    {"UpdateRefreshedTournamentsCount", &HandCount<&TournamentsManager::UpdateRefreshTournamentsCount>},
    {"UpdateRefreshedWinStreaksCount", &HandCount<&WinStreakManager::UpdateRefreshWinStreaksCount>},
    {"UpdateShops", &Hand<&ShopManager::UpdateShops>},
    {"UpdatePromotions", &Hand<&PromotionManager::UpdatePromotions>},
    {"UpdateCommunityChallenges", &Hand<&CommunityChallengesManager::UpdateCommunityChallenges>},
    {"UpdatePiggyBank", &Hand<&PiggyBankManager::UpdatePiggyBank>},
    {"UpdateAdsPacks", &Hand<&AdsPacksManager::UpdateAdsPacks>},
    {"UpdateAdsPacksWatch", &Hand<&AdsPacksManager::UpdateAdsPacksWatch>},
};

}  // namespace

std::span<const PlayerAccountUpdateKey> GameUpdateKeys() {
    return kGameKeys;
}

}  // namespace courtrover::game
