#include "game/GameRegistration.h"

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "collection/CollectionTemplates.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineCobalt.h"
#include "game/Boot.h"
#include "game/GameScenes.h"
#include "game/GameServices.h"
#include "game/GameUpdateKeys.h"
#include "match/GameModes.h"
#include "match/MatchTemplates.h"
#include "match/TeamManager.h"
#include "match_presentation/WeatherManager.h"
#include "shop/ShopManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/UiTemplates.h"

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

}  // namespace

void RegisterGame() {
    RegisterFrameworkTemplates();
    RegisterCollectionTemplates();
    RegisterMatchTemplates();
    RegisterUiTemplates();
    RegisterBootScene();
    RegisterScenes();
    GameEngine::SetServices(GameServices());
    PlayerAccount::SetGameUpdateKeys(GameUpdateKeys());
    PlayerAccount::SetShopUpdateRequest(&RequestShopUpdate);
    CobaltTestTeamStrengthUnlock::SetUserTeamStrength(&UserTeamStrength);
    GameEngineConnectivity::SetSpinnerWatch(&GameEngineMenu::anySpinnerActive);
    GameModes::SetWeatherReset([] { WeatherManager::Instance()->ResetWeather(); });
}

}  // namespace courtrover::game
