/*
 * Shows how the current opponent was chosen and lets a tester change it. A match configuration is
 * copied and written out to the labels; a tap on a value selects it for the shared slider row,
 * whose moves rewrite the label and, for skill and behaviour, the copy. When a touch ends with the
 * strength, tier or formation changed, a request is built from the label texts and sent through
 * the installed requester. The reply becomes the match's configuration, fills the labels again and
 * rebuilds the opponent team, while closing rebuilds that team from the panel's copy.
 */
#include "debug/screens/PanelMatchMakingDebugInfo.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "debug/screens/PanelOpponentSkill.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

constexpr engine::Color kSelected{0, 1, 1, 1};
constexpr float kSpinnerTimeout = 30;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A missing label reads as empty text, which RealOf in turn reads as 0.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string();
}

float RealOf(const engine::Ref<engine::Text>& label) {
    // The panel parses only the texts it wrote itself.
    const std::string text = TextOf(label);
    // Stays 0 when the text does not start with a number. Parsing stops at the first character
    // that does not fit, and the decimal sign is a point whatever the device's language.
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return static_cast<float>(parsed);
}

int32_t WholeOf(const engine::Ref<engine::Text>& label) {
    // Cuts the fraction off, so "150.75" gives 150.
    return static_cast<int32_t>(RealOf(label));
}

const std::vector<std::shared_ptr<FormationDefinition>>& Formations() {
    // Lives for the whole run, so that a reference to an empty list can be returned when there is
    // no manager.
    static const std::vector<std::shared_ptr<FormationDefinition>> none;
    const FormationManager* formations = FormationManager::InstanceIfAwake();
    return formations ? formations->formationDefinitions : none;
}

// Empty when the opponent has no team configuration or the team has no formation.
std::string FormationOf(const MatchConfiguration& configuration) {
    const auto& team = configuration.OpponentTeamConfiguration;
    return team && team->Formation ? team->Formation->ItemID : std::string();
}

// Any touch (or the mouse) went down, and any went up or was cancelled, this frame.
bool TouchBegan() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return engine::Input::GetMouseButtonDown(0);
}

bool TouchEnded() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
        // A cancelled touch must count as an end: otherwise the next touch would take the changed
        // texts as its starting point, and the change would never be sent.
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) return true;
    }
    return engine::Input::GetMouseButtonUp(0);
}

// One requester for all panels, made on first use and empty until SetRequester fills it.
PanelMatchMakingDebugInfo::Requester& TheRequester() {
    static PanelMatchMakingDebugInfo::Requester requester;
    return requester;
}

}  // namespace

void PanelMatchMakingDebugInfo::Show(const MatchConfiguration& configuration, std::function<void()> closed,
                                     float skillOverride) {
    Owner().SetActive(true);
    // The screen's own opponent-skill row beside the panel edits the selected value.
    if (const engine::Transform* parent = GetTransform().Parent(); parent && !sliderRow)
        sliderRow = parent->Owner().GetComponentInChildren<PanelOpponentSkill>(true);
    SetFromMatchConfiguration(configuration, skillOverride);
    onClosed = std::move(closed);
}

void PanelMatchMakingDebugInfo::Hide() {
    Owner().SetActive(false);
}

void PanelMatchMakingDebugInfo::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    // The copy carries the slider's skill and behaviour edits, so the team is built with them
    // before the callback runs.
    if (matchConfiguration) {
        if (TeamManager* teams = TeamManager::Instance()) teams->BuildOpponentTeam(*matchConfiguration);
    }
    // Taken before it runs: a second close does not load the stadium again.
    const std::function<void()> closed = std::exchange(onClosed, {});
    // The callback may destroy the panel, so it is hidden only if it still exists.
    engine::Ref<PanelMatchMakingDebugInfo> self(this);
    if (closed) closed();
    if (self) Hide();
}

void PanelMatchMakingDebugInfo::SetFromMatchConfiguration(const MatchConfiguration& configuration,
                                                          float /*skillOverride*/) {
    // A copy of its own, so slider edits do not reach the caller's configuration. It replaces the
    // earlier copy and with it any edits made there.
    matchConfiguration = std::make_shared<MatchConfiguration>(configuration);
    // Without debug info the labels keep their former texts, though the copy above is already the
    // new one.
    if (!configuration.MatchMakingDebugInfo) return;
    const MatchMakingDebugInfo& info = *configuration.MatchMakingDebugInfo;
    const OpponentConfiguration& opponent = configuration.Opponent;
    // A mode without a known name shows as empty text.
    SetText(labelMode, std::string(engine::EnumToName(configuration.MatchMakingMode).value_or("")));
    SetText(labelGamesPlayed, std::to_string(info.GamesPlayed));
    SetText(labelTier, std::to_string(info.Tier));
    SetText(labelOpponentTier, std::to_string(opponent.Tier));
    SetText(labelFormation, FormationOf(configuration));
    SetText(labelTeamStrength, std::to_string(info.TeamStrength));
    UpdateSkillFromMatchConfiguration(configuration, false);
    SetText(labelTargetTeamStrength,
            std::to_string(info.TargetTeamStrengthMin) + " - " + std::to_string(info.TargetTeamStrengthMax));
    SetText(labelTournamentSkillShift, std::to_string(info.TournamentSkillShift));
    const MatchManager* matches = MatchManager::InstanceIfAwake();
    SetActive(panelRematch, matches && matches->DoRematch);
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    // Without an own team the label keeps the text it had.
    if (teams && teams->teamOwn)
        SetText(labelOwnTeamStrength, std::to_string(teams->teamOwn->GetOverallSkillAverage(true)));
    SetText(labelDefending, ShortNumber(opponent.BehaviorDefending));
    SetText(labelRunning, ShortNumber(opponent.BehaviorRunning));
    SetText(labelPassing, ShortNumber(opponent.BehaviorPassing));
    SetText(labelShooting, ShortNumber(opponent.BehaviorShooting));
    SetText(labelGamesPlayedInTier, std::to_string(info.GamesPlayedInTier));
    SetText(labelWinStreak, std::to_string(info.WinStreak));
    SetText(labelWinRate, std::to_string(info.WinRate));
    SetText(labelIdealWinRate, std::to_string(info.IdealWinRate));
    SetText(labelSkillMeter, std::to_string(info.SkillMeter));
    SetText(labelUserBehaviourSkillShift, std::to_string(info.UserBehaviorSkillShift));
    if (const auto& record = info.WinLooseRecordInfo) {
        // The star refers to the note in the extra label below.
        SetText(labelWinLooseRecord, std::to_string(record->WinLooseRecord) + "*");
        // The note lists what was taken off the record. Whole deductions of 1, 2, 0 and 3 read "*
        // (-1 NO PLAY, -2 PURCHASE, -0 UPGRADE, -3 NEW TIER)"; in the first games a fixed text
        // stands instead.
        SetText(labelWinLooseRecordExtra,
                record->UseLowestRecordFirstGames
                    ? std::string("* (FIRST GAMES)")
                    : "* (-" + std::to_string(record->NoPlayDeduction) + " NO PLAY, -" +
                          std::to_string(record->PurchaseReduction) + " PURCHASE, -" +
                          std::to_string(record->TeamUpgradeReduction) + " UPGRADE, -" +
                          std::to_string(record->NewTierReduction) + " NEW TIER)");
    }
    if (labelWinLooseRecordExtra)
        labelWinLooseRecordExtra->Owner().SetActive(info.WinLooseRecordInfo.has_value());
    // Both ends of the range are needed; 90 and 110 as whole numbers read "90% - 110%".
    if (const auto& range = info.TeamStrengthPercentageRange; range && range->size() >= 2)
        SetText(labelTeamStrengthPercentageRange,
                std::to_string((*range)[0]) + "% - " + std::to_string((*range)[1]) + "%");
    SetText(labelWLSequence, info.WLSequence.value_or(""));
    // At most one of the two mode panels shows, and neither in any other mode.
    SetActive(panelModeCR, configuration.MatchMakingMode == MatchMakingMode::CR);
    SetActive(panelModePR, configuration.MatchMakingMode == MatchMakingMode::PR);
}

// Rewrites only the two skill labels, so the skill can be refreshed without touching the rest.
// With the override flag a skill of 7 reads "7 (override)".
void PanelMatchMakingDebugInfo::UpdateSkillFromMatchConfiguration(const MatchConfiguration& configuration,
                                                                  bool isOverride) {
    if (labelSkill) labelSkill->SetText(ShortNumber(configuration.Opponent.SkillWin));
    if (labelSkill1To10)
        labelSkill1To10->SetText(std::to_string(configuration.Opponent.Skill1To10) +
                                 (isOverride ? " (override)" : ""));
}

// The one place that ties an editable value to its label; selection, colouring and slider all go
// through it. Tier means the opponent's tier label, not the player's. Formation leaves the switch
// and is answered by the last line. The result is null where the label is not set.
engine::Text* PanelMatchMakingDebugInfo::Value(Editable editable) const {
    switch (editable) {
        case Editable::Skill:
            return labelSkill.Get();
        case Editable::TeamStrength:
            return labelTeamStrength.Get();
        case Editable::Defending:
            return labelDefending.Get();
        case Editable::Running:
            return labelRunning.Get();
        case Editable::Passing:
            return labelPassing.Get();
        case Editable::Shooting:
            return labelShooting.Get();
        case Editable::Tier:
            return labelOpponentTier.Get();
        case Editable::Formation:
            break;
    }
    return labelFormation.Get();
}

// The selection is stored only as the label, so the value it stands for is found by comparing
// pointers. This needs a separate label for each value, and enum values that run from 0 without
// gaps. Nothing is returned before the first tap or once the label has gone.
std::optional<PanelMatchMakingDebugInfo::Editable> PanelMatchMakingDebugInfo::Selected() const {
    for (size_t i = 0; i < kEditableCount; ++i) {
        const auto editable = static_cast<Editable>(i);
        if (selectedValue && Value(editable) == selectedValue.Get()) return editable;
    }
    return std::nullopt;
}

void PanelMatchMakingDebugInfo::OnEditableTextClicked(Editable editable) {
    GameEngineAudio::ClickIfAwake();
    // Goes over all values, so the one selected before turns white again in the same pass. Headers
    // are matched by position and must stand in the order of the enum.
    for (size_t i = 0; i < kEditableCount; ++i) {
        const bool chosen = static_cast<Editable>(i) == editable;
        if (engine::Text* value = Value(static_cast<Editable>(i)))
            value->SetColor(chosen ? kSelected : engine::Color::White());
        if (i < editableHeaders.size() && editableHeaders[i])
            editableHeaders[i]->SetColor(chosen ? kSelected : engine::Color::White());
    }
    SetActive(labelTapHint, false);
    // Set before the slider is touched, because OnSliderValueChanged writes to whichever label is
    // selected.
    selectedValue = Value(editable);
    // Without a slider row the value is still highlighted, but it cannot be changed.
    if (!sliderRow) return;
    sliderRow->Owner().SetActive(true);
    // Drawn over the panel, and its moves are the panel's, not the screen's skill override.
    sliderRow->GetTransform().SetAsLastSibling();
    sliderRow->debugPanel = this;
    sliderRow->trackChanges = false;
    sliderRow->AllowMaxRange();
    if (editable == Editable::Formation) {
        const auto& list = Formations();
        const std::string current = TextOf(labelFormation);
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& formation) {
            return formation && formation->itemID == current;
        });
        // The slider stands for the position in the list: the third formation gives 2. One that is
        // not in the list starts at 0.
        sliderRow->SetValue(found == list.end() ? 0.0f : static_cast<float>(found - list.begin()));
    } else {
        sliderRow->SetValue(RealOf(selectedValue));
    }
    // Each value gets limits of its own, since one slider serves them all: tiers run 1 to 5,
    // strengths 40 to 500, and skill and the four behaviours share the default case.
    switch (editable) {
        case Editable::Tier:
            sliderRow->SetRange(1, 5, true);
            break;
        case Editable::TeamStrength:
            sliderRow->SetRange(40, 500, true);
            break;
        case Editable::Formation:
            // The last index is the upper end, so three formations give 0 to 2; an empty list
            // gives 0 to 0 instead of -1.
            sliderRow->SetRange(0, std::max(0, static_cast<int32_t>(Formations().size()) - 1), false);
            break;
        default:
            sliderRow->SetRange01();
            break;
    }
}

void PanelMatchMakingDebugInfo::OnFormationTextClicked() {
    // Selecting comes first; the request then goes out on the tap itself, without waiting for a
    // changed text as Update does.
    OnEditableTextClicked(Editable::Formation);
    PullMatchConfiguration();
}

// Writes the slider's value into the selected label, from which MakeRequest later reads it.
// Without a selection it does nothing.
void PanelMatchMakingDebugInfo::OnSliderValueChanged(float value) {
    const std::optional<Editable> selected = Selected();
    if (!selected) return;
    if (*selected == Editable::Formation) {
        const auto& list = Formations();
        // Negative values are raised to 0 first, because converting a negative number to an
        // unsigned index is undefined. The fraction is dropped, so 2.7 picks entry 2.
        const auto index = static_cast<size_t>(std::max(0.0f, value));
        if (index < list.size() && list[index]) SetText(labelFormation, list[index]->itemID);
        return;
    }
    // The label is sure to exist here, since Selected only names a value whose label is still
    // held.
    selectedValue->SetText(ShortNumber(value));
    if (!matchConfiguration) return;
    OpponentConfiguration& opponent = matchConfiguration->Opponent;
    // Skill and behaviours go into the copy at once, so closing the panel builds the team with
    // them. Strength and tier change only their labels and take effect through the request sent
    // when the touch ends.
    switch (*selected) {
        case Editable::Skill:
            opponent.SkillWin = value;
            break;
        case Editable::Defending:
            opponent.BehaviorDefending = value;
            break;
        case Editable::Running:
            opponent.BehaviorRunning = value;
            break;
        case Editable::Passing:
            opponent.BehaviorPassing = value;
            break;
        case Editable::Shooting:
            opponent.BehaviorShooting = value;
            break;
        default:
            break;
    }
}

// Compares texts between the start and the end of a touch, so a slider drag through many values
// sends only where it stopped. Skill and behaviour are not compared: changing them sends nothing
// by itself, but they travel with the next request.
void PanelMatchMakingDebugInfo::Update() {
    if (TouchBegan()) {
        touchStrength = TextOf(labelTeamStrength);
        touchTier = TextOf(labelOpponentTier);
        touchFormation = TextOf(labelFormation);
    }
    if (!TouchEnded()) return;
    // Each changed value sends its own request.
    if (TextOf(labelTeamStrength) != touchStrength) PullMatchConfiguration();
    if (TextOf(labelOpponentTier) != touchTier) PullMatchConfiguration();
    if (TextOf(labelFormation) != touchFormation) PullMatchConfiguration();
    // The texts are taken again so that a further release without a new touch start does not send
    // the same change twice. This comes after the requests, as a reply that arrives during the
    // call may already have rewritten the labels.
    touchStrength = TextOf(labelTeamStrength);
    touchTier = TextOf(labelOpponentTier);
    touchFormation = TextOf(labelFormation);
}

// Reads the labels and not the copy, so it sends what the tester sees, including a strength, tier
// or formation that stands only in its label. Numbers therefore carry no more decimals than the
// label shows. A missing label sends 0 or empty text.
PullMatchConfigurationRequest PanelMatchMakingDebugInfo::MakeRequest() const {
    PullMatchConfigurationRequest request;
    request.behaviourDefending = RealOf(labelDefending);
    request.behaviourRunning = RealOf(labelRunning);
    request.behaviourPassing = RealOf(labelPassing);
    request.behaviourShooting = RealOf(labelShooting);
    request.opponentFormation = TextOf(labelFormation);
    // The strength shown for the opponent goes out as the target to aim at, cut to a whole number.
    request.opponentTargetStrength = WholeOf(labelTeamStrength);
    request.opponentSkill = RealOf(labelSkill);
    // Without an own team both strength fields keep the request's defaults.
    if (const TeamManager* teams = TeamManager::InstanceIfAwake(); teams && teams->teamOwn) {
        request.PlayerTeamStrength = teams->teamOwn->GetOverallSkillAverage(true);
        request.PlayerPlayersStrengths = teams->teamOwn->GetPlayersSkillAverages(true);
    }
    request.opponentTier = WholeOf(labelOpponentTier);
    request.Segment = MatchMaking::GetSegment();
    return request;
}

// The spinner belongs to the menu the panel sits in; outside a menu nothing is shown. The time
// limit is passed along when it is shown, so it does not depend on a reply alone.
void PanelMatchMakingDebugInfo::ShowSpinner(bool show) {
    GameEngineMenu* menu = Owner().GetComponentInParent<GameEngineMenu>(true);
    if (!menu) return;
    if (show) {
        menu->ShowSpinner(std::string("UPDATING OPPONENT"), kSpinnerTimeout);
    } else {
        menu->HideSpinner();
    }
}

// Replaces the requester for all panels at once; an empty one turns requests off.
void PanelMatchMakingDebugInfo::SetRequester(Requester requester) {
    TheRequester() = std::move(requester);
}

void PanelMatchMakingDebugInfo::PullMatchConfiguration() {
    const Requester& requester = TheRequester();
    // Checked before the spinner shows, since without a requester no reply would come to hide it.
    if (!requester) return;
    const PullMatchConfigurationRequest request = MakeRequest();
    ShowSpinner(true);
    // Both callbacks hold this reference instead of the bare pointer, because the panel may be
    // gone when the answer comes.
    engine::Ref<PanelMatchMakingDebugInfo> self(this);
    requester(
        request,
        [self](const MatchConfiguration& reply) {
            // With the panel gone the whole reply is dropped: neither the match's configuration
            // nor the opponent team changes.
            if (!self) return;
            if (MatchManager* matches = MatchManager::InstanceIfAwake())
                matches->SetMatchConfiguration(reply);
            // The reply overwrites the labels and the copy, so where it differs from the tester's
            // edits, the reply's values stand.
            self->SetFromMatchConfiguration(reply, 0);
            if (TeamManager* teams = TeamManager::InstanceIfAwake()) teams->BuildOpponentTeam(reply);
            self->ShowSpinner(false);
        },
        // The earlier set-up stays in force.
        [self] {
            // Only the spinner goes; the labels keep the edited values, and the next request sends
            // them again.
            if (self) self->ShowSpinner(false);
        });
}

// Writes two decimals and drops them only when both are zero: 150 gives "150", while 0.5 stays
// "0.50". RealOf reads either form back.
std::string PanelMatchMakingDebugInfo::ShortNumber(float value) {
    std::string text = engine::ToString(value, "0.00");
    constexpr std::string_view kWhole = ".00";
    if (text.ends_with(kWhole)) text.resize(text.size() - kWhole.size());
    return text;
}

}  // namespace courtrover
