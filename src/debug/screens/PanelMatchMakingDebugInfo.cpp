#include "debug/screens/PanelMatchMakingDebugInfo.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "match/MatchConfiguration.h"
#include "match/TeamManager.h"

namespace courtrover {

void PanelMatchMakingDebugInfo::Show(const MatchConfiguration& configuration, std::function<void()> closed,
                                     float skillOverride) {
    Owner().SetActive(true);
    SetFromMatchConfiguration(configuration, skillOverride);
    onClosed = std::move(closed);
}

void PanelMatchMakingDebugInfo::Hide() {
    Owner().SetActive(false);
}

void PanelMatchMakingDebugInfo::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    if (matchConfiguration) {
        if (TeamManager* teams = TeamManager::Instance()) teams->BuildOpponentTeam(*matchConfiguration);
    }
    // Taken before it runs: a second close does not load the stadium again.
    const std::function<void()> closed = std::exchange(onClosed, {});
    engine::Ref<PanelMatchMakingDebugInfo> self(this);
    if (closed) closed();
    if (self) Hide();
}

void PanelMatchMakingDebugInfo::SetFromMatchConfiguration(const MatchConfiguration& configuration,
                                                          float /*skillOverride*/) {
    matchConfiguration = std::make_shared<MatchConfiguration>(configuration);
    if (!configuration.MatchMakingDebugInfo) return;
    UpdateSkillFromMatchConfiguration(configuration, false);
}

void PanelMatchMakingDebugInfo::UpdateSkillFromMatchConfiguration(const MatchConfiguration& configuration,
                                                                  bool isOverride) {
    if (labelSkill) labelSkill->SetText(ShortNumber(configuration.Opponent.SkillWin));
    if (labelSkill1To10)
        labelSkill1To10->SetText(std::to_string(configuration.Opponent.Skill1To10) +
                                 (isOverride ? " (override)" : ""));
}

std::string PanelMatchMakingDebugInfo::ShortNumber(float value) {
    std::string text = engine::ToString(value, "0.00");
    constexpr std::string_view kWhole = ".00";
    if (text.ends_with(kWhole)) text.resize(text.size() - kWhole.size());
    return text;
}

}  // namespace courtrover
