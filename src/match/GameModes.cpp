/*
 * Prepares the next match according to its mode. Each switch first writes the mode record into the
 * profile. Tutorial, spectate and slam dunk then create a match from the configuration and call
 * the weather hand-over, while tournament and one-on-one only count the game and save its starting
 * state.
 */
#include "match/GameModes.h"

#include "collection/ClothDefinition.h"
#include "engine/core/RunService.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameMode.h"
#include "framework/GameProfile.h"
#include "match/MatchManager.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

// Replaces the whole record, so flags from the previous mode cannot linger. Without a profile
// nothing is written.
void SetMode(GameModeType type, bool slamDunkAtGameStart, bool tutorialExplicit) {
    if (GameProfile* profile = GameProfile::Instance())
        profile->gameMode = GameMode{type, slamDunkAtGameStart, tutorialExplicit};
}

// A team without a logo, or a logo without a usable asset key, is skipped.
void PreloadLogo(const std::shared_ptr<Team>& team) {
    if (!team || !team->clothDefinitionLogo) return;
    const engine::AssetReference& preview =
        team->clothDefinitionLogo->assetReferenceClothPreview.assetReferenceSprite;
    if (preview.RuntimeKeyIsValid())
        GameEngineAddressables::Instance()->PreloadAsync<engine::Sprite>(preview);
}

}  // namespace

// SetWeatherReset writes to this object and ResetWeather reads it, so both have to run within the
// same engine run.
GameModes::HandOvers& GameModes::ThisRun() {
    return engine::RunService<HandOvers>();
}

void GameModes::ResetWeather() {
    // The test is needed because calling an empty std::function throws.
    if (const auto& resetWeather = ThisRun().resetWeather) resetWeather();
}

void GameModes::StartMatchScene(const std::string& sceneName) {
    if (GameProfile* profile = GameProfile::Instance()) ++profile->sessionGamesPlayed;
    MatchManager::Instance()->SaveLocalGameState(0, 0, 0, sceneName, false);
}

void GameModes::SetTutorial(bool tutorialExplicit) {
    SetMode(GameModeType::Tutorial, false, tutorialExplicit);
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    TeamManager* teams = TeamManager::Instance();
    // The opponent has to be built before its logo can be preloaded below.
    teams->BuildOpponentTeam();
    ResetWeather();
    PreloadLogo(teams->teamOwn);
    PreloadLogo(teams->teamOpponent);
}

void GameModes::SetSpectate() {
    SetMode(GameModeType::Spectate, false, false);
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    ResetWeather();
}

void GameModes::SetSlamDunk(bool slamDunkAtGameStart) {
    SetMode(GameModeType::SlamDunk, slamDunkAtGameStart, false);
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    TeamManager::Instance()->BuildOpponentTeam();
    ResetWeather();
}

void GameModes::SetTournament(const std::string& sceneName) {
    SetMode(GameModeType::Tournament, false, false);
    StartMatchScene(sceneName);
}

void GameModes::SetOneVsOne(const std::string& sceneName) {
    SetMode(GameModeType::OneVsOne, false, false);
    StartMatchScene(sceneName);
}

}  // namespace courtrover
