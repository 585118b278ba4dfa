#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineGameProfile.h"
#include "framework/GameMode.h"

namespace engine {
class AudioClip;
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

namespace courtrover {

// The editor-configured game profile: values the editor set for this game and the named debug switches.
class GameProfile : public GameEngineGameProfile<GameProfile> {
public:
    // The match-making mode override of the debug options.
    enum class MatchMakingMode : int32_t { COBALT = 0, CR = 1, PR = 2 };
    // The memory test loop of the scene switcher and the result screen.
    enum class MemoryTest : int32_t { OFF = 0, QUICK_MATCHES = 1, EMPTY_SCENE_MATCHES = 2 };

    // A first default of the debug overlay.
    using DefaultValue = std::variant<float, bool, int32_t>;

    // XP needed for each rank, from the first rank up.
    std::vector<int32_t> rankDefinition;
    // The country table; the build data names the resource it comes from.
    std::shared_ptr<CountryFlags> countryFlags = std::make_shared<CountryFlags>();
    // The frames of profile pictures: the usual one and the one of season-pass holders.
    engine::Color colorProfileFrameDefault = engine::Color::White();
    engine::Color colorProfileFrameGolden{1, 0.78f, 0.2f, 1};
    // Pictures of simulated opponents, picked by index.
    std::vector<std::shared_ptr<engine::Sprite>> userPics;
    bool enablePlayerDebugGizmo = true;
    // Ignored outside Development builds.
    bool enableBrainDebug = true;
    std::unordered_map<std::string, DefaultValue> defaultValues;
    float prototypeOwnUpgradeLevel = 1.0f;
    float prototypeOpponentUpgradeLevel = 8.0f;
    float prototypeOpponentPlaySkillDefending = 0.5f;
    float prototypeOpponentPlaySkillRunning = 0.5f;
    float prototypeOpponentPlaySkillPassing = 0.5f;
    float prototypeOpponentPlaySkillShooting = 0.5f;
    int32_t prototypeGaugePos = 0;
    bool prototypeShowStats = false;
    bool prototypeSetOpponentSkillValues = true;
    // The scene the slam-dunk start loads; the tutorial itself always loads "StadiumTheBlock".
    std::string sceneNameTutorial;
    int32_t countFieldPlayers = 0;
    std::vector<std::shared_ptr<engine::Sprite>> spriteCharacterPosition;
    std::vector<std::string> stringCharacterPosition;
    int32_t previewPlayerIndex = 1;
    std::optional<GameMode> gameMode;
    std::string LastMatchDiscardedVictoryPack;
    std::string LastMatchRewardedVictoryCardPackUID;
    bool demo = false;
    bool test1vs1 = false;
    bool testDontSteal = false;
    // Real seconds during which the match clock ran in the current match.
    float completeGameTime = 0.0f;
    std::shared_ptr<engine::AudioClip> monitorThresholdWarning;
    std::vector<std::string> tips;
    bool startedLevelScene = false;
    std::shared_ptr<engine::Texture2D> dressNumberTexture;
    std::shared_ptr<engine::Material> materialGradientWhite;

    GameEngineSerializableDebugValue<bool> debugAvatars{"Avatars"};
    GameEngineSerializableDebugValue<bool> debugRank{"Rank"};
    GameEngineSerializableDebugValue<bool> debugFormations{"Formations"};
    GameEngineSerializableDebugValue<bool> debugCards{"Card"};
    GameEngineSerializableDebugValue<bool> debugCloth{"Cloth"};
    GameEngineSerializableDebugValue<bool> debugWinStreak{"WinStreak"};
    GameEngineSerializableDebugValue<bool> debugCommunityChallenges{"CommunityChallenges"};
    GameEngineSerializableDebugValue<bool> debugPiggyBank{"PiggyBank"};
    GameEngineSerializableDebugValue<bool> debugHoopPacks{"HoopPacks"};
    GameEngineSerializableDebugValue<bool> debugTournaments{"Tournaments"};
    GameEngineSerializableDebugValue<bool> debugVictoryPacks{"VictoryPacks"};
    GameEngineSerializableDebugValue<bool> debugTrophies{"Trophies"};
    GameEngineSerializableDebugValue<bool> debugStadiums{"Stadiums"};
    GameEngineSerializableDebugValue<bool> debugDisableFrameplay{"DisableFrameplay"};
    GameEngineSerializableDebugValue<bool> debugMenus{"Menus"};
    GameEngineSerializableDebugValue<bool> debugSceneLoad{"SceneLoad"};
    GameEngineSerializableDebugValue<bool> debugPlayer{"Player"};
    GameEngineSerializableDebugValue<bool> debugCommentatorEnabled{"Commentator"};
    GameEngineSerializableDebugValue<bool> debugMissions{"Missions"};
    GameEngineSerializableDebugValue<bool> debugMatchCreator{"MatchCreator"};
    GameEngineSerializableDebugValue<bool> debugMatchSimulation{"MatchSimulation"};
    GameEngineSerializableDebugValue<bool> debugGatcha{"Gatcha"};
    GameEngineSerializableDebugValue<bool> debugLeaderboards{"Leaderboards"};

    MatchMakingMode debugMatchMakingSegment = MatchMakingMode::COBALT;
    MemoryTest debugMemoryTest = MemoryTest::OFF;
    int32_t sessionGamesPlayed = 0;
    bool debugRateBox = false;
    bool applyBotRulePurchaseBeforeMatch = false;
    float teamStrengthUpgradeBeforeMatch = 0.0f;
    std::string lastActiveMenu;
    std::vector<std::shared_ptr<engine::Texture2D>> cheerleadersDetailsTextures;
    std::shared_ptr<engine::AudioClip> audioClipTutorialIntro;

    // The first value memorized under a key wins.
    void MemorizeDefaultValue(const std::string& key, DefaultValue value);
    // The memorized value, or 0 / false when the key was never memorized.
    float GetDefaultValueFloat(const std::string& key) const;
    bool GetDefaultValueBool(const std::string& key) const;
    int32_t GetDefaultValueInt(const std::string& key) const;

    // Registers the "GameProfile" template, whose editor values come from the build data.
    static void RegisterTemplate();

public:
    void Awake() override;
    void OnApplicationPause(bool /*paused*/) override {}
    void OnApplicationFocus(bool /*focused*/) override {}
};

}  // namespace courtrover
