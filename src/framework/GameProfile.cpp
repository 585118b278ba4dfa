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

// The values the editor sets on the profile, read straight onto it from the build data ("GameProfile"
// resource); the flags' pictures are not part of the data.
ENGINE_RECORD(GameProfile::CountryFlag, countryCode, countryName);
ENGINE_RECORD(GameProfile, disableAnalytics, sendAnalyticsInEditorMode, debugAnalytics, debugAds,
              presentationMode, rankDefinition, countryFlags, enablePlayerDebugGizmo, enableBrainDebug,
              sceneNameTutorial, countFieldPlayers, stringCharacterPosition, previewPlayerIndex, demo,
              test1vs1, testDontSteal, prototypeOpponentPlaySkillDefending, prototypeOpponentPlaySkillRunning,
              prototypeOpponentPlaySkillPassing, prototypeOpponentPlaySkillShooting);

namespace {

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
        engine::FromJsonText(*text, profile, &problems);
        for (const auto& problem : problems)
            engine::Log::Warning("GameProfile: " + problem.ToString());
    });
}

void GameProfile::Awake() {
    tips.clear();
    Items::Initialize();
}

const GameProfile::CountryFlag* GameProfile::GetCountryWithIsoCode(const std::string& countryCode) const {
    for (const CountryFlag& country : countryFlags)
        if (country.countryCode == countryCode) return &country;
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameProfile::GetFlagWithIsoCode(const std::string& countryCode) const {
    const CountryFlag* country = GetCountryWithIsoCode(countryCode);
    return country ? country->flag : nullptr;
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
