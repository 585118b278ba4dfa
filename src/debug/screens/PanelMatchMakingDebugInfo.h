#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

struct MatchConfiguration;

// Debug builds only: the match-making screen's panel of why the back end chose this opponent. When the
// tester's match-creator switch is on and the set-up carries match-making diagnostics, the screen shows it
// in place of loading the stadium, and loads the stadium once the tester closes it.
class PanelMatchMakingDebugInfo : public engine::Component {
public:
    // The opponent's skill-to-win and 1-to-10 skill as the back end sent them, before any override.
    float originalValueSkill = 0;
    int32_t originalValueSkill1To10 = 0;
    engine::Ref<engine::Text> labelSkill;
    engine::Ref<engine::Text> labelSkill1To10;

    // The set-up shown, and what runs when the tester closes the panel.
    std::shared_ptr<MatchConfiguration> matchConfiguration;
    std::function<void()> onClosed;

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

    // The panel's numbers: two decimals, without a trailing ".00" (1 shows as "1", 0.5 as "0.50").
    static std::string ShortNumber(float value);
};

}  // namespace courtrover
