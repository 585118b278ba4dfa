/*
 * Shows, hides and animates a panel of the missions popup, and gives its tab a name and a badge
 * count, passing over references that are not set.
 */
#include "goals/screens/MissionsSidePanel.h"

#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "goals/screens/PopupLeaderboard.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

void MissionsSidePanel::Show(bool show) {
    Owner().SetActive(show);
}

bool MissionsSidePanel::IsActive() const {
    return Owner().ActiveSelf();
}

void MissionsSidePanel::PlayEntryAnimation() {
    if (panelAnimation) panelAnimation->Animate({}, {});
}

const std::string& PanelMissionTab::Name() const {
    // The name is returned by reference, so the empty one must outlive the call.
    static const std::string none;
    return typeNode ? typeNode->name : none;
}

void PanelMissionTab::SetBadgeValue(int32_t value) {
    if (badge) badge->Set(value, "", true);
}

}  // namespace courtrover
