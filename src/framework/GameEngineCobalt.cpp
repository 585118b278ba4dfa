/*
 * Resolves experiment keys to group names, either at once or through a routine that waits for the
 * value. Debug overrides are consulted before received values, and the caller's default comes
 * last. ReceivedValues replaces the list and raises an event per entry, which is what ends a
 * pending wait early; Reset empties the list and lets user data fill it again. Overrides are kept
 * in memory and stored per player only on an explicit save. The two test classes at the end map a
 * group name to game rules through CurrentSegment.
 */
#include "framework/GameEngineCobalt.h"

#include <algorithm>
#include <array>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/core/Engine.h"
#include "engine/core/RunService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"
#include "framework/SegmentsManager.h"

namespace courtrover {

namespace {

// Held by the engine as a service rather than by the component, so OnValueChanged can be static
// and needs no instance.
struct CobaltEvents {
    engine::Event<GameEngineCobalt, const std::string&, const std::string&> valueChanged;
};

// Overrides never apply in Production builds; a build that cannot say what it is counts as one.
bool OverridesApply() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    return settings && settings->buildType != GameEngineBuildSettings::BuildType::Production;
}

// Without loaded settings or without a list in them, no key counts as deactivated.
bool Deactivated(const std::string& key) {
    const GameSettings* settings = GameSettings::Loaded();
    if (!settings || !settings->CobaltDeactivatedTrials) return false;
    const auto& trials = *settings->CobaltDeactivatedTrials;
    return std::find(trials.begin(), trials.end(), key) != trials.end();
}

float WaitLimit(float maxDelayOverrule) {
    // Zero is a valid overrule, so only a negative number falls through to the settings. For
    // example, -1 with a CobaltResponseMaxDelay of 3 gives 3 seconds, and with 0 there it gives
    // the built-in 5.
    if (maxDelayOverrule >= 0.0f) return maxDelayOverrule;
    // Without title data the built-in wait applies rather than reading settings that are not there.
    const GameSettings* settings = GameSettings::Loaded();
    if (settings && settings->CobaltResponseMaxDelay > 0.0f) return settings->CobaltResponseMaxDelay;
    return GameEngineCobalt::kDefaultMaxDelaySeconds;
}

}  // namespace

engine::Event<GameEngineCobalt, const std::string&, const std::string&>& GameEngineCobalt::OnValueChanged() {
    return engine::Engine::Current().Service<CobaltEvents>().valueChanged;
}

// A linear search in which the first entry wins if a key occurs twice. The result points into the
// list passed in, so it must not be kept across a change to that list.
const std::string* GameEngineCobalt::Find(const Values& values, const std::string& key) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
    return found == values.end() ? nullptr : &found->second;
}

std::string GameEngineCobalt::GetSegment(const std::string& key, const std::string& defaultValue,
                                         bool backupUserData) const {
    // The order of these checks is the precedence: a deactivated trial answers the default before
    // overrides or received values are looked at.
    if (key.empty() || Deactivated(key)) return defaultValue;
    if (auto override = GetDebugOverride(key)) return override->Value;
    if (const std::string* value = Find(values, key)) return *value;
    // SegmentsManager is a fallback for keys with no received value, and gets the same default to
    // answer with.
    if (backupUserData) {
        if (const SegmentsManager* segments = SegmentsManager::Instance())
            return segments->GetCobaltSegment(key, defaultValue);
    }
    return defaultValue;
}

void GameEngineCobalt::GetSegment(const std::string& key, const std::string& defaultValue,
                                  OnSegment onSuccess, float maxDelayOverrule) {
    if (auto override = GetDebugOverride(key)) {
        if (onSuccess) onSuccess(override->Value, true);
        return;
    }
    StartRoutine(WaitForSegment(key, defaultValue, std::move(onSuccess), WaitLimit(maxDelayOverrule)));
}

// The strings and the callback are taken by value because the routine goes on after the caller has
// returned; references to the caller's arguments could dangle by the time the wait ends.
engine::Routine GameEngineCobalt::WaitForSegment(std::string key, std::string defaultValue,
                                                 OnSegment onSuccess, float limit) {
    const auto answer = [&onSuccess](const std::string& value, bool received) {
        if (onSuccess) onSuccess(value, received);
    };
    if (Deactivated(key)) {
        answer(defaultValue, false);
        co_return;
    }
    if (const std::string* value = Find(values, key)) {
        answer(*value, true);
        co_return;
    }
    // Shared by this routine and the listener. Whichever comes first sets answered, and the other
    // then stays silent, so the callback runs once.
    auto waiting = std::make_shared<Waiting>();
    waiting_.push_back(waiting);
    waiting->listener = OnValueChanged().Subscribe(
        *this, [waiting, key, onSuccess](const std::string& k, const std::string& v) {
            // The event is raised for every received key, so other keys have to be filtered out
            // here.
            if (waiting->answered || k != key) return;
            waiting->answered = true;
            OnValueChanged().Unsubscribe(waiting->listener);
            if (onSuccess) onSuccess(v, true);
        });
    // Real seconds: a paused game must not hold a look-up for ever.
    co_await engine::WaitRealSeconds(limit);
    // The entry stays listed for the whole limit, even when the value came early, and is removed
    // here in both cases. Reset can therefore reach the listener of a wait that is still running.
    std::erase(waiting_, waiting);
    if (waiting->answered) co_return;
    waiting->answered = true;
    OnValueChanged().Unsubscribe(waiting->listener);
    answer(defaultValue, false);
}

bool GameEngineCobalt::IsInSegment(const std::string& segment, const std::string& value) const {
    if (value.empty()) return false;
    // Passing false leaves SegmentsManager out: membership rests on overrides and received values
    // alone.
    const std::string group = GetSegment(segment, std::string(), false);
    return !group.empty() && group == value;
}

std::string GameEngineCobalt::CurrentSegment(const std::string& key, const std::string& defaultValue) {
    const GameEngineCobalt* cobalt = Instance();
    return cobalt ? cobalt->GetSegment(key, defaultValue, true) : defaultValue;
}

// The default is "Control" itself, so an unknown or deactivated key counts as not enabled, while
// any other group, "A" included, counts as enabled.
bool GameEngineCobalt::IsTestEnabled(const std::string& key) {
    return CurrentSegment(key, "Control") != "Control";
}

std::vector<std::string> GameEngineCobalt::GetAllSegments(bool includeDebugSegments) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    if (!includeDebugSegments) return keys;
    // A key that has arrived and is also in DebugSegments is listed once, at its place among the
    // received ones.
    for (const auto& key : DebugSegments)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return keys;
}

// Replaces the whole list, so a key absent from the new values is forgotten. The argument must not
// be the values member itself, which is emptied before the argument is read.
void GameEngineCobalt::ReceivedValues(const Values& newValues) {
    values.clear();
    for (const auto& [key, value] : newValues) {
        values.emplace_back(key, value);
        // Raised right after its own entry is stored: a listener can look up this key, but later
        // keys of the same batch are not there yet, and on a first batch initialized is still
        // false.
        OnValueChanged().Raise(key, value);
    }
    initialized = true;
    if (SegmentsManager* segments = SegmentsManager::Instance()) segments->UpdateCobaltSegments(values);
}

void GameEngineCobalt::UpdateFromUserData(const std::optional<Values>& userValues) {
    // User data only fills the gap before the first reply; once values were received it is ignored
    // until Reset.
    if (userValues && !initialized) values = *userValues;
}

void GameEngineCobalt::Reset() {
    values.clear();
    initialized = false;
    // The entries stay in waiting_, since each routine is still running and erases its own when
    // its limit is over.
    for (const auto& waiting : waiting_)
        OnValueChanged().Unsubscribe(waiting->listener);
}

std::optional<GameEngineCobaltDebugOverride> GameEngineCobalt::GetDebugOverride(
    const std::string& key) const {
    // Overrides may be present in memory in a Production build, but they are not applied there.
    if (!debugOverrides || !OverridesApply()) return std::nullopt;
    for (const auto& entry : *debugOverrides)
        if (entry.Key == key) return entry;
    return std::nullopt;
}

// Changes the list in memory only; SaveDebugOverrides has to be called for the change to outlast a
// login, which reloads the stored list.
void GameEngineCobalt::SetDebugOverride(const std::string& key, const std::string& value) {
    if (!debugOverrides) debugOverrides.emplace();
    for (auto& entry : *debugOverrides) {
        if (entry.Key == key) {
            entry.Value = value;
            return;
        }
    }
    debugOverrides->push_back({key, value});
}

void GameEngineCobalt::ResetDebugOverride(const std::string& key) {
    if (debugOverrides) std::erase_if(*debugOverrides, [&](const auto& entry) { return entry.Key == key; });
}

void GameEngineCobalt::SetDebugOverrides(
    const std::optional<std::vector<std::pair<std::string, std::string>>>& overrides) {
    // Merges into the present overrides: keys not named keep theirs, and no list at all changes
    // nothing.
    if (!overrides) return;
    for (const auto& [key, value] : *overrides)
        SetDebugOverride(key, value);
}

void GameEngineCobalt::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { debugOverrides.reset(); });
    PlayerAccount::onPlayerLogin.Subscribe(*this, [this] { LoadDebugOverrides(); });
}

void GameEngineCobalt::RegisterTemplate() {
    engine::Templates::Register("GameEngineCobalt", [](engine::SceneObject& root) {
        root.AddComponent<GameEngineCobalt>().DebugSegments = {
            "match_making", "piggy_bank_abtest", "team_strength_unlock2", "soft_launch_tutorial", "stamina"};
    });
}

void GameEngineCobalt::ResetDebugOverrides(bool save) {
    // Dropped before saving, so that the save finds no list and removes the stored key.
    debugOverrides.reset();
    if (save) SaveDebugOverrides();
}

namespace {

std::string PlayerId() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->userProfile.userPlayerAccountID : std::string();
}

}  // namespace

void GameEngineCobalt::SaveDebugOverrides() {
    const std::string player = PlayerId();
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!OverridesApply() || player.empty() || !storage) return;
    // The player's id is part of the key, so accounts sharing a device keep separate lists.
    const std::string key = kDebugOverridesKeyPrefix + player;
    if (!debugOverrides || debugOverrides->empty()) {
        storage->plist.Remove(key);
        return;
    }
    engine::Json list = engine::Json::array();
    // Stored as an array of objects, such as [{"Key":"stamina","Value":"A"}]. LoadDebugOverrides
    // reads the same two names, so they must change together.
    for (const auto& entry : *debugOverrides)
        list.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
    storage->plist.setString(key, list.dump());
    storage->Save(true);
}

void GameEngineCobalt::LoadDebugOverrides() {
    // Cleared before any early return, so a player with no stored or readable list does not
    // inherit the previous player's overrides.
    debugOverrides.reset();
    const std::string player = PlayerId();
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!OverridesApply() || player.empty() || !storage) return;
    const std::string key = kDebugOverridesKeyPrefix + player;
    if (!storage->plist.ContainsKey(key)) return;
    const std::optional<engine::Json> parsed = engine::ParseJson(storage->plist.getString(key));
    if (!parsed || !parsed->is_array()) return;
    const engine::Json& list = *parsed;
    debugOverrides.emplace();
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        // A field that is missing or not text reads as an empty string instead of failing the
        // load.
        const auto text = [&](const char* name) {
            const auto found = entry.find(name);
            return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        debugOverrides->push_back({text("Key"), text("Value")});
    }
}

std::string CobaltTestPiggyBank::Group() {
    return GameEngineCobalt::CurrentSegment("piggy_bank_abtest", "Control");
}

CobaltTestPiggyBank::RewardsType CobaltTestPiggyBank::GetUserRewardsType() {
    const std::string group = Group();
    if (group == "C") return RewardsType::Reduced;
    if (group == "B") return RewardsType::Iap;
    // Group "A", "Control" and unknown groups all end here.
    return RewardsType::Normal;
}

int CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(int tier, bool isLeagueTier) {
    static constexpr std::array<int, 6> kGroupA{0, 80, 135, 190, 240, 265};
    static constexpr std::array<int, 6> kGroupB{0, 85, 145, 200, 250, 300};
    static constexpr std::array<int, 6> kGroupC{0, 75, 125, 175, 225, 250};
    const std::string group = GameEngineCobalt::CurrentSegment("team_strength_unlock2", "undefined");
    // Any group other than "A" or "B", including the "undefined" default, uses the third table.
    const auto& table = group == "A" ? kGroupA : group == "B" ? kGroupB : kGroupC;
    // Tiers count from 1 and are clamped: tier 3 reads index 2, which is 145 in group B, and tier
    // 0 is treated as tier 1. A league tier takes the last column whatever its number.
    const int index = isLeagueTier ? 5 : std::clamp(tier, 1, 6) - 1;
    return table[static_cast<size_t>(index)];
}

CobaltTestTeamStrengthUnlock::HandOvers& CobaltTestTeamStrengthUnlock::ThisRun() {
    return engine::RunService<HandOvers>();
}

bool CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(int tier, bool isLeagueTier) {
    const auto& userTeamStrength = ThisRun().userTeamStrength;
    // Without the handed-over function the strength is 0, which meets tier 1 alone, as its
    // requirement is 0 in every table.
    const int32_t strength = userTeamStrength ? userTeamStrength() : 0;
    return strength >= GetRequiredTeamStrength(tier, isLeagueTier);
}

}  // namespace courtrover
