#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/InsufficientFunds.h"
#include "account/PlayerAccountTitleDataMissionsConfiguration.h"
#include "engine/core/Event.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"
#include "goals/MissionsUserData.h"

namespace courtrover {

class MissionProgressReminder;

enum class MissionsPackType : int32_t { Mission = 0, Master = 1, All = 2 };

// The player's missions as the back end last sent them. It counts no progress itself: it merges what the
// replies push, queues the progress banners, answers the screens and sends the missions' server functions.
class MissionsManager : public GameEngineSingleton<MissionsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    using Done = std::function<void(bool)>;

    // What the manager reports to layers above it (analytics, the menu's banner). The game hands them over
    // as each run starts; without them nothing is reported and no banner queued.
    struct Hooks {
        std::function<void(const Mission&)> missionCompleted;
        std::function<void(const Mission&)> missionClaimed;
        std::function<void(const std::string& context, int32_t points)> seasonPointsFlow;
        // The menu scene's banner, none while there is no menu.
        std::function<MissionProgressReminder*()> progressReminder;
    };
    static void SetHooks(Hooks hooks);

    // Nothing until the first missions arrive.
    std::optional<MissionsUserData> userConfiguration;
    // A refresh is in flight.
    bool isUpdating = false;

    void Awake() override;
    void Reset();

    // Raised whenever the held missions changed.
    static inline engine::Event<MissionsManager> onMissionsUpdated;
    static void NotifyMissionsUpdated() { onMissionsUpdated.Raise(); }

    // The whole state from the read-only "Missions".
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // A push of changed missions: each replaces the held mission with its UID in place (an update never adds
    // one), and points above 0 replace the held points, so that a push without points never lowers them.
    void UpdateMissions(const MissionsUserData& missionsUserData);
    // A held pack whose cards were redeemed is no longer waiting to be opened.
    void OnCardsRedeemed(const std::string& uid);

    const std::vector<Mission>* Missions() const;
    const MissionsPack* MasterPack() const;
    int32_t MissionPoints() const { return userConfiguration ? userConfiguration->MissionPoints : 0; }

    const Mission* GetMissionByUID(const std::string& uid) const;
    int32_t GetMissionIndex(const Mission& mission) const;
    const Mission* GetIncompleteMissionByType(const std::string& type) const;
    // Missions whose target is reached, counting the redeemed ones only when asked.
    int32_t CountCompletedMissions(bool includeRedeemed) const;
    std::string GetMissionDescription(const Mission& mission) const;

    bool IsEligible() const;
    // Missions and a master pack are held, and the player may see them.
    bool CanShowMissions() const;
    std::optional<std::string> GetMasterPackType() const;
    // The cost of the master pack's kind; 0 when it cannot be told.
    int32_t GetRequiredMissionPoints() const;
    bool IsMasterPackRedeemable() const;
    bool HasMasterPackInfoDetails() const;

    // No state, the renewal time reached, or a mission of a season that no longer runs.
    bool NeedRefresh() const;
    bool HasRunOutSeasonMissions() const;
    // Whole seconds of server time to the renewal; -1 when it is not known.
    int32_t RefreshTimeRemaining() const;

    std::optional<PlayerAccountTitleDataMissionPriceRenew> PriceGetNow() const;
    std::optional<PlayerAccountTitleDataMissionPriceRenew> PriceReplace() const;
    std::string GetFormattedPrizeNew() const;
    std::string GetFormattedPrizeReplace() const;

    // The pack-opening look of a pack.
    static std::string GetPackTypeForPackOpen(const CardPack& cardPack);
    bool HasCardPacks(MissionsPackType type) const { return !GetCardPacks(type).empty(); }
    std::vector<MissionCardPack> GetCardPacks(MissionsPackType type) const;
    const MissionCardPack* GetFirstCardPack() const;

    bool IsProgressReminderEnabled() const;

    void RedeemMission(const Mission& mission, Done onDone);
    void ReplaceMission(const Mission& mission, bool isGetNow, Done onDone,
                        std::function<void(const InsufficientFunds&)> onInsufficientFunds);
    // False, sending nothing, while a refresh is in flight.
    bool RefreshMissions(Done onDone);
    bool RedeemMasterPack(Done onDone);
    void SimulateMissionComplete(const Mission& mission, Done onDone);
    void SimulateGetAllMissions(Done onDone);
    void SimulateRefresh(Done onDone);

private:
    std::optional<PlayerAccountTitleDataMissionsConfiguration> Configuration() const;
    // The held mission's advance to the incoming one: completion reported, the start of its banner set and
    // the banner queued.
    void ApplyProgress(const Mission* held, Mission& incoming);
    static Hooks& TheHooks();
};

}  // namespace courtrover
