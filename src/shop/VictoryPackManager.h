#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"
#include "shop/VictoryPacksConfiguration.h"

namespace courtrover {

// The player's victory-pack slots for the run: replaced by the read-only "VictoryPacks" of a login, patched
// by the back end's pushes, emptied when the account is reset.
class VictoryPackManager : public GameEngineSingleton<VictoryPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The slots a player's victory packs wait in.
    int32_t maxSlots = 4;
    VictoryPacksConfiguration userConfiguration;

    void Awake() override;
    void Reset() { userConfiguration = {}; }
    // An opened pack leaves the slots with the next "VictoryPacks" the back end sends.
    void OnCardsRedeemed(const std::string& uid) { (void)uid; }
    // The held pack with the pushed pack's UID takes its timers; a pack not held is ignored.
    void UpdateVictoryPack(const VictoryCardPack& cardPack);

    // The held pack with that UID; nothing for an empty uid.
    VictoryCardPack* GetVictoryCardPackWithUID(const std::string& uid);
    const VictoryCardPack* GetVictoryCardPackWithUID(const std::string& uid) const;
    // Slots without a pack.
    int32_t GetFreeSlotsCount() const;
    // A held pack other than skipPack is unlocking.
    bool IsAnyVictoryCardPackUnlocking(const VictoryCardPack* skipPack = nullptr) const;
    // No pack is unlocking and one is locked: the player could start one.
    bool HasUnlockableVictoryPack() const;
    // The fewest seconds an unlocking pack has left; -1 when none unlocks.
    int32_t GetEarliestUnlockingVictoryPack() const;
    const std::vector<VictoryCardPack>& GetCardPacks() const { return userConfiguration.CardPacks; }
};

}  // namespace courtrover
