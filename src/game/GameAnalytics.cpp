#include "game/GameAnalytics.h"

#include <memory>
#include <optional>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/AnalyticsDataConverter.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/EnvironmentsDefinition.h"
#include "analytics/meridian/Meridian.h"
#include "collection/CharacterDefinition.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildSettings.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "sdk/playfab/PlayFabClient.h"
#include "shop/screens/PackOpenServices.h"

namespace courtrover::game {

namespace {

std::vector<AnalyticsPlayer> LineUp(const Team& team, std::optional<PlayerRole> role) {
    std::vector<AnalyticsPlayer> players;
    for (const std::shared_ptr<Player>& player : team.players) {
        if (!player || !player->characterDefinition) continue;
        if (role && !player->characterDefinition->IsRole(*role)) continue;
        players.emplace_back(player->characterDefinition->itemID, player->upgradeLevel, player->roleApplied,
                             player->GetStaminaCurrent(0));
    }
    return players;
}

// The account's store purchases, told to the hub.
void WirePurchases(PlayerAccountEconomyHooks& hooks) {
    hooks.purchaseWithIAPBeforeExecute = [](const AnalyticsInAppPurchaseMetaData& metaData) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeExecute(metaData);
    };
    hooks.purchaseWithIAPBeforeValidate = [](const GameEnginePlayerAccountPurchaseRequest& request) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeValidate(request);
    };
    hooks.iapPurchaseFailed = [] {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->IAPPurchaseFailed();
    };
    hooks.iapPurchaseSucceeded = [](const GameEnginePlayerAccountPurchaseRequest& request,
                                    const std::string& receipt, const std::string& signature) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->IAPPurchaseSucceeded(request, receipt, signature);
    };
}

const MatchConfiguration* CurrentMatch() {
    const MatchManager* matches = MatchManager::InstanceIfAwake();
    return matches ? matches->GetMatchConfiguration() : nullptr;
}

// The back end this run signs in to: where the account's client sends.
std::string BackendOfRun() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->playFabClient ? account->playFabClient->Settings().baseUrl : std::string();
}

// The analytics client of this run: its environments from the build data, its collector on the back end
// the run signs in to (which checks the same keys), its queue beside the save. No key is written to a log.
void PrepareAnalyticsClient() {
    namespace Events = Tallpine::MeridianEvents;
    std::string problem;
    if (!Events::EnvironmentsDefinition::Load(
            engine::Resources::DataDirectory() / "resources" / "MeridianEnvironments.json", &problem))
        engine::Log::Error("GameAnalytics: " + problem);
    const std::string backend = BackendOfRun();
    if (!backend.empty()) Events::EnvironmentsDefinition::PointAt(backend);
    const GameEngineBuildSettings* build = GameEngine::buildSettings();
    const bool production = build && build->buildType == GameEngineBuildSettings::BuildType::Production;
    Tallpine::MeridianClient::Options options;
    options.dataFolder = engine::FilesFolder::Location().value_or(std::filesystem::path());
    for (const char* name : {"staging", "production"})
        if (const auto environment = Events::EnvironmentsDefinition::Find(name)) {
            options.configuredApiKeys.insert(environment->keys.ApiKey);
            if ((std::string_view(name) == "production") == production)
                options.collectorAddress = environment->collectorAddress;
        }
    Tallpine::Meridian::Singleton::Configure(std::move(options));
}

void WireMeridian(MeridianGameHooks& hooks) {
    hooks.prepareClient = &PrepareAnalyticsClient;
    hooks.hasMatchFee = [](const std::string& matchID) {
        const MatchConfiguration* match = CurrentMatch();
        return match && match->MatchID == matchID && match->HasMatchFee();
    };
    hooks.currentMatchID = []() -> std::optional<std::string> {
        const MatchConfiguration* match = CurrentMatch();
        if (!match || !match->IsValid()) return std::nullopt;
        return match->MatchID;
    };
}

}  // namespace

void WireAnalytics() {
    AnalyticsConverterHooks& hooks = AnalyticsConverterHooks::Current();
    hooks.packPoints = PackOpenServices::FromManagers().piggyPackPoints;
    hooks.lineUp = &LineUp;
    WirePurchases(PlayerAccountEconomyHooks::Current());
    WireMeridian(MeridianGameHooks::Current());
}

}  // namespace courtrover::game
