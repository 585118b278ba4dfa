/*
 * Shows a team's strength as the filled share of the star bar's image.
 */
#include "match_presentation/PanelStars.h"

#include "engine/ui/Image.h"
#include "match/Team.h"

namespace courtrover {

void PanelStars::Set(float value) {
    if (imageFill) imageFill->SetFillAmount(value);
}

void PanelStars::SetFromTeam(const Team& team, int32_t skillDelta, bool includeBoost) {
    const int32_t maximum = team.GetMaxOverallSkillAverage(includeBoost);
    // A maximum of zero cannot be divided by; the bar then keeps its last fill.
    if (maximum <= 0) return;
    // With strength 60, delta 5 and maximum 100 the fill is 65 * 0.01 = 0.65.
    Set(static_cast<float>(team.GetOverallSkillAverage(includeBoost) + skillDelta) *
        (1.0f / static_cast<float>(maximum)));
}

}  // namespace courtrover
