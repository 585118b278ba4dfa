#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountTitleDataAchievements.h"
#include "framework/GameEngineSingleton.h"
#include "main_screens/AchievementsConfiguration.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's achievements: multi-step goals whose progress the back end counts. The manager merges what
// the back end sends, keeps a seen flag for each redeemable one, orders them for display, writes their steps,
// descriptions and rewards from the title data, redeems them and holds the packs they granted until they are
// opened.
class AchievementsManager : public GameEngineSingleton<AchievementsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using Definition = PlayerAccountTitleDataAchievement;
    using Reward = PlayerAccountTitleDataAchievementReward;

    // Achievements of this type count only while the piggy bank is offered to the player.
    static constexpr const char* kPiggyBankType = "PiggyBank";
    // By step index; every step past the last has the last name.
    static constexpr std::array<const char*, 4> kStepNames{"Common", "Rare", "Gold", "Epic"};
    // The step index of the pack that the last of four steps granted.
    static constexpr int32_t kFinalizedPackStepIndex = 4;

    AchievementsConfiguration userConfiguration;

    // Subscribes to the account's reset and cards-redeemed events for the run, and starts empty.
    void Awake() override;

    // reset: the whole state (the read-only data), seen flags kept by UID for achievements already known.
    // Otherwise the changed achievements of a reply: each replaces the one of its UID or joins the list, and
    // one that has just become redeemable queues a progress reminder. Either way the list is sorted again and
    // a received pack list replaces the held one.
    void UpdateAchievements(const AchievementsConfiguration& configuration, bool reset = false);
    void Reset();

    static bool IsUserEligibleForAchievement(const Achievement& achievement);
    // The first eligible definition with the achievement's type, sub-type and stadium; none without title
    // data.
    static const Definition* GetTitleAchievement(const Achievement& achievement);

    const Achievement* GetAchievementWithUID(const std::string& uid) const;
    static const Achievement* GetAchievementWithUID(const std::string& uid,
                                                    const std::vector<Achievement>& list);
    const Achievement* GetAchievementByType(const std::string& type, const std::string& subType,
                                            const std::string& stadium) const;
    // The current state of an achievement that the caller may hold an outdated copy of.
    const Achievement* GetRefreshedAchievement(const Achievement* achievement) const;

    // Redeemable first, then those in progress, then the finalized ones, each group in the title data's
    // order; the order among equals is kept.
    static void SortAchievements(std::vector<Achievement>* list);
    // The order the sort keeps: a strict weak ordering, so that every sort of the list is well defined.
    static bool ComesBefore(const Achievement& x, const Achievement& y);

    // The step of the achievement's current target: the last step whose target is not above it; 0 without a
    // definition or targets. A definition of none is looked up.
    static int32_t GetAchievementStepIndex(const Achievement& achievement,
                                           const Definition* definition = nullptr);
    static std::string GetAchievementStepString(const Achievement& achievement,
                                                const Definition* definition = nullptr);
    // The translated description with the current target, or with the last target for highestStep (the text
    // of a finalized achievement); empty without a definition or text.
    static std::string GetAchievementDescription(const Achievement& achievement,
                                                 const Definition* definition = nullptr,
                                                 bool highestStep = false);
    // The reward of the step (-1: the current one), the last one for a step past the list; none without a
    // definition or when the reward list is empty.
    static std::optional<Reward> GetAchievementReward(const Achievement& achievement,
                                                      const Definition* definition = nullptr,
                                                      int32_t stepIndex = -1);

    // Eligible achievements with a definition that can be redeemed: the badge counts those not yet seen.
    int32_t CountRedeemableAchievements() const;
    int32_t CountRedeemableAndUnseenAchievements() const;
    void MarkAllAchievementsAsSeen();

    bool HasCardPacks() const;
    const std::vector<AchievementCardPack>& GetCardPacks() const;
    const AchievementCardPack* GetFirstCardPack() const;
    // The held packs as the pack-opening screen takes them; none without packs.
    std::optional<std::vector<CardPack>> GetPackOpenCardPacks() const;
    // A held pack was granted by the last of four steps.
    bool IsAnyAchievementPackFinalized() const;
    // An opened pack leaves the list; an empty UID removes nothing.
    void OnCardsRedeemed(const std::string& uid);

    // Asks the back end to redeem the achievement's step; onDone(true) once the reply's updates (the new
    // state and the granted packs) are merged, onDone(false) on any error. Nothing changes here.
    void RedeemAchievement(const Achievement& achievement, std::function<void(bool)> onDone);

    // Where a reply merge queues the progress reminder of an achievement that has just become redeemable:
    // the menu's reminder banner, which belongs to a layer above. The game hands it over as each run starts;
    // without it no reminder is queued.
    static void SetProgressReminder(std::function<void(const Achievement&)> addReminder) {
        ProgressReminder().add = std::move(addReminder);
    }

private:
    // Where an achievement stands in the display order: its group, then its definition's place in the title
    // data.
    struct SortKey {
        int32_t group = 0;
        int32_t position = 0;
        auto operator<=>(const SortKey&) const = default;
    };
    static SortKey SortKeyOf(const Achievement& achievement);

    void MergeReset(const std::vector<Achievement>& received);
    void MergeChanged(const std::vector<Achievement>& received);

    struct ReminderHandOver {
        std::function<void(const Achievement&)> add;
    };
    // Held with the engine run.
    static ReminderHandOver& ProgressReminder();
};

}  // namespace courtrover
