#include "shop/screens/PanelVictoryPacks.h"

#include <algorithm>

#include "shop/VictoryPackManager.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

void PanelVictoryPacks::UpdateSlots() {
    for (const auto& slot : slots)
        if (slot) slot->Refresh();
}

void PanelVictoryPacks::HideSpeechBubbles() {
    for (const auto& slot : slots)
        if (slot) slot->HideSpeechBubble();
}

void PanelVictoryPacks::PlayAppearAnimation() {
    if (panelAnimation) panelAnimation->Animate({}, {});
}

bool PanelVictoryPacks::IsFirstVictoryPackFree() const {
    const VictoryPackManager* manager =
        VictoryPackManager::IsAwake() ? VictoryPackManager::Instance() : nullptr;
    if (!manager) return false;
    const auto& packs = manager->userConfiguration.CardPacks;
    const auto first = std::find_if(packs.begin(), packs.end(),
                                    [](const VictoryCardPack& pack) { return pack.SlotIndex == 0; });
    if (first == packs.end() || !first->IsFree || first->State != "Locked") return false;
    return std::none_of(packs.begin(), packs.end(),
                        [](const VictoryCardPack& pack) { return pack.State == "Unlocking"; });
}

}  // namespace courtrover
