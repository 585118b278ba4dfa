#include "game/GameLogin.h"

#include <optional>
#include <string>
#include <type_traits>

#include "account/DeleteAccountManager.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/AvatarManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "collection/UserPics.h"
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
#include "match/MatchManager.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEnginePushNotificationManager.h"
#include "services/LocalNotificationSchedule.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchasesManager.h"
#include "shop/VictoryPackManager.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

using Texts = PlayerAccountLoginHooks::UserDataTexts;

template <class Member>
struct MemberTraits;
template <class M, class R>
struct MemberTraits<std::optional<R> M::*> {
    using Manager = M;
    using Record = R;
};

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
    if (!userReadOnlyData) return std::nullopt;
    const auto found = userReadOnlyData->find(key);
    if (found == userReadOnlyData->end()) return std::nullopt;
    if constexpr (std::is_same_v<Record, engine::Json>) {
        auto value = engine::ParseJson(found->second);
        if (!value)
            engine::Log::Warning(std::string("GameLogin: read-only \"") + key +
                                 "\" is not JSON, kept as it was");
        return value;
    } else {
        engine::MappingProblems problems;
        auto record = engine::FromJsonText<Record>(found->second, &problems);
        if (!record || !problems.empty()) {
            engine::Log::Warning(std::string("GameLogin: read-only \"") + key +
                                 "\" cannot be read, kept as it was");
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
    if (auto* manager = Traits::Manager::Instance()) manager->*member = std::move(*record);
}

// A manager whose update operation takes the record of the key (with its reset flag when it has one).
template <auto update, const char* key>
void Apply(const std::optional<Texts>&, const std::optional<Texts>& userReadOnlyData) {
    using Traits = UpdateTraits<decltype(update)>;
    auto record = ReadKey<typename Traits::Record>(userReadOnlyData, key);
    if (!record) return;
    if (auto* manager = Traits::Manager::Instance()) Traits::Call(*manager, update, *record);
}

// A manager that reads none of the maps yet: it exists, and its key waits for its rules.
template <class Manager>
void Exists(const std::optional<Texts>&, const std::optional<Texts>&) {
    Manager::Initialize();
}

constexpr char kClothes[] = "Clothes";
constexpr char kPlayers[] = "Players";
constexpr char kHoopPack[] = "HoopPack";
constexpr char kShops[] = "Shops";
constexpr char kPromotions[] = "Promotions";
constexpr char kTournaments[] = "Tournaments";
constexpr char kSeason[] = "Season";
constexpr char kAchievements[] = "Achievements";
constexpr char kMissions[] = "Missions";
constexpr char kPurchases[] = "Purchases";
constexpr char kCommunityChallenges[] = "CommunityChallenges";
constexpr char kPiggyBank[] = "PiggyBank";
constexpr char kAdsPacks[] = "AdsPacks";
constexpr char kMultiplierEvent[] = "MultiplierEvent";

std::optional<engine::Json> LocalGameState() {
    MatchManager* matches = MatchManager::Instance();
    if (!matches) return std::nullopt;
    std::optional<GameState> state = matches->GetLocalGameState(false);
    if (!state) return std::nullopt;
    return PlayerAccount::ToJson(*state);
}

void ClearLocalGameState() {
    if (MatchManager* matches = MatchManager::Instance()) matches->ClearLocalGameState();
}

int32_t UserPicsCount(const std::string& gender) {
    const UserPics* pictures = UserPics::Instance();
    if (!pictures) return 0;
    const auto& list = gender == "Male" ? pictures->userPicsMale : pictures->userPicsFemale;
    return static_cast<int32_t>(list.size());
}

// The soft expiry counts on the current screen unless a screen along its chain ignores it.
bool LoginExpiryCountsOnScreen() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    if (!manager || !manager->CurrentMenu) return false;
    for (const GameEngineMenu* menu : GameEngineMenuManager::PreviousMenuChain(manager->CurrentMenu.Get()))
        if (menu->ignoreLoginExpireTime) return false;
    return true;
}

}  // namespace

std::vector<PlayerAccountLoginHooks::UserDataReceiver> UserDataReceivers() {
    return {
        &HandBoth<TutorialManager>,
        &Keep<&ClothManager::ClothesConfiguration, kClothes>,
        &Exists<AvatarManager>,
        &Keep<&PlayerManager::PlayersConfiguration, kPlayers>,
        &HandBoth<TeamManager>,
        &Keep<&HoopPackManager::userConfiguration, kHoopPack>,
        &Apply<&ShopManager::UpdateShops, kShops>,
        &Keep<&PromotionManager::promotions, kPromotions>,
        &Exists<TrophyManager>,
        &Apply<&TournamentsManager::UpdateTournaments, kTournaments>,
        &Keep<&SeasonsManager::joinedSeason, kSeason>,
        &Apply<&AchievementsManager::UpdateAchievements, kAchievements>,
        &HandBoth<GameOpponentsManager>,
        &HandBoth<SegmentsManager>,
        &Keep<&MissionsManager::userConfiguration, kMissions>,
        &Exists<RankManager>,
        &Exists<VictoryPackManager>,
        &Keep<&ShopPurchasesManager::purchases, kPurchases>,
        &Exists<WinStreakManager>,
        &Keep<&CommunityChallengesManager::userConfiguration, kCommunityChallenges>,
        &Keep<&PiggyBankManager::userConfiguration, kPiggyBank>,
        &Keep<&AdsPacksManager::UserConfiguration, kAdsPacks>,
        &HandReadOnly<AccountDeletion::DeleteAccountManager>,
        &Keep<&MultiplierEventsManager::multiplierEvent, kMultiplierEvent>,
    };
}

namespace {

// The linking flows' dialogs through the game's dialog factory: one, two or three buttons.
void ShowAccountDialog(const PlayerAccountLoginHooks::Dialog& spec) {
    MenuManager* manager = MenuManager::Current();
    if (!manager || spec.buttons.empty() || spec.buttons.size() != spec.onButtons.size()) return;
    const auto run = [spec](size_t button) {
        return [spec, button](Dialog&) {
            if (spec.onButtons[button]) spec.onButtons[button]();
        };
    };
    Dialog* dialog = nullptr;
    switch (spec.buttons.size()) {
        case 1:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], [spec] {
                if (spec.onButtons[0]) spec.onButtons[0]();
            });
            break;
        case 2:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], spec.buttons[1],
                                         run(0), run(1));
            break;
        default:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], spec.buttons[1],
                                         spec.buttons[2], run(0), run(1), run(2));
            break;
    }
    if (!dialog || spec.backKeyButton < 0) return;
    // The last button of a two-button dialog is its right one.
    const size_t back = static_cast<size_t>(spec.backKeyButton);
    const bool right = back + 1 == spec.buttons.size() && spec.buttons.size() > 1;
    dialog->onCloseIsLeft = back == 0;
    dialog->onCloseIsMiddle = spec.buttons.size() == 3 && back == 1;
    dialog->onCloseIsRight = right;
}

void WireSocialServices(PlayerAccountLoginHooks& hooks) {
    hooks.facebookSupported = [] { return GameEngineFacebook::IsSupported(); };
    hooks.facebookAccessToken = [](bool forceRelogin,
                                   PlayerAccountLoginHooks::FacebookTokenCallback onToken) {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance())
            facebook->RefreshFacebookAccessToken(forceRelogin, std::move(onToken));
    };
    hooks.facebookLogout = [] {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance()) facebook->Logout();
    };
    hooks.resetFacebookCancelState = [] {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance()) facebook->ResetCancelState();
    };
    hooks.googleServerAuthCode = [](std::function<void(const std::string&)> onCode,
                                    std::function<void(const std::string&)> onFailure) {
        GameEngineGameCenter* games = GameEngineGameCenter::Instance();
        if (!games) return onFailure("Google Play Games is not available");
        games->GetGooglePlayAccessToken(std::move(onCode), std::move(onFailure));
    };
    hooks.linkedAccount = [](const std::string& method) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->LinkedAccount(method);
    };
}

}  // namespace

void WireLogin() {
    PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    hooks.localGameState = &LocalGameState;
    hooks.clearLocalGameState = &ClearLocalGameState;
    hooks.userPicsCount = &UserPicsCount;
    hooks.userDataReceivers = UserDataReceivers();
    hooks.loginExpiryCountsOnScreen = &LoginExpiryCountsOnScreen;
    WireSocialServices(hooks);
    hooks.relinkPushNotifications = [] {
        if (GameEnginePushNotificationManager* push = GameEnginePushNotificationManager::Instance())
            push->RelinkPlayerAccount();
    };
    hooks.rescheduleLocalNotifications = &RescheduleLocalNotifications;
    hooks.showDialog = &ShowAccountDialog;
    hooks.showMenu = [](engine::Component& menu) {
        MenuManager* manager = MenuManager::Current();
        if (auto* screen = dynamic_cast<GameEngineMenu*>(&menu); manager && screen) manager->ShowMenu(screen);
    };
}

}  // namespace courtrover::game
