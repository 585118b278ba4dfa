/*
 * Shows one victory pack slot, filled or empty. Refresh looks for the pack whose SlotIndex matches
 * this slot and hands it to SetCardPack, or falls back to SetEmpty. The slot keeps a copy, which
 * clicks pass on, so a change in the manager shows after the next Refresh.
 */
#include "shop/screens/PanelVictoryPackSlot.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/VictoryPackManager.h"

namespace courtrover {

namespace {

// What a filled slot says of its pack's wait.
std::string StateText(const VictoryCardPack& pack) {
    // The order matters: a free pack reads "FREE" only while it is neither unlocked nor unlocking.
    if (pack.IsUnlocked()) return "OPEN";
    if (pack.IsUnlocking()) return "UNLOCKING";
    return pack.IsFree ? "FREE" : "LOCKED";
}

}  // namespace

void PanelVictoryPackSlot::OnEnable() {
    Refresh();
}

void PanelVictoryPackSlot::Refresh() {
    const VictoryPackManager* manager = VictoryPackManager::InstanceIfAwake();
    if (!manager) {
        SetEmpty();
        return;
    }
    const auto& packs = manager->userConfiguration.CardPacks;
    // If two packs name the same slot, the first in the list is shown.
    const auto held = std::find_if(packs.begin(), packs.end(), [this](const VictoryCardPack& pack) {
        return pack.SlotIndex == slotIndex;
    });
    if (held == packs.end()) {
        SetEmpty();
    } else {
        SetCardPack(*held);
    }
}

void PanelVictoryPackSlot::SetEmpty() {
    cardPack.reset();
    HideSpeechBubble();
    if (panelPack) panelPack->SetActive(false);
    if (labelEmpty) labelEmpty->SetActive(true);
}

void PanelVictoryPackSlot::SetCardPack(const VictoryCardPack& pack) {
    // Starting from empty also hides an old speech bubble. The argument must not refer to this
    // slot's own cardPack, which is reset here before the copy below.
    SetEmpty();
    cardPack = pack;
    if (labelEmpty) labelEmpty->SetActive(false);
    if (panelPack) panelPack->SetActive(true);
    if (labelName) labelName->SetText(engine::ToUpperInvariant(pack.SubType));
    if (labelState) labelState->SetText(StateText(pack));
}

void PanelVictoryPackSlot::HideSpeechBubble() {
    if (speechBubble) speechBubble->SetActive(false);
}

void PanelVictoryPackSlot::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    // A filled slot without an open handler does nothing more; it does not fall through to the
    // empty handler.
    if (cardPack) {
        if (onOpenClicked) onOpenClicked(*cardPack);
    } else if (onEmptyClicked) {
        onEmptyClicked();
    }
}

}  // namespace courtrover
