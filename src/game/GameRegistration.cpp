#include "game/GameRegistration.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineDownload.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountProfile.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountPlayerStats.h"
#include "account/PlayerAccountTitleData.h"
#include "account/PlayerAccountUserReadOnlyDataConsent.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterDefinition.h"
#include "collection/ClothManager.h"
#include "collection/CollectionTemplates.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "competition/TrophyManager.h"
#include "debug/Autoplay.h"
#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "engine/input/InputManager.h"
#include "framework/BuildPictures.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineCobalt.h"
#include "game/Boot.h"
#include "game/GameAnalytics.h"
#include "game/GameCardPacks.h"
#include "game/GameEconomy.h"
#include "game/GameLogin.h"
#include "game/GameScenes.h"
#include "game/GameServices.h"
#include "game/GameShop.h"
#include "game/GameUpdateKeys.h"
#include "game/GameUserData.h"
#include "game/MenuScene.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionProgressReminder.h"
#include "goals/MissionsManager.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/MenuMain.h"
#include "match/GameModes.h"
#include "match/Joypad.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/MatchTemplates.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamConfiguration.h"
#include "match/TeamManager.h"
#include "match_presentation/PreviewTemplates.h"
#include "match_presentation/StadiumAmbience.h"
#include "match_presentation/WeatherManager.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEngineGooglePlayGames.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupAdsConsent.h"
#include "services/screens/PopupRate.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/PlaceholderArt.h"
#include "ui/TextIcons.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

void RequestShopUpdate() {
    if (ShopManager* shop = ShopManager::Instance()) shop->UpdateShop([] {});
}

// Before the player's team arrives the strength is nothing, which opens only the first tier.
int32_t UserTeamStrength() {
    const TeamManager* teams = TeamManager::Instance();
    return teams && teams->teamOwn ? teams->teamOwn->GetOverallSkillAverage(true) : 0;
}

// A manager's step when new title data arrives.
template <class Manager>
void TitleDataStep() {
    if (Manager* manager = Manager::Instance()) manager->OnTitleDataReceived();
}

// A service that was never brought up has nobody signed in.
bool FacebookSignedIn() {
    return GameEngineFacebook::IsAwake() && GameEngineFacebook::Instance()->isUserLoggedIn;
}

std::optional<std::string> GameServicePlayerName() {
    if (!GameEngineGameCenter::IsAwake()) return std::nullopt;
    return GameEngineGameCenter::Instance()->GetLocalPlayerName();
}

// The current-match record says whether the last match was won once its result is redeemed.
bool LastMatchWon() {
    return MatchManager::IsAwake() && MatchManager::Instance()->IsLastMatchWin();
}

void HandAdsConsent(bool consent) {
    if (GameEngineAds* ads = GameEngineAds::Instance()) ads->SetUserConsentGDPR(consent);
}

// Videos ask the menu scene's consent popup first; a scene without it asks nothing.
void WireAds() {
    GameEngineAds::askForAdsConsent = [](TargetedAdsPermissionContext context,
                                         std::function<void()> onShowAds,
                                         std::function<void()> onDontShowAds) {
        MenuManager* menus = MenuManager::Current();
        PopupAdsConsent* popup = menus ? menus->PopupAdsConsent.Get() : nullptr;
        if (!popup) return onShowAds();
        popup->AskForAdsConsent(context, std::move(onShowAds), std::move(onDontShowAds));
    };
    GameEngineAds::automatedPlayActive = [] { return GameEngineAutoplayBase::Running() != nullptr; };
}

// The local player's team and what the player owns, as the managers keep them.
void FillLocalPlayerStats(PlayerAccountPlayerStats& stats) {
    if (const TeamManager* teams = TeamManager::Instance()) stats.team = teams->teamOwn;
    if (const PlayerManager* players = PlayerManager::Instance(); players && players->PlayersConfiguration)
        stats.PlayerConfigurations = engine::ToJson(players->PlayersConfiguration->Players);
    if (const ClothManager* clothes = ClothManager::Instance(); clothes && clothes->ClothesConfiguration)
        stats.ClothesConfigurations = engine::ToJson(clothes->ClothesConfiguration->Clothes);
}

// Another player's team, from the team and player configurations of his stats. A team configuration that
// cannot be read builds none rather than a team the player never had; players whose records cannot be read
// play with none.
std::shared_ptr<Team> BuildOtherPlayersTeam(const engine::Json& teamConfiguration,
                                            const engine::Json& playerConfigurations) {
    engine::MappingProblems problems;
    TeamConfiguration configuration;
    if (!teamConfiguration.is_object() || !engine::FromJson(teamConfiguration, configuration, &problems)) {
        engine::Log::Warning("GameRegistration: another player's team configuration cannot be read");
        return nullptr;
    }
    std::vector<std::shared_ptr<PlayerConfiguration>> players;
    if (!engine::FromJson(playerConfigurations, players, &problems)) players.clear();
    return Team::CreateFromTeamConfiguration(configuration, players);
}

// The user's cards of the player characters: cards belong to the match, the player manager only holds them.
PlayerManager::CardOperations UserCards() {
    PlayerManager::CardOperations cards;
    cards.make = [](std::shared_ptr<CharacterDefinition> character) -> std::shared_ptr<Player> {
        return character ? std::make_shared<Player>(std::move(character)) : nullptr;
    };
    cards.takeRecord = [](Player& card, std::shared_ptr<PlayerConfiguration> record) {
        card.SetFromPlayerConfiguration(std::move(record));
    };
    cards.record = [](const Player& card) { return card.playerConfiguration; };
    cards.setOwning = [](Player& card, bool owning) { card.SetIsOwning(owning); };
    cards.canUpgrade = [](const Player& card) { return card.CanUpgrade(false); };
    cards.isNew = [](const Player& card) { return card.isNewPlayer; };
    cards.markNotNew = [](Player& card) { card.isNewPlayer = false; };
    cards.character = [](const Player& card) { return card.characterDefinition.get(); };
    cards.level = [](const Player& card) { return card.upgradeLevel; };
    cards.inOwnTeam = [](const Player& card) {
        const TeamManager* teams = TeamManager::InstanceIfAwake();
        return teams && teams->teamOwn && teams->teamOwn->HasPlayer(card);
    };
    cards.upgrade = [](const Player& card, GameEngineMenu* menu, bool showSpinner,
                       PlayerManager::UpgradeDone done) { card.Upgrade(menu, showSpinner, std::move(done)); };
    cards.xpEarned = [](int32_t xp, const std::string& context) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->XpEarned(xp, context, "");
    };
    return cards;
}

// An achievement's progress reminder goes to the banner of the scene's menu manager, when it has one.
void AddAchievementReminder(const Achievement& achievement) {
    MenuManager* menus = MenuManager::Current();
    if (menus && menus->MissionProgressReminder) menus->MissionProgressReminder->AddReminder(achievement);
}

// The missions report to analytics and queue their banners on the scene's menu manager.
MissionsManager::Hooks MissionsHooks() {
    MissionsManager::Hooks hooks;
    hooks.missionCompleted = [](const Mission& mission) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->MissionCompleted(mission);
    };
    hooks.missionClaimed = [](const Mission& mission) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->MissionClaimed(mission);
    };
    hooks.seasonPointsFlow = [](const std::string& context, int32_t points) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->SeasonPointsFlow(context, points, "");
    };
    hooks.progressReminder = []() -> MissionProgressReminder* {
        MenuManager* menus = MenuManager::Current();
        return menus ? menus->MissionProgressReminder.Get() : nullptr;
    };
    return hooks;
}

CommunityChallengesManager::Hooks ChallengesHooks() {
    CommunityChallengesManager::Hooks hooks;
    hooks.challengeRedeemed = [](const CommunityChallengesUserData& redeemed,
                                 const std::vector<CardPackContent>& rewards) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->CommunityChallengeRedeemed(redeemed, rewards);
    };
    return hooks;
}

// Pictures shown by address (avatars, promotions, banners) come through the download service and its caches.
void DownloadPicture(const std::string& url, const GameEngineCache::Request& request,
                     std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
    GameEngineDownload* download = GameEngineDownload::Instance();
    if (!download) return done(nullptr);
    download->DownloadImage(
        url,
        [done = std::move(done)](std::shared_ptr<engine::Texture2D> texture, GameEngineCache::Result) {
            done(std::move(texture));
        },
        request);
}

// The testers' panel asks the back end for the started match's opponent set up again. A reply without a
// match is no set-up: the panel keeps the one it has.
void PullCustomMatchConfiguration(const PullMatchConfigurationRequest& request,
                                  std::function<void(const MatchConfiguration&)> onReply,
                                  std::function<void()> onFailure) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return onFailure();
    account->ExecuteTyped(
        ServerFunctions::MatchGetCustomConfiguration, request,
        [onReply, onFailure](const MatchConfiguration& reply) {
            if (reply.IsValid()) {
                onReply(reply);
            } else {
                onFailure();
            }
        },
        [onFailure](const GameEnginePlayerAccountErrorExecute&) { onFailure(); });
}

// The rate box asks at the main menu only, never over another screen or a spinner.
bool MainMenuOnTop() {
    MenuManager* manager = MenuManager::Current();
    return manager && manager->MenuMain && manager->IsTopLevelAndOpen(manager->MenuMain.Get()) &&
           !GameEngineMenu::anySpinnerActive();
}

void ShowRatePopup(const std::optional<PlayerAccountTitleDataRatePlatform>& settings) {
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->PopupRate) manager->PopupRate->Show(settings);
}

// What the account reaches of the layers above it.
void HandOverToTheAccount() {
    PlayerAccount::SetGameUpdateKeys(GameUpdateKeys());
    PlayerAccount::SetUserDataReceivers(GameUserDataReceivers());
    PlayerAccount::SetShopUpdateRequest(&RequestShopUpdate);
    PlayerAccountTitleData::SetManagerSteps(
        {&TitleDataStep<StadiumManager>, &TitleDataStep<TrophyManager>, &TitleDataStep<SeasonsManager>});
    GameEnginePlayerAccountProfile::SetFacebookSignIn(&FacebookSignedIn);
    GameEnginePlayerAccountProfile::SetGameServicePlayerName(&GameServicePlayerName);
    PlayerAccountUserReadOnlyDataConsent::SetAdsConsentReceiver(&HandAdsConsent);
    PlayerAccount::SetLocalPlayerStats(&FillLocalPlayerStats);
    PlayerAccount::SetTeamBuilder(&BuildOtherPlayersTeam);
    PlayerAccountTitleDataRatePlatform::SetLastMatchWin(&LastMatchWon);
    GameEngineConnectivity::SetSpinnerWatch(&GameEngineMenu::anySpinnerActive);
    PanelMatchMakingDebugInfo::SetRequester(&PullCustomMatchConfiguration);
}

}  // namespace

void RegisterGame() {
    RegisterFrameworkTemplates();
    RegisterCollectionTemplates();
    RegisterMatchTemplates();
    RegisterPreviewTemplates();
    StadiumAmbience::RegisterTemplates();
    Autoplay::RegisterTemplate();
    GameEngineAnalytics::RegisterTemplate();
    StadiumManager::RegisterTemplate();
    ResourceProvider::RegisterTemplate();
    RegisterUiTemplates();
    // The build has no art of its own: the pictures its data names are drawn in code.
    BuildPictures::SetSource(&PlaceholderArt::Picture);
    GameEngineAddressableImage::imageDownloader = &DownloadPicture;
    RegisterTextIcons();
    RegisterBootScene();
    RegisterScenes();
    RegisterMenuSceneTemplates();
    // The controller actions of the match, with the keyboard's and a joystick's bindings.
    engine::InputManager::SetDefaultConfiguration(Joypad::ControllerActions());
    GameEngine::SetServices(GameServices());
    HandOverToTheAccount();
    GameEngineServices::SetScreens({&MainMenuOnTop, &ShowRatePopup});
    WireAds();
    CobaltTestTeamStrengthUnlock::SetUserTeamStrength(&UserTeamStrength);
    WireEconomy();
    WireShop();
    WireCardPacks();
    WireLogin();
    // Whether this is the store's PC edition is the device's answer, asked once per run.
    GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [] {
        GameEngineGooglePlayGames* games = GameEngineGooglePlayGames::Instance();
        return games && games->IsRunningOnPC();
    };
    WireAnalytics();
    GameModes::SetWeatherReset([] {
        if (WeatherManager* weather = WeatherManager::Instance()) weather->ResetWeather();
    });
    PlayerManager::SetCardOperations(UserCards());
    AchievementsManager::SetProgressReminder(&AddAchievementReminder);
    MissionsManager::SetHooks(MissionsHooks());
    CommunityChallengesManager::SetHooks(ChallengesHooks());
}

}  // namespace courtrover::game
