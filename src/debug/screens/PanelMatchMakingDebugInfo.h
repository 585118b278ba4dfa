#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}  // namespace layout

struct MatchConfiguration;
class PanelOpponentSkill;

// What the tester asks the back end for: a match set-up for the edited opponent
// ("MatchGetCustomConfiguration"). Field names are the JSON keys, in this order.
struct PullMatchConfigurationRequest {
    float behaviourDefending = 0;
    float behaviourRunning = 0;
    float behaviourPassing = 0;
    float behaviourShooting = 0;
    std::string opponentFormation;
    int32_t opponentTargetStrength = 0;
    float opponentSkill = 0;
    int32_t PlayerTeamStrength = 0;
    std::vector<int32_t> PlayerPlayersStrengths;
    int32_t opponentTier = 0;
    std::string Segment;
};
ENGINE_RECORD(PullMatchConfigurationRequest, behaviourDefending, behaviourRunning, behaviourPassing,
              behaviourShooting, opponentFormation, opponentTargetStrength, opponentSkill, PlayerTeamStrength,
              PlayerPlayersStrengths, opponentTier, Segment);

// Debug builds only: the match-making screen's panel of why the back end chose this opponent. When the
// tester's match-creator switch is on and the set-up carries match-making diagnostics, the screen shows it
// in place of loading the stadium, and loads the stadium once the tester closes it. The tester edits the
// opponent's strength, tier, formation, skill and behaviour values with the shared slider row; a changed
// strength, tier or formation asks the back end for a new set-up once the finger is lifted.
class PanelMatchMakingDebugInfo : public engine::Component {
public:
    // The eight values a tap selects for the slider row.
    enum class Editable { Skill, TeamStrength, Defending, Running, Passing, Shooting, Tier, Formation };
    static constexpr size_t kEditableCount = 8;

    // The opponent's skill-to-win and 1-to-10 skill as the back end sent them, before any override.
    float originalValueSkill = 0;
    int32_t originalValueSkill1To10 = 0;
    engine::Ref<engine::Text> labelSkill;
    engine::Ref<engine::Text> labelSkill1To10;
    engine::Ref<engine::Text> labelMode, labelGamesPlayed, labelTier, labelOpponentTier, labelFormation,
        labelTeamStrength, labelTargetTeamStrength, labelTournamentSkillShift, labelOwnTeamStrength,
        labelDefending, labelRunning, labelPassing, labelShooting, labelGamesPlayedInTier, labelWinStreak,
        labelWinRate, labelIdealWinRate, labelSkillMeter, labelUserBehaviourSkillShift, labelWinLooseRecord,
        labelWinLooseRecordExtra, labelTeamStrengthPercentageRange, labelWLSequence;
    // The headers of the eight editable values, in Editable order.
    std::vector<engine::Ref<engine::Text>> editableHeaders;
    engine::Ref<engine::SceneObject> panelRematch, panelModeCR, panelModePR, labelTapHint;
    // The slider row the selected value is edited with.
    engine::Ref<PanelOpponentSkill> sliderRow;

    // The set-up shown, and what runs when the tester closes the panel.
    std::shared_ptr<MatchConfiguration> matchConfiguration;
    std::function<void()> onClosed;
    // The selected value's text, and the texts remembered as a touch began.
    engine::Ref<engine::Text> selectedValue;
    std::string touchStrength, touchTier, touchFormation;

    // Activates the panel, fills it from the set-up and remembers the close callback. The skill override
    // is the screen's business: the panel shows the set-up's own values.
    virtual void Show(const MatchConfiguration& configuration, std::function<void()> closed,
                      float skillOverride);
    void Hide();
    // The close button: the opponent team is built again from the set-up shown, the close callback runs
    // (once), and the panel hides.
    void OnCloseClicked();
    void SetFromMatchConfiguration(const MatchConfiguration& configuration, float skillOverride);
    // The opponent's skill-to-win and 1-to-10 skill, the latter marked when an override is in force.
    void UpdateSkillFromMatchConfiguration(const MatchConfiguration& configuration, bool isOverride);

    // A tap on an editable value: it turns cyan and the slider row takes its value and range.
    void OnEditableTextClicked(Editable editable);
    // The formation text's own tap also asks for a new set-up.
    void OnFormationTextClicked();
    void OnSliderValueChanged(float value);
    // A touch's begin and end: a strength, tier or formation changed since the begin asks again, once each.
    void Update() override;
    void PullMatchConfiguration();

    // How a new set-up is asked for: the request, then exactly one of the reply or the failure. The account
    // layer's server call is filled in by the game; without one nothing is asked.
    using Requester = std::function<void(const PullMatchConfigurationRequest& request,
                                         std::function<void(const MatchConfiguration&)> onReply,
                                         std::function<void()> onFailure)>;
    static void SetRequester(Requester requester);

    // Inactive until shown; the match-making screen binds it.
    static const layout::Node& Layout();

    // The panel's numbers: two decimals, without a trailing ".00" (1 shows as "1", 0.5 as "0.50").
    static std::string ShortNumber(float value);

private:
    engine::Text* Value(Editable editable) const;
    std::optional<Editable> Selected() const;
    PullMatchConfigurationRequest MakeRequest() const;
    void ShowSpinner(bool show);
};

}  // namespace courtrover
