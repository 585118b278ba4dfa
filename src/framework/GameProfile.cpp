/*
 * Builds the game profile from the build data and keeps default values by key. The registered
 * template adds the component, then maps one JSON text twice: onto the profile's own fields, and
 * onto a small record of resource names from which the country table is loaded. The defaults live
 * in a separate map, filled at run time.
 */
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
// resource). The country table is a resource of its own, which the profile names.
ENGINE_RECORD(GameProfile, disableAnalytics, sendAnalyticsInEditorMode, debugAnalytics, debugAds,
              presentationMode, rankDefinition, enablePlayerDebugGizmo, enableBrainDebug, sceneNameTutorial,
              countFieldPlayers, stringCharacterPosition, previewPlayerIndex, demo, test1vs1, testDontSteal,
              prototypeOpponentPlaySkillDefending, prototypeOpponentPlaySkillRunning,
              prototypeOpponentPlaySkillPassing, prototypeOpponentPlaySkillShooting);

namespace {

// The resources the profile refers to by name.
struct GameProfileReferences {
    // The profile's member of this name holds the loaded table, so it is left out of the profile's
    // record and the name is read here.
    std::string countryFlags;
};
ENGINE_RECORD(GameProfileReferences, countryFlags);

// Converts whichever type is stored: a float 0.75 reads as true or as the integer 0, and a stored
// true reads as 1.0.
template <class Wanted>
Wanted ReadAs(const GameProfile::DefaultValue& value) {
    return std::visit([](auto stored) { return static_cast<Wanted>(stored); }, value);
}

}  // namespace

void GameProfile::RegisterTemplate() {
    engine::Templates::Register("GameProfile", [](engine::SceneObject& root) {
        // Added before the text is looked up, so without build data the profile still exists with
        // its member initializers.
        auto& profile = root.AddComponent<GameProfile>();
        const std::optional<std::string> text = engine::Resources::LoadText("GameProfile");
        if (!text) {
            engine::Log::Warning("GameProfile: no editor values in the build data");
            return;
        }
        engine::MappingProblems problems;
        // Mapping problems are collected and logged as warnings; they do not stop the country
        // table from being loaded.
        engine::FromJsonText(*text, profile, &problems);
        for (const auto& problem : problems)
            engine::Log::Warning("GameProfile: " + problem.ToString());
        const std::optional<GameProfileReferences> references =
            engine::FromJsonText<GameProfileReferences>(*text);
        // With no name given, the profile keeps the default-constructed table from its
        // initializer.
        if (references && !references->countryFlags.empty())
            profile.countryFlags = CountryFlags::Load(references->countryFlags);
    });
}

void GameProfile::Awake() {
    tips.clear();
    Items::Initialize();
}

void GameProfile::MemorizeDefaultValue(const std::string& key, DefaultValue value) {
    // An existing entry keeps its type as well as its value: after 0.5f, memorizing false changes
    // nothing, and the key still reads as true.
    defaultValues.try_emplace(key, value);
}

float GameProfile::GetDefaultValueFloat(const std::string& key) const {
    // Looks up without inserting, since an entry added by a read would block the first real value
    // memorized later.
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? 0.0f : ReadAs<float>(found->second);
}

bool GameProfile::GetDefaultValueBool(const std::string& key) const {
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? false : ReadAs<bool>(found->second);
}

int32_t GameProfile::GetDefaultValueInt(const std::string& key) const {
    const auto found = defaultValues.find(key);
    // A stored float is cut toward zero, 2.9 to 2 and -2.9 to -2, and must fit the integer's
    // range.
    return found == defaultValues.end() ? 0 : ReadAs<int32_t>(found->second);
}

}  // namespace courtrover
