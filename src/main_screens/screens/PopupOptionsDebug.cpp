// The debug page of the options: the game profile's switches, each a row whose button shows its value and
// flips it, filled only outside Production builds (where the switches read their defaults and the rows are
// hidden), and the start of automated play when the popup closes with it chosen.

#include <array>
#include <iterator>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "debug/Autoplay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PopupOptions.h"
#include "services/GameEngineServices.h"
#include "services/watchdog/ANRNightjar.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using Switch = GameEngineSerializableDebugValue<bool> GameProfile::*;

// Ties a row's object name to the profile member it shows. The value is a pointer to member, so an
// entry holds no profile, and the table can be built before a GameProfile is awake. The on and off
// words are passed through Translate when the label is set.
struct DebugSwitch {
    const char* row;
    const char* title;
    Switch value;
    const char* on = "ON";
    const char* off = "OFF";
};

// The position in this table is the switch's index: the layout builds the rows in this order, and
// a tap hands the same index to OnDebugSwitchClicked. Being a local static, the table is ready
// whenever the layout first asks for it, whatever the start-up order of the source files.
const std::array<DebugSwitch, 21>& DebugSwitches() {
    // The length must match the list. A shorter list would still compile, but its tail would hold
    // null names and null member pointers, which UpdateDebugOptions would go on to use.
    static const std::array<DebugSwitch, 21> switches{{
        {"ButtonDebugMenus", "MENUS", &GameProfile::debugMenus, "SHOW", "HIDE"},
        {"ButtonDebugCloth", "CLOTH", &GameProfile::debugCloth},
        {"ButtonDebugAvatars", "AVATARS", &GameProfile::debugAvatars},
        {"ButtonDebugPlayer", "PLAYER", &GameProfile::debugPlayer},
        {"ButtonDebugTiers", "STADIUMS", &GameProfile::debugStadiums},
        {"ButtonDebugTrophies", "TROPHIES", &GameProfile::debugTrophies},
        {"ButtonDebugFormations", "FORMATIONS", &GameProfile::debugFormations},
        {"ButtonDebugXP", "RANK", &GameProfile::debugRank},
        {"ButtonDebugCards", "CARDS", &GameProfile::debugCards},
        {"ButtonDebugMission", "MISSIONS", &GameProfile::debugMissions},
        {"ButtonDebugMatchCreator", "MATCH CREATOR", &GameProfile::debugMatchCreator},
        {"ButtonDebugMatchSimulation", "MATCH SIMULATION", &GameProfile::debugMatchSimulation},
        {"ButtonDebugGatcha", "GATCHA", &GameProfile::debugGatcha},
        {"ButtonDebugLeaderboards", "LEADERBOARDS", &GameProfile::debugLeaderboards},
        {"ButtonDebugDisableFrameplay", "DISABLE FRAMEPLAY", &GameProfile::debugDisableFrameplay},
        {"ButtonDebugTournamentRoundSimulation", "TOURNAMENTS", &GameProfile::debugTournaments},
        {"ButtonDebugWinStreak", "WIN STREAK", &GameProfile::debugWinStreak},
        {"ButtonDebugCommunityChallenges", "COMMUNITY CHALLENGES", &GameProfile::debugCommunityChallenges},
        {"ButtonDebugPiggyBank", "PIGGY BANK", &GameProfile::debugPiggyBank},
        {"ButtonDebugHoopPacks", "HOOP PACKS", &GameProfile::debugHoopPacks},
        {"ButtonDebugSceneLoad", "SCENE LOAD", &GameProfile::debugSceneLoad},
    }};
    return switches;
}

// The page's switches kept by the page itself.
GameEngineSerializableDebugValue<bool>& DebugCobalt() {
    // Made on the first call and then shared by the label, the segment rows and the click handler,
    // which therefore see one value.
    static GameEngineSerializableDebugValue<bool> value{"Cobalt"};
    return value;
}

// Both lists are indexed by the enumeration's number, and their lengths set where Next wraps, so a
// new enumeration value needs its name here at the same position.
constexpr const char* kPresentationModes[] = {"Disabled", "NoDebug", "NoHUD"};
constexpr const char* kMemoryTests[] = {"OFF", "QUICK_MATCHES", "EMPTY_SCENE_MATCHES"};

// The next value of a cycling enumeration, after the last back to the first.
template <class E, size_t N>
E Next(E value, const char* const (&)[N]) {
    // The array is passed for its length alone. With three names, 0 goes to 1, 1 to 2, and 2 gives
    // 3 % 3 = 0; a stray value such as 7 gives 8 % 3 = 2, so a tap brings it back into range.
    return static_cast<E>((static_cast<size_t>(value) + 1) % N);
}

// A value with no name gives an empty caption instead of a read past the array; a negative one
// becomes a huge index and ends the same way.
template <class E, size_t N>
const char* NameOf(E value, const char* const (&names)[N]) {
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "";
}

// The automated player's switches the page offers while automated play is chosen.
struct AutoplaySwitch {
    const char* row;
    const char* title;
    // A plain bool, unlike the profile's switches, so it is read and written directly with no
    // value() or setValue().
    bool GameEngineAutoplayBase::*value;
};

// In the order the rows stand under automated play's own row.
constexpr AutoplaySwitch kAutoplaySwitches[] = {
    {"ButtonDebugAutoClickDelayAssetLoading", "AUTOPLAY ASSET LOADING DELAY",
     &GameEngineAutoplayBase::delayAssetLoading},
    {"ButtonDebugAutoClickLog", "AUTOPLAY LOG", &GameEngineAutoplayBase::IsLogEnabled},
    {"ButtonDebugAutoClickAnalytics", "AUTOPLAY ANALYTICS", &GameEngineAutoplayBase::IsAnalyticsEnabled},
    {"ButtonDebugAutoClickSimulateConnectionLoss", "AUTOPLAY CONNECTION LOSS",
     &GameEngineAutoplayBase::simulateConnectionLoss},
    {"ButtonDebugAutoClickSimulateCacheMiss", "AUTOPLAY CACHE MISS",
     &GameEngineAutoplayBase::simulateCacheMiss},
    {"ButtonDebugAutoClickSimulateSlowNetwork", "AUTOPLAY SLOW NETWORK",
     &GameEngineAutoplayBase::simulateSlowNetworkConnections},
    {"ButtonDebugAutoClickIncludeGameScene", "AUTOPLAY INCLUDE GAMEPLAY",
     &GameEngineAutoplayBase::includeGameScene},
    {"ButtonDebugAutoClickClearCache", "AUTOPLAY CLEAR CACHE", &GameEngineAutoplayBase::randomClearCache},
};

// Callers pass the result through Translate, so these words serve as localization keys.
const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

// The tables are private to this source file; the layout builds its rows from them through this
// function and the ones below.
size_t PopupOptions::AutoplaySwitchCount() {
    return std::size(kAutoplaySwitches);
}

// The index is not checked here and must be below AutoplaySwitchCount(); the title getter has the
// same condition.
const char* PopupOptions::AutoplaySwitchRow(size_t index) {
    return kAutoplaySwitches[index].row;
}

const char* PopupOptions::AutoplaySwitchTitle(size_t index) {
    return kAutoplaySwitches[index].title;
}

size_t PopupOptions::DebugSwitchCount() {
    return DebugSwitches().size();
}

// Takes an index below DebugSwitchCount(), unchecked, as does the title getter below.
const char* PopupOptions::DebugSwitchRow(size_t index) {
    return DebugSwitches()[index].row;
}

const char* PopupOptions::DebugSwitchTitle(size_t index) {
    return DebugSwitches()[index].title;
}

// Looks the row up by object name under the options column. The result is null if the column is
// not bound, no object has that name, or the object is not a button row, so callers test it before
// use.
PanelOptionNodeButton* PopupOptions::DebugRow(const char* name) const {
    engine::Transform* row = panelOptionsNode ? panelOptionsNode->Find(name) : nullptr;
    return row ? row->Owner().GetComponent<PanelOptionNodeButton>() : nullptr;
}

// The header and the rows stand only outside Production builds.
void PopupOptions::ShowDebugRows(bool shown) {
    // The header carries no button row component, so DebugRow would not find it and it is looked
    // up directly.
    if (engine::Transform* header = panelOptionsNode ? panelOptionsNode->Find(kDebugHeader) : nullptr)
        header->Owner().SetActive(shown);
    for (const DebugSwitch& entry : DebugSwitches())
        if (PanelOptionNodeButton* row = DebugRow(entry.row)) row->Owner().SetActive(shown);
    for (const char* name : kDebugActionRows)
        if (PanelOptionNodeButton* row = DebugRow(name)) row->Owner().SetActive(shown);
    // This sets the automated play rows without regard to enableAutoplay. UpdateDebugOptions sets
    // the same rows again from that flag, so whichever of the two runs last decides whether they
    // are seen.
    for (const AutoplaySwitch& entry : kAutoplaySwitches)
        if (PanelOptionNodeButton* row = DebugRow(entry.row)) row->Owner().SetActive(shown);
    // The sliders are not button rows, so they are reached through the popup's own references,
    // which may be unbound.
    for (const auto* slider : {&sliderDebugAutoPlaySimualteError, &sliderDebugAutoPlaySimualteRequestRetry})
        if (*slider) (*slider)->Owner().SetActive(shown);
}

// Repaints the page from the current state and changes no setting. Without a profile it returns at
// once, leaving every label and row as it was, those of automated play included.
void PopupOptions::UpdateDebugOptions() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile) return;
    const auto label = [this](const char* row, const std::string& text) {
        if (PanelOptionNodeButton* found = DebugRow(row)) found->SetLabel(text);
    };
    // The entry's member pointer is applied to the live profile. With debugMenus on, the row shows
    // the translation of SHOW; with debugCloth on, that of ON, the default word.
    for (const DebugSwitch& entry : DebugSwitches())
        label(entry.row,
              GameEngineLocalization::Translate((profile->*entry.value).value() ? entry.on : entry.off));
    // These two names go to the label as they are, without translation, unlike the on and off
    // words.
    label(kDebugPresentationModeRow, NameOf(profile->presentationMode, kPresentationModes));
    label(kDebugMemoryTestRow, NameOf(profile->debugMemoryTest, kMemoryTests));
    label(kDebugRateBoxRow, GameEngineLocalization::Translate(OnOff(profile->debugRateBox)));
    label(kDebugSegmentsRow, GameEngineLocalization::Translate(OnOff(DebugCobalt().value())));
    UpdateSegmentRows();
    label(kDebugSeasonsRow, GameEngineLocalization::Translate(OnOff(profile->debugSeasons.value())));
    UpdateSeasonRows();
    label(kDebugAutoPlayRow, GameEngineLocalization::Translate(OnOff(enableAutoplay)));
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present();
    for (const AutoplaySwitch& entry : kAutoplaySwitches) {
        PanelOptionNodeButton* row = DebugRow(entry.row);
        if (!row) continue;
        // The rows need both the choice on this page and an automated player to act on. The label
        // below is refreshed even while the row is hidden, so it is right when the row appears.
        row->Owner().SetActive(enableAutoplay && autoplay);
        if (autoplay) row->SetLabel(GameEngineLocalization::Translate(OnOff(autoplay->*entry.value)));
    }
    // The fault chances: a percentage of failed back-end calls, and a share of sends treated as needing a
    // retry.
    const Autoplay* player = Autoplay::InstanceIfAwake();
    // The two chances live in different objects and units. The call failure chance is kept out of
    // 100, so 100 puts its slider at 1, while the retry chance already uses the slider's scale. If
    // the object is absent, the slider shows 0.
    const std::pair<engine::Ref<PanelOptionNodeSlider>*, float> sliders[] = {
        {&sliderDebugAutoPlaySimualteError, player ? player->playfabCallSimulateFailChance / 100 : 0},
        {&sliderDebugAutoPlaySimualteRequestRetry, autoplay ? autoplay->requestRetrySimulateFailChance : 0}};
    for (const auto& [slider, value] : sliders) {
        if (!*slider) continue;
        (*slider)->Owner().SetActive(enableAutoplay && autoplay);
        // Set without notifying, so that repainting does not run the change handlers and write the
        // shown value back, which includes the 0 that stands for an absent player.
        if ((*slider)->slider) (*slider)->slider->SetValueWithoutNotify(value);
    }
}

// The reverse of the division in UpdateDebugOptions: a slider at 0.25 stores 25. The two factors
// must stay in step, or the slider would jump at the next repaint.
void PopupOptions::OnDebugAutoplaySimulateErrorChanged(float value) {
    if (Autoplay* player = Autoplay::InstanceIfAwake()) player->playfabCallSimulateFailChance = value * 100;
}

// Stored unscaled: a slider at 0.25 stores 0.25. Without an automated player the change is
// dropped.
void PopupOptions::OnDebugAutoplaySimulateRequestRetriesChanged(float value) {
    if (GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present())
        autoplay->requestRetrySimulateFailChance = value;
}

void PopupOptions::OnDebugGenerateANR() {
    watchdog::ANRNightjar::CreateANR();
}

// Switched off, every season this device disabled is on again.
void PopupOptions::OnDebugSeasonsClicked() {
    mainmenu::Click();
    GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile) return;
    // The new value is stored first and read again below, so the clearing runs on the way from on
    // to off and not the other way.
    profile->debugSeasons.setValue(!profile->debugSeasons.value());
    if (!profile->debugSeasons.value()) {
        // Clears the flags while the rows are about to go, since a season left disabled would have
        // no row to turn it back on. Seasons without such a flag are passed over.
        if (SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
            seasons && seasons->seasonsConfiguration)
            for (SeasonConfiguration& season : seasons->seasonsConfiguration->Seasons)
                if (season.debugDisabled) season.debugDisabled->setValue(false);
        // The main menu's badge depends on which seasons are on, so it is refreshed after the
        // flags are cleared. Any missing link in the chain skips it.
        const MenuManager* menus = MenuManager::Current();
        if (menus && menus->MenuMain && menus->MenuMain->panelSeasonBadge)
            menus->MenuMain->panelSeasonBadge->UpdateSeasonBadge();
    }
    UpdateOptions();
}

// While the seasons switch is on, one row per season not yet expired that can be switched off stands under
// it.
void PopupOptions::UpdateSeasonRows() {
    PanelOptionNodeButton* parent = DebugRow(kDebugSeasonsRow);
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!parent || !profile) return;
    // The old rows go before the checks below, so switching off leaves none behind and a repaint
    // does not add a second set.
    parent->RemoveAllChildren();
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const engine::Template* seasonTemplate = engine::Templates::Find(PanelOptionNodeSeason::kTemplate);
    if (!profile->debugSeasons.value() || !seasons || !seasons->seasonsConfiguration || !seasonTemplate)
        return;
    for (const SeasonConfiguration& season : seasons->seasonsConfiguration->Seasons) {
        if (season.hasExpired() || !season.debugDisabled) continue;
        // The row is made beside the seasons row, in the same column, not inside it, so the column
        // lays it out like any other. AddChildren then ties it to the seasons row, whose
        // RemoveAllChildren clears it at the next repaint.
        engine::SceneObject& made = engine::Instantiate(*seasonTemplate, parent->GetTransform().Parent());
        auto* row = made.GetComponent<PanelOptionNodeSeason>();
        if (!row) continue;
        row->Set(season.ID, season.Name);
        parent->AddChildren(*row);
    }
}

// Automated play starts when the popup closes with it chosen; switching it on turns its fault injection,
// its log and its clicks into matches on.
void PopupOptions::OnDebugAutoClickClicked() {
    mainmenu::Click();
    // The choice belongs to the popup and flips even if no automated player is present; in that
    // case there are no settings to fill in.
    enableAutoplay = !enableAutoplay;
    // Runs on switching on only. It overwrites five of the eight switches, so one turned off by
    // hand comes back on at the next switching on. Analytics, slow network and cache clearing keep
    // their values, and switching off changes none.
    if (GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present(); autoplay && enableAutoplay) {
        autoplay->simulateConnectionLoss = true;
        autoplay->simulateCacheMiss = true;
        autoplay->IsLogEnabled = true;
        autoplay->delayAssetLoading = true;
        autoplay->includeGameScene = true;
    }
    UpdateOptions();
}

void PopupOptions::OnAutoplaySwitchClicked(size_t index) {
    mainmenu::Click();
    if (GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present();
        autoplay && index < std::size(kAutoplaySwitches)) {
        // A reference into the automated player itself, so the flip takes effect there and the
        // repaint reads it back.
        bool& value = autoplay->*kAutoplaySwitches[index].value;
        value = !value;
    }
    UpdateOptions();
}

// While the experiment switch is on, one row per experiment key stands under it.
void PopupOptions::UpdateSegmentRows() {
    PanelOptionNodeButton* parent = DebugRow(kDebugSegmentsRow);
    if (!parent) return;
    // Cleared ahead of the checks, as for the seasons, so that turning the switch off empties the
    // list.
    parent->RemoveAllChildren();
    const GameEngineCobalt* cobalt = GameEngineCobalt::InstanceIfAwake();
    const engine::Template* segmentTemplate = engine::Templates::Find(PanelOptionNodeSegment::kTemplate);
    if (!DebugCobalt().value() || !cobalt || !segmentTemplate) return;
    for (const std::string& key : cobalt->GetAllSegments(true)) {
        // Made as a sibling of the segments row so that the shared column places it, then recorded
        // as its child for the next clearing.
        engine::SceneObject& made = engine::Instantiate(*segmentTemplate, parent->GetTransform().Parent());
        auto* row = made.GetComponent<PanelOptionNodeSegment>();
        if (!row) continue;
        row->Set(key);
        parent->AddChildren(*row);
    }
}

// Steps through the names in order: from Disabled, three taps give NoDebug, NoHUD and Disabled
// again.
void PopupOptions::OnDebugPresentationModeClicked() {
    mainmenu::Click();
    if (GameProfile* profile = GameProfile::InstanceIfAwake())
        profile->presentationMode = Next(profile->presentationMode, kPresentationModes);
    UpdateOptions();
}

void PopupOptions::OnDebugMemoryTestClicked() {
    mainmenu::Click();
    if (GameProfile* profile = GameProfile::InstanceIfAwake())
        profile->debugMemoryTest = Next(profile->debugMemoryTest, kMemoryTests);
    UpdateOptions();
}

void PopupOptions::OnDebugRateBoxClicked() {
    mainmenu::Click();
    if (GameProfile* profile = GameProfile::InstanceIfAwake()) {
        profile->debugRateBox = !profile->debugRateBox;
        // The profile keeps the flag even if the services are absent; when present they are told
        // the new value, not asked to toggle.
        if (GameEngineServices* services = GameEngineServices::Instance())
            services->DebugRateBox(profile->debugRateBox);
    }
    UpdateOptions();
}

void PopupOptions::OnDebugSegmentsClicked() {
    mainmenu::Click();
    auto& value = DebugCobalt();
    value.setValue(!value.value());
    // Switching off also drops the debug overrides, which would otherwise outlast the rows that
    // list their keys.
    if (!value.value())
        if (GameEngineCobalt* cobalt = GameEngineCobalt::InstanceIfAwake()) cobalt->ResetDebugOverrides(true);
    UpdateOptions();
}

// The spinner stays until the answer, whichever it is.
void PopupOptions::OnDebugReduceStaminaClicked() {
    mainmenu::Click();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Leaves before the spinner is shown, since without a request no answer would come to hide it.
    if (!account) return;
    ShowSpinner(std::string(), -1);
    // The answer may arrive after the popup is gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    engine::Ref<PopupOptions> self(this);
    const auto done = [self] {
        if (self) self->HideSpinner();
    };
    // Success and failure both end in the same callback, and the reply's content is ignored. A
    // path that skipped it would leave the spinner up.
    account->ExecuteTyped(
        ServerFunctions::StaminaReduce, NoArguments{}, [done](const engine::Json&) { done(); },
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); });
}

void PopupOptions::OnDebugSwitchClicked(size_t index) {
    mainmenu::Click();
    GameProfile* profile = GameProfile::InstanceIfAwake();
    // The index comes from the layout's row handlers and is checked before the table is read.
    if (!profile || index >= DebugSwitches().size()) return;
    auto& value = profile->*DebugSwitches()[index].value;
    value.setValue(!value.value());
    UpdateOptions();
}

// Does not look at enableAutoplay; whoever closes the popup must have checked it.
void PopupOptions::StartAutoplay() {
    if (Autoplay* autoplay = Autoplay::InstanceIfAwake()) autoplay->EnableAutoplay();
}

}  // namespace courtrover
