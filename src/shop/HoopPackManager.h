#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"
#include "shop/HoopPackState.h"
#include "shop/HoopPacksConfiguration.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// The player's hoop packs, one per hoop type: read at login while the feature is on for the player, patched
// by the back end's pushes, marked when opened and emptied when the account resets.
class HoopPackManager : public GameEngineSingleton<HoopPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing after a forced renewal until the next login brings the record: pushes are then ignored.
    std::optional<HoopPacksConfiguration> userConfiguration;

    void Awake() override;
    void Reset() { userConfiguration = HoopPacksConfiguration{}; }
    // The title data's "HoopPack" lets the player have hoop packs.
    static bool IsEligible();
    // The login's "HoopPack" becomes the record while the player is eligible.
    void SetUserConfiguration(const HoopPacksConfiguration& configuration);
    // Each pushed pack replaces the player's pack of the same hoop type in place, or joins the list.
    void UpdateHoopPacks(const HoopPacksConfiguration& configuration);
    // The held pack with that UID was opened.
    void OnCardsRedeemed(const std::string& uid);

    const HoopPack* GetHoopPack(HoopType hoopType) const;
    HoopPackState GetPackState(HoopType hoopType) const;
    // Hoops to shoot after the season pass's perk; 0 without a pack.
    int32_t GetHoopsRequired(HoopType hoopType) const;
    int32_t GetRedeemablePacksCount() const;
    // Whole seconds from the server time to the pack's end; -1 without a pack.
    int32_t RefreshTimeRemaining(HoopType hoopType) const;
    bool CanAnyHoopPackRefresh() const;

    // The back end makes a new pack where one can be made. forceNew forgets the record first.
    void EnsureHoopPack(bool forceNew, std::function<void()> onDone, std::function<void()> onFailed);
    // Test accounts only: the pack of that type completed. onDone either way.
    void SimulateComplete(HoopType hoopType, std::function<void()> onDone);

    // "HoopDunk": the box the pack-opening screen shows a hoop pack in; "HoopScore" for any other pack.
    static std::string GetPackTypeForPackOpen(const CardPack* cardPack);
    static std::string GetPackTypeForPackOpen(HoopType hoopType);
    static std::shared_ptr<engine::Sprite> GetHoopPackSprite(HoopType hoopType);
};

}  // namespace courtrover
