/*
 * Passes calls from the menu on to each set slot and checks the packs the victory-pack manager
 * holds. The slots fetch their own packs in Refresh, so they are refreshed even when no manager is
 * awake.
 */
#include "shop/screens/PanelVictoryPacks.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

void PanelVictoryPacks::UpdateSlots() {
    for (const auto& slot : slots)
        if (slot) slot->Refresh();
    const VictoryPackManager* manager = VictoryPackManager::InstanceIfAwake();
    if (!manager) return;
    // A slot index the row has no slot for is the back end's mistake: the pack is not shown anywhere.
    for (const VictoryCardPack& pack : manager->GetCardPacks())
        if (pack.SlotIndex < 0 || pack.SlotIndex >= static_cast<int32_t>(slots.size()))
            engine::Log::Warning("PanelVictoryPacks: pack " + pack.UID + " names slot " +
                                 std::to_string(pack.SlotIndex) + " of " + std::to_string(slots.size()));
}

void PanelVictoryPacks::HideSpeechBubbles() {
    for (const auto& slot : slots)
        if (slot) slot->HideSpeechBubble();
}

void PanelVictoryPacks::PlayAppearAnimation() {
    if (panelAnimation) panelAnimation->Animate({}, {});
}

bool PanelVictoryPacks::IsFirstVictoryPackFree() const {
    const VictoryPackManager* manager = VictoryPackManager::InstanceIfAwake();
    if (!manager) return false;
    // The list is searched by SlotIndex, so a pack's place in it does not matter.
    const auto& packs = manager->userConfiguration.CardPacks;
    const auto first = std::find_if(packs.begin(), packs.end(),
                                    [](const VictoryCardPack& pack) { return pack.SlotIndex == 0; });
    // An empty first slot gives false too, and this test must come before the dereference below.
    if (first == packs.end() || !first->IsFree || !first->IsLocked()) return false;
    return !manager->IsAnyVictoryCardPackUnlocking(&*first);
}

}  // namespace courtrover
