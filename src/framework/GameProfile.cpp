#include "framework/GameProfile.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "account/Items.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

ENGINE_ENUM_NAMES(PresentationMode, Disabled, NoDebug, NoHUD);

namespace {

struct CountryFlagValues {
    std::string countryCode;
    std::string countryName;
};
ENGINE_RECORD(CountryFlagValues, countryCode, countryName);

// The values the editor sets on the profile, as the build data carries them ("GameProfile" resource).
struct GameProfileEditorValues {
    bool disableAnalytics = false;
    bool sendAnalyticsInEditorMode = false;
    bool debugAnalytics = false;
    bool debugAds = false;
    PresentationMode presentationMode = PresentationMode::Disabled;
    std::vector<int32_t> rankDefinition;
    std::vector<CountryFlagValues> countryFlags;
    bool enablePlayerDebugGizmo = true;
    bool enableBrainDebug = true;
    std::string sceneNameTutorial;
    int32_t countFieldPlayers = 0;
    std::vector<std::string> stringCharacterPosition;
    int32_t previewPlayerIndex = 1;
    bool demo = false;
    bool test1vs1 = false;
    bool testDontSteal = false;
};
ENGINE_RECORD(GameProfileEditorValues, disableAnalytics, sendAnalyticsInEditorMode, debugAnalytics, debugAds,
              presentationMode, rankDefinition, countryFlags, enablePlayerDebugGizmo, enableBrainDebug,
              sceneNameTutorial, countFieldPlayers, stringCharacterPosition, previewPlayerIndex, demo,
              test1vs1, testDontSteal);

void Apply(const GameProfileEditorValues& values, GameProfile& profile) {
    profile.disableAnalytics = values.disableAnalytics;
    profile.sendAnalyticsInEditorMode = values.sendAnalyticsInEditorMode;
    profile.debugAnalytics = values.debugAnalytics;
    profile.debugAds = values.debugAds;
    profile.presentationMode = values.presentationMode;
    profile.rankDefinition = values.rankDefinition;
    profile.countryFlags.clear();
    for (const auto& flag : values.countryFlags)
        profile.countryFlags.push_back({flag.countryCode, flag.countryName, nullptr});
    profile.enablePlayerDebugGizmo = values.enablePlayerDebugGizmo;
    profile.enableBrainDebug = values.enableBrainDebug;
    profile.sceneNameTutorial = values.sceneNameTutorial;
    profile.countFieldPlayers = values.countFieldPlayers;
    profile.stringCharacterPosition = values.stringCharacterPosition;
    profile.previewPlayerIndex = values.previewPlayerIndex;
    profile.demo = values.demo;
    profile.test1vs1 = values.test1vs1;
    profile.testDontSteal = values.testDontSteal;
}

template <class Wanted>
Wanted ReadAs(const GameProfile::DefaultValue& value) {
    return std::visit([](auto stored) { return static_cast<Wanted>(stored); }, value);
}

}  // namespace

void GameProfile::RegisterTemplate() {
    engine::Templates::Register("GameProfile", [](engine::SceneObject& root) {
        auto& profile = root.AddComponent<GameProfile>();
        const std::optional<std::string> text = engine::Resources::LoadText("GameProfile");
        if (!text) {
            engine::Log::Warning("GameProfile: no editor values in the build data");
            return;
        }
        engine::MappingProblems problems;
        if (auto values = engine::FromJsonText<GameProfileEditorValues>(*text, &problems))
            Apply(*values, profile);
        for (const auto& problem : problems)
            engine::Log::Warning("GameProfile: " + problem.ToString());
    });
}

void GameProfile::Awake() {
    tips.clear();
    Items::Initialize();
}

void GameProfile::MemorizeDefaultValue(const std::string& key, DefaultValue value) {
    defaultValues.try_emplace(key, value);
}

float GameProfile::GetDefaultValueFloat(const std::string& key) const {
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? 0.0f : ReadAs<float>(found->second);
}

bool GameProfile::GetDefaultValueBool(const std::string& key) const {
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? false : ReadAs<bool>(found->second);
}

int32_t GameProfile::GetDefaultValueInt(const std::string& key) const {
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? 0 : ReadAs<int32_t>(found->second);
}

}  // namespace courtrover
