/*
 * Fills three small season widgets: the rank with its points bar, the countdown line and the
 * pass's emblem. The points and time panels ask SeasonsManager for the playing season at each call
 * and keep no copy, so their texts move on only when a caller calls again. Widgets that are not
 * linked are skipped.
 */
#include "competition/screens/SeasonPanels.h"

#include <string>

#include "competition/SeasonsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

void PanelSeasonPoints::Set(int32_t seasonPoints) {
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* playing = seasons ? seasons->GetPlayingSeason() : nullptr;
    // Without a playing season the panel keeps whatever it showed before.
    if (playing) Set(playing->GetRank(seasonPoints));
}

void PanelSeasonPoints::Set(const SeasonRank& seasonRank) {
    const bool crown = seasonRank.rank == 0;
    if (imageCrown) imageCrown->Owner().SetActive(crown);
    if (labelRank) {
        labelRank->Owner().SetActive(!crown);
        labelRank->SetText(std::to_string(seasonRank.rank));
    }
    if (labelPoints)
        labelPoints->SetText(std::to_string(seasonRank.spRelativeToRank) + "/" +
                             std::to_string(seasonRank.spRequiredForNextRank));
    // With 30 of 120 points the fill is 0.25. A rank that requires no points gives 0, which avoids
    // a division by zero.
    if (sliderFill)
        sliderFill->SetFillAmount(seasonRank.spRequiredForNextRank > 0
                                      ? static_cast<float>(seasonRank.spRelativeToRank) /
                                            static_cast<float>(seasonRank.spRequiredForNextRank)
                                      : 0.0f);
}

void PanelSeasonTime::UpdateSeasonTime() {
    if (!labelHeader) return;
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* season = seasons ? seasons->GetPlayingSeason() : nullptr;
    const auto T = [](const char* text) { return GameEngineLocalization::Translate(text); };
    // Expiry is tested before the end, since an ended season still counts down the time to collect
    // until it expires. Having no season reads the same as an expired one.
    if (!season || season->hasExpired()) {
        labelHeader->SetText("<color=#FFD800>" + T("SEASON ENDED") + "</color>");
        return;
    }
    const bool ended = season->hasEnded();
    const std::string caption = ended ? T("TIME TO COLLECT:") : T("ENDS IN:");
    const int32_t seconds = ended ? season->GetSecondsUntilExpire() : season->GetSecondsUntilEnd();
    labelHeader->SetText("<color=#FFD800>" + caption +
                         "</color><color=#FFFFFF><sprite=\"Currency\" name=\"Time\"><color=#FFFFFF>" +
                         GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, T("ENDED")) +
                         "</color></color>");
}

void PanelSeasonPassGold::EnableAnimations(bool enable) {
    if (animator) animator->SetEnabled(enable);
    if (effectShiny) effectShiny->SetEnabled(enable);
    if (!enable && image) image->GetTransform().SetLocalScale({1, 1, 1});
}

// An animator switched off in mid-pulse would leave the emblem at an odd size, so the scale is put
// back each frame while it is off.
void PanelSeasonPassGold::Update() {
    if (animator && !animator->Enabled() && image) image->GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace courtrover
