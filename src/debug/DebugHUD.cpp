/*
 * Draws the on-screen debug overlay and turns its button presses into changes of the match, the
 * profile, the save and the render quality. Awake notes the profile's defaults before Start loads
 * saved values over them, which is what lets the reset buttons go back. From then on OnGUI draws
 * in each pass, and a press runs a handler that changes its target and usually ends in Refresh.
 * Refresh gathers the current state into a list of texts that DrawPage merely prints. The match is
 * reached through the cheats object and may be absent, as may the profile and the storage, so
 * handlers test for them.
 */
#include "debug/DebugHUD.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "debug/MatchCheats.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Gui.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

// The colour-grading lookup table's size; the render pipeline has no colour grading of its own.
int32_t lutSize = 16;

constexpr float kButtonWidth = 150, kButtonHeight = 26, kGap = 2, kLineHeight = 18, kTextWidth = 420;
// Rows start at 50 and are 28 apart (26 and a gap of 2), so the last of 14 begins at 414 and ends
// at 440.
constexpr int kButtonsPerColumn = 14;

// Indexed by the profile's gauge position. Refresh checks that index against a literal 7, so a
// name added here needs that bound raised too.
const char* const kGaugeNames[] = {"Bottom Bar v1",   "Top Bar v1",     "Right Donut v2", "Near player v2",
                                   "Bottom Donut v2", "Near player v3", "Bottom Donut v3"};

std::string TwoDecimals(float value) {
    return engine::ToString(value, "0.00");
}

std::string OnOff(bool on) {
    return on ? "On" : "Off";
}

std::string TrueFalse(bool on) {
    return on ? "True" : "False";
}

// The last enumerator breaks out to the final return instead of having its own, so a number cast
// to the enum from outside its range still gets a name. The other switch-based name functions here
// work the same way.
const char* PresentationModeName(PresentationMode mode) {
    switch (mode) {
        case PresentationMode::NoDebug:
            return "NoDebug";
        case PresentationMode::NoHUD:
            return "NoHUD";
        case PresentationMode::Disabled:
            break;
    }
    return "Disabled";
}

const char* ResolutionName(QualityResolution resolution) {
    switch (resolution) {
        case QualityResolution::Low:
            return "Low";
        case QualityResolution::Medium:
            return "Medium";
        case QualityResolution::High:
            break;
    }
    return "High";
}

// The limit is an index into the names: 0 gives "FullRes" and 3 "EighthRes", while -1 or 4 gives
// "Unknown" rather than reading past the array.
std::string TextureQualityName(int limit) {
    static const char* const kNames[] = {"FullRes", "HalfRes", "QuarterRes", "EighthRes"};
    return limit >= 0 && limit < 4 ? kNames[limit] : "Unknown";
}

const char* AnisotropicName(engine::AnisotropicFiltering mode) {
    switch (mode) {
        case engine::AnisotropicFiltering::Enable:
            return "Enable";
        case engine::AnisotropicFiltering::ForceEnable:
            return "ForceEnable";
        case engine::AnisotropicFiltering::Disable:
            break;
    }
    return "Disable";
}

std::string SkinWeightsName(engine::SkinWeights weights) {
    switch (weights) {
        case engine::SkinWeights::None:
            return "None";
        case engine::SkinWeights::OneBone:
            return "OneBone";
        case engine::SkinWeights::TwoBones:
            return "TwoBones";
        case engine::SkinWeights::FourBones:
            return "FourBones";
        case engine::SkinWeights::Unlimited:
            break;
    }
    return "Unlimited";
}

// The cheats that act on a play, which wait for one.
bool NeedsPlay(const std::string& name) {
    // Compared with the button names as exact text. OnToggle uses the match without a null test
    // for these five, relying on this list to have turned the press away when there is none.
    static const char* const kNames[] = {"Foul", "Penalty", "ShootGoal", "ShootOutLeft", "ShootOutRight"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The page's buttons that run a cheat or switch by its name.
const std::vector<const char*>& ToggleNames() {
    // Each name is both the button's caption and the text OnToggle compares, so renaming one means
    // changing both places. "ActivateAISettings" is left out because DrawPage adds it just while
    // those settings are off.
    static const std::vector<const char*> names{"Restart",
                                                "EndPeriod",
                                                "Shootout",
                                                "SimWin",
                                                "SimLoose",
                                                "Foul",
                                                "Penalty",
                                                "ShootGoal",
                                                "ShootOutLeft",
                                                "ShootOutRight",
                                                "ActivateOpponents",
                                                "PoseOpponents",
                                                "1vs1",
                                                "FormationOwn",
                                                "FormationOpp",
                                                "Demo",
                                                "ShowStats",
                                                "Online",
                                                "AppPause",
                                                "PresentationMode",
                                                "GaugePos",
                                                "Spectators",
                                                "LUTSize",
                                                "TextureQuality",
                                                "AnisotropicFiltering"};
    return names;
}

// Points into the storage object, which keeps ownership; null when there is no storage, so callers
// test it before reading or writing.
GameEnginePropertyList* Save() {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    return storage ? &storage->plist : nullptr;
}

}  // namespace

// A test value the overlay keeps in the profile and the save.
struct DebugHUD::TestValue {
    // A pointer to member, so one loop can read or write the value on whatever profile it is
    // given.
    float GameProfile::*field;
    // Names the value in the save and also among the profile's memorized defaults.
    const char* key;
    const char* caption;
    void (DebugHUD::*changed)(float);
    // How far one press of the minus or plus button moves the value: 1 for upgrade levels, 0.1 for
    // behaviours.
    float step;
};

// One table drives memorizing, loading, resetting, listing and the plus and minus buttons. A new
// row joins all of these at once, but needs its own changed handler that stores under the same
// field and key.
const std::vector<DebugHUD::TestValue>& DebugHUD::TestValues() {
    static const std::vector<TestValue> values{
        {&GameProfile::prototypeOwnUpgradeLevel, kOwnUpgradeLevelKey,
         "Own upgrade level: ", &DebugHUD::OnOwnUpgradeLevelChanged, 1},
        {&GameProfile::prototypeOpponentUpgradeLevel, kOpponentUpgradeLevelKey,
         "Opponent upgrade level: ", &DebugHUD::OnOpponentUpgradeLevelChanged, 1},
        {&GameProfile::prototypeOpponentPlaySkillDefending, kSkillDefendingKey,
         "Opponent Behaviour Defending: ", &DebugHUD::OnOpponentDefendingChanged, 0.1f},
        {&GameProfile::prototypeOpponentPlaySkillRunning, kSkillRunningKey,
         "Opponent Behaviour Running: ", &DebugHUD::OnOpponentRunningChanged, 0.1f},
        {&GameProfile::prototypeOpponentPlaySkillPassing, kSkillPassingKey,
         "Opponent Behaviour Passing: ", &DebugHUD::OnOpponentPassingChanged, 0.1f},
        {&GameProfile::prototypeOpponentPlaySkillShooting, kSkillShootingKey,
         "Opponent Behaviour Shooting: ", &DebugHUD::OnOpponentShootingChanged, 0.1f},
    };
    return values;
}

// Defined here, where MatchCheats is a complete type, as destroying a unique_ptr to it requires.
DebugHUD::~DebugHUD() = default;

// Takes ownership and destroys any cheats held before. Start decides from them whether team info
// is shown and does not look again, so they have to be set before Start to count there.
void DebugHUD::SetCheats(std::unique_ptr<MatchCheats> cheats) {
    cheats_ = std::move(cheats);
}

void DebugHUD::Awake() {
    // Shown until CountFrame has its first average.
    counter_ = "99";
    if (panelOptions) panelOptions->SetActive(false);
    // The profile is fetched once, here. If it isn't awake yet the pointer stays null, and the
    // parts of the overlay that depend on it are skipped.
    profile_ = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    if (!profile_) return;
    // Must come before LoadSettings: once saved values are in the fields, the original ones could
    // no longer be memorized for the reset buttons.
    profile_->MemorizeDefaultValue(kGaugePosKey, profile_->prototypeGaugePos);
    for (const TestValue& value : TestValues())
        profile_->MemorizeDefaultValue(value.key, profile_->*value.field);
}

void DebugHUD::Start() {
    // The scene's light, once the scene is whole.
    if (!light) light = engine::Engine::Current().FindObjectOfType<engine::Light>(true);
    LoadSettings();
    // Shown for an ordinary match and also when there are no cheats at all; hidden for a spectated
    // match and a tutorial.
    teamInfoShown_ = !(cheats_ && (cheats_->IsSpectated() || cheats_->IsTutorial()));
    // A stadium opened on its own, outside the game's road, is drawn with four samples.
    if (profile_ && profile_->startedLevelScene) engine::QualitySettings::SetAntiAliasing(4);
    UpdateUISkillWin();
}

// A spectated match keeps the profile's values as they are, with nothing read from the save.
void DebugHUD::LoadSettings() {
    if (!profile_ || (cheats_ && cheats_->IsSpectated())) return;
    const GameEnginePropertyList* save = Save();
    if (!save) return;
    profile_->prototypeGaugePos = save->getInt(kGaugePosKey, 0);
    // With this flag set the profile's test values win over the saved ones. The gauge position,
    // read above, is loaded either way.
    if (profile_->prototypeSetOpponentSkillValues) return;
    // The current value is handed over as the fallback, so a key missing from the save leaves its
    // field unchanged.
    for (const TestValue& value : TestValues())
        profile_->*value.field = save->getFloat(value.key, profile_->*value.field);
}

void DebugHUD::Update() {
    CountFrame();
}

// Averages the frame rate over 61 frames, so that the counter stays readable instead of changing
// with each frame.
void DebugHUD::CountFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows: from
    // 0.016 s, a frame of 0.1 s lifts it to 0.0244 s.
    deltaTime_ += (engine::Time::UnscaledDeltaTime() - deltaTime_) * 0.1f;
    // Capped at 99 because the counter has two digits; a smoothed time of zero also counts as 99,
    // which avoids dividing by it.
    fpsHis_ += deltaTime_ > 0 ? std::min(1.0f / deltaTime_, 99.0f) : 99.0f;
    // The count is raised before the test, so frames 1 to 60 return here and frame 61 publishes
    // the average and starts a new sum.
    if (++fpsHisCount_ <= 60) return;
    const auto average = static_cast<int32_t>(fpsHis_ / static_cast<float>(fpsHisCount_));
    fpsHis_ = 0;
    fpsHisCount_ = 0;
    // Always two characters, with a leading zero when needed: 60 gives "60" and 7 gives "07".
    counter_ = {static_cast<char>('0' + (average / 10) % 10), static_cast<char>('0' + average % 10)};
}

// Without cheats nothing is refused, so the page can be opened outside a match as well.
bool DebugHUD::Refused() const {
    return cheats_ && (cheats_->IsSpectated() || cheats_->IsTutorial() || cheats_->IsSlamDunk());
}

bool DebugHUD::IsPageOpen() const {
    return panelOptions && panelOptions->ActiveSelf();
}

// Opens or closes the page. A refused match ignores the press altogether, while opening calls
// Refresh so the page doesn't start with texts from an earlier time.
void DebugHUD::OnOptionsClicked() {
    if (Refused() || !panelOptions) return;
    if (IsPageOpen()) {
        ClosePage();
        return;
    }
    panelOptions->SetActive(true);
    Refresh();
}

// Handlers that change the save mostly just set a value in its property list; closing the page is
// where the storage is asked to save them. The reset buttons ask for it themselves.
void DebugHUD::ClosePage() {
    if (panelOptions) panelOptions->SetActive(false);
    SaveNow();
}

void DebugHUD::SaveNow() {
    if (GameEngineStorage* storage = GameEngineStorage::Instance()) storage->Save(true);
}

// Runs the cheat or switch of that name. Each branch changes its target and may ask for the page
// to be closed; the end of the function then either closes it or refreshes its texts. A name that
// matches no branch just refreshes.
void DebugHUD::OnToggle(const std::string& name) {
    MatchCheats* match = cheats_.get();
    // This test also guarantees a match for the foul, penalty, shooting and passing branches
    // below, which use it without checking.
    if (NeedsPlay(name) && !(match && match->CanActOnPlay())) return;
    bool close = false;
    // Leaves at once, with the page neither closed nor refreshed from here.
    if (name == "Restart") {
        if (match) match->Restart();
        return;
    }
    if (name == "EndPeriod" || name == "Shootout" || name == "SimWin" || name == "SimLoose") {
        if (match) {
            if (name == "EndPeriod") match->EndPeriod();
            if (name == "Shootout") match->Shootout();
            if (name == "SimWin" || name == "SimLoose") match->SimulateResult(name == "SimWin");
        }
        close = true;
    } else if (name == "Foul" || name == "Penalty" || name == "ShootGoal") {
        if (name == "Foul") match->Foul();
        if (name == "Penalty") match->FreeThrows();
        if (name == "ShootGoal") match->ShootTwo();
        close = true;
    } else if (name == "ShootOutLeft" || name == "ShootOutRight") {
        // The side is passed as a sign: -1 for left, 1 for right.
        match->PassOut(name == "ShootOutLeft" ? -1.0f : 1.0f);
        close = true;
    } else if (name == "ActivateAISettings") {
        // Set before the call, because ApplyTestValues does nothing while the flag is false. No
        // branch here clears it again.
        aiSettingsActive_ = true;
        ApplyTestValues();
    } else if (name == "ActivateOpponents") {
        opponentsActive = !opponentsActive;
        if (match) match->ActivatePlayers(5, 10, opponentsActive);
    } else if (name == "PoseOpponents") {
        poseOpponents = !poseOpponents;
        if (match) match->PosePlayers(5, 10, poseOpponents);
    } else if (name == "1vs1") {
        if (profile_) profile_->test1vs1 = true;
        if (match) {
            match->ActivatePlayers(1, 5, false);
            match->ActivatePlayers(6, 10, false);
            match->Prepare1vs1();
        }
        close = true;
    } else if (name == "FormationOwn" || name == "FormationOpp") {
        if (match) match->NextFormation(name == "FormationOwn");
    } else if (name == "Demo" || name == "ShowStats") {
        if (profile_) {
            bool& flag = name == "Demo" ? profile_->demo : profile_->prototypeShowStats;
            flag = !flag;
        }
        close = true;
    } else if (name == "Online") {
        if (GameEngineConnectivity* connectivity = GameEngineConnectivity::InstanceIfAwake())
            connectivity->simulateOffline = !connectivity->simulateOffline;
        close = true;
    } else if (name == "AppPause") {
        if (match) {
            // The pause state is read again after the switch: the page closes if the match now
            // runs and stays open if it is now paused, leaving the button at hand for resuming.
            match->SendAppPause(!match->IsAppPaused());
            close = !match->IsAppPaused();
        }
    } else if (name == "PresentationMode") {
        if (profile_)
            profile_->presentationMode =
                static_cast<PresentationMode>((static_cast<int32_t>(profile_->presentationMode) + 1) % 3);
    } else if (name == "GaugePos") {
        if (profile_) {
            // Switches between the first two positions; any other value, such as 4, goes to 0. The
            // result is also put in the save, so LoadSettings finds it next time.
            profile_->prototypeGaugePos = profile_->prototypeGaugePos == 0 ? 1 : 0;
            if (GameEnginePropertyList* save = Save())
                save->setInt(kGaugePosKey, profile_->prototypeGaugePos);
        }
    } else if (name == "Spectators") {
        // Cycles 0, 1, 2 and back to 0, passed on as two flags: 1 gives true and false, 2 gives
        // false and true, 0 gives false for both.
        specs = (specs + 1) % 3;
        if (match) match->ShowSpectators(specs == 1, specs == 2);
    } else if (name == "LUTSize") {
        SetLUTSize(GetLUTSize() == 16 ? 32 : 16);
    } else if (name == "TextureQuality") {
        GameEngineQuality::ApplyTextureQuality(GameEngineQuality::GetTextureQuality() == 0 ? 1 : 0);
    } else if (name == "AnisotropicFiltering") {
        GameEngineQuality::ApplyAnisotropicFiltering(GameEngineQuality::GetAnisotropicFiltering() ==
                                                             engine::AnisotropicFiltering::Disable
                                                         ? engine::AnisotropicFiltering::Enable
                                                         : engine::AnisotropicFiltering::Disable);
    }
    // A closing page needs no new texts, since opening it refreshes them. If the page wasn't open,
    // the press still ends in a refresh.
    if (close && IsPageOpen()) {
        ClosePage();
        return;
    }
    Refresh();
}

void DebugHUD::OnQualityClicked() {
    if (GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake()) {
        // The new level may bring another resolution, so it is read back from the quality object
        // afterwards and applied.
        quality->NextQualityLevel(false);
        GameEngineQuality::ApplyResolution(quality->GetResolution());
    }
    Refresh();
}

void DebugHUD::OnResolutionClicked() {
    if (GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake()) {
        // Steps through the three resolutions by number, wrapping from 2 to 0, so the enumerators
        // have to stay numbered 0 to 2.
        const auto next =
            static_cast<QualityResolution>((static_cast<int32_t>(quality->GetResolution()) + 1) % 3);
        quality->SetResolution(next, true);
        GameEngineQuality::ApplyResolution(next);
    }
    Refresh();
}

void DebugHUD::OnMultisamplingClicked() {
    const int samples = engine::QualitySettings::AntiAliasing();
    // Samples go from 0 or 1 to 2, from 2 to 4 and from 4 back to 1; a setting of 8 is left alone.
    if (samples != 8) engine::QualitySettings::SetAntiAliasing(samples <= 1 ? 2 : samples == 2 ? 4 : 1);
    Refresh();
}

void DebugHUD::OnVSyncClicked() {
    // Cycles through 0, 1 and 2.
    engine::QualitySettings::SetVSyncCount((engine::QualitySettings::VSyncCount() + 1) % 3);
    Refresh();
}

// Puts each test value back to the default memorized in Awake and removes its key from the save,
// so a later load falls back to the profile's value instead of the old one. The match gets the
// values next, and the save is written last, after the keys are gone.
void DebugHUD::OnResetAIClicked() {
    if (profile_) {
        GameEnginePropertyList* save = Save();
        for (const TestValue& value : TestValues()) {
            profile_->*value.field = profile_->GetDefaultValueFloat(value.key);
            if (save) save->Remove(value.key);
        }
        ApplyTestValues();
    }
    Refresh();
    SaveNow();
}

void DebugHUD::OnResetGameplayClicked() {
    if (profile_) {
        profile_->prototypeGaugePos = profile_->GetDefaultValueInt(kGaugePosKey);
        if (GameEnginePropertyList* save = Save()) save->Remove(kGaugePosKey);
    }
    Refresh();
    SaveNow();
}

void DebugHUD::OnResetRenderingClicked() {
    Refresh();
    SaveNow();
}

// Shared by the six handlers below. The profile and the save are changed first, so that the match
// is told and the page rebuilt with the new value already in place. Either of the two may be
// missing without stopping the other.
void DebugHUD::StoreTestValue(float GameProfile::*field, const char* key, float value) {
    if (profile_) profile_->*field = value;
    if (GameEnginePropertyList* save = Save()) save->Set(key, value);
    ApplyTestValues();
    Refresh();
}

// This and the next five just bind a field to its key, giving all of them the one signature the
// table's member pointer needs.
void DebugHUD::OnOwnUpgradeLevelChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOwnUpgradeLevel, kOwnUpgradeLevelKey, value);
}
void DebugHUD::OnOpponentUpgradeLevelChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOpponentUpgradeLevel, kOpponentUpgradeLevelKey, value);
}
void DebugHUD::OnOpponentDefendingChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOpponentPlaySkillDefending, kSkillDefendingKey, value);
}
void DebugHUD::OnOpponentRunningChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOpponentPlaySkillRunning, kSkillRunningKey, value);
}
void DebugHUD::OnOpponentPassingChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOpponentPlaySkillPassing, kSkillPassingKey, value);
}
void DebugHUD::OnOpponentShootingChanged(float value) {
    StoreTestValue(&GameProfile::prototypeOpponentPlaySkillShooting, kSkillShootingKey, value);
}

void DebugHUD::OnLightIntensityChanged(float value) {
    if (GameEnginePropertyList* save = Save()) save->Set(kLightIntensityKey, value);
    if (light) light->SetIntensity(value);
    Refresh();
}

void DebugHUD::OnRenderScaleChanged(float value) {
    engine::RenderPipeline::SetRenderScale(value);
    Refresh();
}

void DebugHUD::OnLODBiasChanged(float value) {
    GameEngineQuality::ApplyLODBias(value);
    Refresh();
}

void DebugHUD::OnParticleBudgetChanged(float value) {
    // The cast drops the fraction, so 63.9 becomes 63.
    GameEngineQuality::ApplyParticleRaycastBudget(static_cast<int>(value));
    Refresh();
}

void DebugHUD::OnSkinWeightsChanged(float value) {
    // The value is a position, not a bone count: 1 and 2 mean one and two bones, but 3 means four,
    // and anything else means unlimited. Fractions are dropped first, so 2.9 counts as 2.
    const int bones = static_cast<int>(value);
    GameEngineQuality::ApplySkinWeights(bones == 1   ? engine::SkinWeights::OneBone
                                        : bones == 2 ? engine::SkinWeights::TwoBones
                                        : bones == 3 ? engine::SkinWeights::FourBones
                                                     : engine::SkinWeights::Unlimited);
    Refresh();
}

// Reaches the match only once the AI settings have been switched on, and never a spectated one.
// Callers needn't check either; the values they stored stay in the profile and the save.
void DebugHUD::ApplyTestValues() {
    if (aiSettingsActive_ && cheats_ && !cheats_->IsSpectated()) cheats_->ApplyTestValues();
}

int32_t DebugHUD::GetLUTSize() {
    return lutSize;
}

void DebugHUD::SetLUTSize(int32_t size) {
    lutSize = size;
}

// Builds the two texts beside the frame counter. With the AI settings on they show the upgrade
// levels under test; otherwise just the right one is filled, with the opponent's own skills. Both
// are emptied first, so a side that gets no text isn't drawn with an old one.
void DebugHUD::UpdateUISkillWin() {
    teamInfoLeft_.clear();
    teamInfoRight_.clear();
    if (aiSettingsActive_) {
        if (profile_) {
            teamInfoLeft_ = "\nUpgrade: " + TwoDecimals(profile_->prototypeOwnUpgradeLevel);
            teamInfoRight_ = "\nUpgrade: " + TwoDecimals(profile_->prototypeOpponentUpgradeLevel);
        }
        // A slam dunk shows no opponent text, so the one just built is dropped.
        if (cheats_ && cheats_->IsSlamDunk()) teamInfoRight_.clear();
        return;
    }
    if (!cheats_) return;
    const MatchCheats::Opponent bot = cheats_->OpponentBot();
    const auto one = [](float value) { return engine::ToString(value, "0.0"); };
    // A skill of 0.5 with behaviours 0.2, 0.3, 0.4 and 0.6 gives "Skill:0.50" and below it "0.2,
    // 0.3, 0.4, 0.6"; the leading line break moves both down a line.
    teamInfoRight_ = "\nSkill:" + TwoDecimals(bot.skillWin) + "\n" + one(bot.defending) + ", " +
                     one(bot.running) + ", " + one(bot.passing) + ", " + one(bot.shooting);
}

// Takes a snapshot of the state for the page. DrawPage prints these texts without asking again, so
// a handler that changes something shown has to call this or its line stays out of date.
void DebugHUD::Refresh() {
    if (!Owner().ActiveInHierarchy()) return;
    std::vector<std::string> texts;
    GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake();
    texts.push_back("Quality " + GameEngineQuality::GetQualityLevelName());
    texts.push_back(std::string("PresentationMode: ") +
                    PresentationModeName(profile_ ? profile_->presentationMode : PresentationMode::Disabled));
    texts.push_back(std::string("Resolution: ") +
                    ResolutionName(quality ? quality->GetResolution() : QualityResolution::High));
    const int samples = engine::QualitySettings::AntiAliasing();
    texts.push_back("MSAA: " + (samples == 1 ? std::string("Disabled") : std::to_string(samples)));
    texts.push_back("VSync: " + std::to_string(engine::QualitySettings::VSyncCount()));
    if (light) {
        texts.push_back("Light Intensity: " + TwoDecimals(light->Intensity()));
    } else {
        // Logged at each refresh while there is no light, and the page then has no intensity line.
        engine::Log::Error("Assing light in global!");
    }
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::InstanceIfAwake();
    texts.push_back("Demo Mode: " + OnOff(profile_ && profile_->demo));
    texts.push_back("Simulate Offline: " + OnOff(connectivity && connectivity->simulateOffline));
    texts.push_back("Application Paused: " + OnOff(cheats_ && cheats_->IsAppPaused()));
    if (profile_) {
        for (const TestValue& value : TestValues())
            texts.push_back(value.caption + TwoDecimals(profile_->*value.field));
    }
    texts.push_back("LODBias: " + TwoDecimals(GameEngineQuality::GetLODBias()));
    texts.push_back("Particle Budget: " +
                    TwoDecimals(static_cast<float>(GameEngineQuality::GetParticleRaycastBudget())));
    texts.push_back("Skin Weights: " + SkinWeightsName(GameEngineQuality::GetSkinWeights()));
    texts.push_back("LUT Size: " + std::to_string(GetLUTSize()));
    texts.push_back("Texture Quality: " + TextureQualityName(GameEngineQuality::GetTextureQuality()));
    texts.push_back(std::string("Anisotropic Filtering: ") +
                    AnisotropicName(GameEngineQuality::GetAnisotropicFiltering()));
    texts.push_back("Opponents Active: " + TrueFalse(opponentsActive));
    texts.push_back("Pose Opponents: " + TrueFalse(poseOpponents));
    const int32_t gauge = profile_ ? profile_->prototypeGaugePos : 0;
    // The caption holds a line break, which DrawPage counts when spacing the lines. A position
    // outside the seven names leaves the second line blank.
    texts.push_back(std::string("Shot-Gauge Position:\n") +
                    (gauge >= 0 && gauge < 7 ? kGaugeNames[gauge] : ""));
    if (cheats_) {
        texts.push_back("Own team " + cheats_->FormationName(true));
        // An empty name for the other team leaves its line out.
        if (std::string opponent = cheats_->FormationName(false); !opponent.empty())
            texts.push_back("Opponent " + opponent);
    }
    texts.push_back("Show player stats: " + OnOff(profile_ && profile_->prototypeShowStats));
    // Swapped in whole once complete. This replaces the list DrawPage loops over, so Refresh must
    // not run during that loop.
    pageTexts_ = std::move(texts);
    UpdateUISkillWin();
}

void DebugHUD::OnGUI() {
    engine::Gui::Label({10, 10, 60, 30}, counter_);
    if (teamInfoShown_) {
        if (!teamInfoLeft_.empty()) engine::Gui::Label({80, 10, 200, 60}, teamInfoLeft_);
        if (!teamInfoRight_.empty()) engine::Gui::Label({290, 10, 240, 60}, teamInfoRight_);
    }
    // Handled before the page is drawn, so a press that opens or closes it already counts in this
    // same pass.
    if (engine::Gui::Button({540, 10, 100, kButtonHeight}, kOptionsCaption)) OnOptionsClicked();
    if (IsPageOpen()) DrawPage();
}

void DebugHUD::DrawPage() {
    std::vector<std::pair<std::string, std::function<void()>>> buttons;
    // The lambda copies the pointer, not the text; that holds because the names are string
    // literals and outlive the buttons.
    for (const char* name : ToggleNames())
        buttons.emplace_back(name, [this, name] { OnToggle(name); });
    // This button gives way to "Reset AI" once the settings are on, so the page has 32 buttons in
    // either state.
    if (!aiSettingsActive_)
        buttons.emplace_back("ActivateAISettings", [this] { OnToggle("ActivateAISettings"); });
    buttons.emplace_back("Quality", [this] { OnQualityClicked(); });
    buttons.emplace_back("Resolution", [this] { OnResolutionClicked(); });
    buttons.emplace_back("MSAA", [this] { OnMultisamplingClicked(); });
    buttons.emplace_back("VSync", [this] { OnVSyncClicked(); });
    if (aiSettingsActive_) buttons.emplace_back("Reset AI", [this] { OnResetAIClicked(); });
    buttons.emplace_back("Reset Gameplay", [this] { OnResetGameplayClicked(); });
    buttons.emplace_back("Reset Rendering", [this] { OnResetRenderingClicked(); });
    // One press a pass: a press closing the page ends its drawing.
    std::function<void()> pressed;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Fills a column downwards before starting the next: button 15 is in column 1, row 1, and
        // so sits at x 162, y 78.
        const float column = static_cast<float>(i / kButtonsPerColumn);
        const float row = static_cast<float>(i % kButtonsPerColumn);
        const engine::Rect place{10 + column * (kButtonWidth + kGap), 50 + row * (kButtonHeight + kGap),
                                 kButtonWidth, kButtonHeight};
        // The button call stands first so that each button is drawn even after one was pressed;
        // with the test in front, the rest would vanish for that pass. The first press found is
        // the one kept.
        if (engine::Gui::Button(place, buttons[i].first) && !pressed) pressed = buttons[i].second;
    }
    // The texts start to the right of the last column: 32 buttons need 3 columns, which puts them
    // at x 476.
    const float columns = std::ceil(static_cast<float>(buttons.size()) / kButtonsPerColumn);
    engine::Rect line{20 + columns * (kButtonWidth + kGap), 50, kTextWidth, kLineHeight};
    for (const std::string& text : pageTexts_) {
        engine::Gui::Label(line, text);
        // Moves down by the lines the text really takes: one line break makes 36 instead of 18.
        line.y += kLineHeight * static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
    }
    // These buttons run their handlers at once and so replace the page's texts, which is why they
    // come after the loop that prints them.
    if (aiSettingsActive_ && profile_) {
        for (const TestValue& value : TestValues())
            DrawSlider(line, value.caption, profile_->*value.field, value.step, value.changed);
    }
    // Run last, as the handler may rebuild the texts or close the page that was being drawn.
    if (pressed) pressed();
}

void DebugHUD::DrawSlider(engine::Rect& place, const std::string& caption, float value, float step,
                          void (DebugHUD::*changed)(float)) {
    const engine::Rect less{place.x, place.y, 40, kButtonHeight - 4};
    const engine::Rect more{place.x + 44, place.y, 40, kButtonHeight - 4};
    if (engine::Gui::Button(less, caption + "-")) (this->*changed)(value - step);
    if (engine::Gui::Button(more, caption + "+")) (this->*changed)(value + step);
    place.y += kButtonHeight;
}

}  // namespace courtrover
