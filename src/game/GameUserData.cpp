/*
 * Hands a delivery of the local player's data to the managers that keep it, through a table of
 * functions with one signature. HandBoth and HandReadOnly pass the raw maps on, while Keep and
 * Apply read one read-only key through ReadKey and then assign the record to a member or call an
 * update operation with it. The traits work out manager and record type from the member pointer,
 * so a table row names just the member and the key. A manager whose Instance() is null is passed
 * over.
 */
#include "game/GameUserData.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "account/DeleteAccountManager.h"
#include "collection/AdsPacksManager.h"
#include "collection/AvatarManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/RankManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "competition/WinStreakManager.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "framework/SegmentsManager.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "main_screens/AchievementsManager.h"
#include "match/GameOpponentsManager.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchasesManager.h"
#include "shop/VictoryPackManager.h"

namespace courtrover::game {

namespace {

using Texts = PlayerAccount::UserDataTexts;

template <class Member>
struct MemberTraits;
// This form matches more narrowly than the plain one below, so a std::optional<R> member gives
// Record = R. Without it ReadKey would be asked for the optional itself instead of the record
// inside it.
template <class M, class R>
struct MemberTraits<std::optional<R> M::*> {
    using Manager = M;
    using Record = R;
};
template <class M, class R>
struct MemberTraits<R M::*> {
    using Manager = M;
    using Record = R;
};

// Two shapes are accepted, with and without the reset flag; an operation with any other signature
// fails to compile in the table.
template <class Update>
struct UpdateTraits;
template <class M, class R>
struct UpdateTraits<void (M::*)(const R&)> {
    using Manager = M;
    using Record = R;
    static void Call(M& manager, void (M::*update)(const R&), const R& record) { (manager.*update)(record); }
};
// A delivery of the whole key replaces what the manager had.
template <class M, class R>
struct UpdateTraits<void (M::*)(const R&, bool)> {
    using Manager = M;
    using Record = R;
    static void Call(M& manager, void (M::*update)(const R&, bool), const R& record) {
        (manager.*update)(record, true);
    }
};

// A manager that reads both maps itself.
template <class Manager>
void HandBoth(const std::optional<Texts>& userData, const std::optional<Texts>& userReadOnlyData) {
    // The optionals are passed on as they came, empty ones too, so the manager itself has to deal
    // with a map that was not delivered.
    if (Manager* manager = Manager::Instance()) manager->OnUserDataReceived(userData, userReadOnlyData);
}

// A manager that reads the read-only map itself.
template <class Manager>
void HandReadOnly(const std::optional<Texts>&, const std::optional<Texts>& userReadOnlyData) {
    if (Manager* manager = Manager::Instance()) manager->OnUserDataReceived(userReadOnlyData);
}

// The read-only key's value read as the record; nothing when the key is missing or cannot be read (logged:
// the manager keeps what it had).
template <class Record>
std::optional<Record> ReadKey(const std::optional<Texts>& userReadOnlyData, const char* key) {
    // A delivery without the read-only map, or without this key, logs nothing.
    if (!userReadOnlyData) return std::nullopt;
    const auto found = userReadOnlyData->find(key);
    if (found == userReadOnlyData->end()) return std::nullopt;
    if constexpr (std::is_same_v<Record, engine::Json>) {
        auto value = engine::ParseJson(found->second);
        if (!value)
            engine::Log::Warning(std::string("GameUserData: read-only \"") + key +
                                 "\" is not JSON, kept as it was");
        return value;
    } else {
        engine::MappingProblems problems;
        auto record = engine::FromJsonText<Record>(found->second, &problems);
        // One mapping problem is enough to refuse the record, even when FromJsonText did return
        // one; otherwise a partly read record would replace a complete one in the manager. The log
        // names just the first problem, and front() is reached only when the list is not empty.
        if (!record || !problems.empty()) {
            engine::Log::Warning(std::string("GameUserData: read-only \"") + key + "\" cannot be read (" +
                                 (problems.empty() ? std::string("not JSON") : problems.front().ToString()) +
                                 "), kept as it was");
            return std::nullopt;
        }
        return record;
    }
}

// A manager whose record of the key the delivery replaces.
template <auto member, const char* key>
void Keep(const std::optional<Texts>&, const std::optional<Texts>& userReadOnlyData) {
    using Traits = MemberTraits<decltype(member)>;
    auto record = ReadKey<typename Traits::Record>(userReadOnlyData, key);
    if (!record) return;
    // The record is moved straight into the member, with no operation of the manager run; an
    // optional member holds a value from then on.
    if (auto* manager = Traits::Manager::Instance()) manager->*member = std::move(*record);
}

// A manager whose update operation takes the record of the key (with its reset flag when it has one).
template <auto update, const char* key>
void Apply(const std::optional<Texts>&, const std::optional<Texts>& userReadOnlyData) {
    using Traits = UpdateTraits<decltype(update)>;
    auto record = ReadKey<typename Traits::Record>(userReadOnlyData, key);
    if (!record) return;
    // The record lives only until this function returns, so an operation that wants to keep it has
    // to copy it.
    if (auto* manager = Traits::Manager::Instance()) Traits::Call(*manager, update, *record);
}

// The keys are named arrays because a string literal cannot be a template argument, while an array
// with static storage can stand for the const char* parameter of Keep and Apply.
constexpr char kHoopPack[] = "HoopPack";
constexpr char kPromotions[] = "Promotions";
constexpr char kTournaments[] = "Tournaments";
constexpr char kTrophies[] = "Trophies";
constexpr char kAchievements[] = "Achievements";
constexpr char kPiggyBank[] = "PiggyBank";
constexpr char kAdsPacks[] = "AdsPacks";
constexpr char kVictoryPacks[] = "VictoryPacks";
constexpr char kWinStreak[] = "WinStreak";
constexpr char kRankUp[] = "RankUp";

// In the order every delivery reaches them: the owned players before the team built of them.
constexpr PlayerAccount::UserDataReceiver kReceivers[] = {
    &HandBoth<TutorialManager>,
    &HandBoth<ClothManager>,
    &HandBoth<AvatarManager>,
    &HandBoth<PlayerManager>,
    &HandBoth<TeamManager>,
    &Apply<&HoopPackManager::SetUserConfiguration, kHoopPack>,
    &HandBoth<ShopManager>,
    &Apply<&PromotionManager::OnUserDataReceived, kPromotions>,
    &Apply<&TrophyManager::UpdateTrophies, kTrophies>,
    &Apply<&TournamentsManager::UpdateTournaments, kTournaments>,
    &HandBoth<SeasonsManager>,
    &Apply<&AchievementsManager::UpdateAchievements, kAchievements>,
    &HandBoth<GameOpponentsManager>,
    &HandBoth<SegmentsManager>,
    &HandBoth<MissionsManager>,
    &Apply<&RankManager::UpdateRankConfiguration, kRankUp>,
    &Keep<&VictoryPackManager::userConfiguration, kVictoryPacks>,
    &HandBoth<ShopPurchasesManager>,
    &Apply<&WinStreakManager::OnWinStreakReceived, kWinStreak>,
    &HandBoth<CommunityChallengesManager>,
    &Keep<&PiggyBankManager::userConfiguration, kPiggyBank>,
    &Apply<&AdsPacksManager::OnUserDataReceived, kAdsPacks>,
    &HandReadOnly<AccountDeletion::DeleteAccountManager>,
    &HandReadOnly<MultiplierEventsManager>,
};

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const PlayerAccount::UserDataReceiver> GameUserDataReceivers() {
    return kReceivers;
}

}  // namespace courtrover::game
