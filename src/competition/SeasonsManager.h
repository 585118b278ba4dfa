#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/Season.h"
#include "competition/SeasonsConfiguration.h"
#include "engine/data/OrderedMap.h"
#include "engine/math/Color.h"
#include "framework/GameEngineSingleton.h"

namespace icons {
class AlternateIconService;
}

namespace courtrover {

class Menu;

// The season pass for the whole run: the title data's seasons, the season the player joined, and the
// perks of its pass. Every date is compared with the account's clock.
// One local notification of the season pass: due at a UTC time, or (without one) in seconds from now.
struct SeasonNotification {
    std::optional<engine::DateTime> fireAt;
    int32_t fireInSeconds = 0;
    std::string text;
};

class SeasonsManager : public GameEngineSingleton<SeasonsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // The perk keys of the title data's SeasonPerks.
    struct Perks {
        static constexpr const char* GoldenFrame = "GoldenFrame";
        static constexpr const char* PremiumIcon = "PremiumIcon";
        static constexpr const char* CardpackBonus = "CardpackBonus";
        static constexpr const char* VictoryPackUnlockSpeedUp = "VictoryPackUnlockSpeedUp";
        static constexpr const char* HoopPacksPercentage = "HoopPacksPercentage";
        static constexpr const char* DuplicatesToGemsExchange = "DuplicatesToGemsExchange";
    };

    // Switches the whole season pass off; the build sets it.
    bool SeasonsDisabled = false;
    // The title data's "Seasons" as last received; none while it had none.
    std::optional<SeasonsConfiguration> seasonsConfiguration;
    // None while the player has not joined the active season.
    std::optional<Season> joinedSeason;

    void Awake() override;
    // The account's clock, which every season date is compared with.
    static engine::DateTime UtcNow();

    void OnTitleDataReceived();
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // Accepts the record only for the active season (or, outside production builds, a debug-joined upcoming
    // one); any other leaves the player not joined.
    void UpdateSeason(const Season& season);
    void Reset();

    bool IsSeasonAvailable() const;
    SeasonConfiguration* GetSeasonWithID(const std::string& seasonID);
    const SeasonConfiguration* GetSeasonWithID(const std::string& seasonID) const;
    // The first eligible season with StartDate < now < ExpireDate.
    SeasonConfiguration* GetActiveSeason();
    const SeasonConfiguration* GetActiveSeason() const;
    // The not-ended season that starts first; a running one wins. Debug seasons past their expiry go back
    // to their own dates on the way.
    SeasonConfiguration* GetUpcomingSeason();
    SeasonConfiguration* GetPlayingSeason() const;
    bool IsSeasonActive(const std::string& seasonID) const;
    bool IsSeasonRunning(const std::string& seasonID) const;

    // The joined season's unopened card packs.
    bool HasCardPacks() const {
        return joinedSeason && joinedSeason->CardPacks && !joinedSeason->CardPacks->empty();
    }
    std::vector<CardPack> GetCardPacks() const {
        return HasCardPacks() ? *joinedSeason->CardPacks : std::vector<CardPack>{};
    }
    std::optional<CardPack> GetFirstCardPack() const;

    // Perks hold only for a joined premium season that has not ended.
    bool IsPerkActive(const std::string& perk) const;
    int32_t GetPerkValue(const std::string& perk, int32_t defaultValue) const;
    // The pass's perks as lines of styled text, each ending in a check mark, then the two lines every pass
    // gives; empty without the season asked for or when it lists no perks.
    std::vector<std::string> GetPerksDescription(bool upcoming) const;
    // The frame of the player's own profile picture: the game profile's golden frame while the pass's
    // "GoldenFrame" perk holds, else its usual one (white without a game profile).
    static engine::Color OwnProfileFrameColor();

    // The season's reminders, texts translated: the day before and the day the upcoming season opens, half
    // way through and on the last day of the active one, and in five minutes when joined rewards wait to
    // be collected. None while seasons are unavailable.
    std::vector<SeasonNotification> GetLocalPushNotifications() const;

    // The device's alternate app icons; without them (the desktop's) the icon is never changed.
    std::shared_ptr<icons::AlternateIconService> alternateIcons;
    // Offers the premium icon: `apply` runs on its yes, `done` after either answer. The game fills it with
    // the premium-icon dialog; unset, the icon is put in place without asking.
    static std::function<void(const std::string& icon, std::function<void()> apply,
                              std::function<void()> done)>
        askPremiumIcon;

    // The joined premium season's icon while its perk holds and it runs, put in place only when
    // `applyPremium`; otherwise the default icon comes back.
    void ApplySeasonIcon(bool applyPremium);
    // Offers the premium icon where the device has alternate icons; onDone runs once either way. The menu
    // is not used.
    void SwitchToPremiumIcon(const std::string& premiumIcon, Menu* menu, std::function<void()> onDone);

private:
    std::vector<SeasonConfiguration>* Seasons();
    const std::vector<SeasonConfiguration>* Seasons() const;
    const SeasonConfiguration* ActivePremiumSeasonWithPerks() const;
    // The upcoming season as it stands, debug seasons not put back.
    const SeasonConfiguration* FindUpcomingSeason() const;
};

}  // namespace courtrover
