// The achievements the player holds: the merges of the read-only data and of replies, the seen flags, the
// progress reminder, the display order, the steps, texts and rewards from the title data, and the packs the
// achievements granted.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "engine/core/SceneObject.h"
#include "game/GameRegistration.h"
#include "goals/MissionProgressReminder.h"
#include "kit/EngineHarness.h"
#include "main_screens/AchievementsManager.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::Achievement;
using courtrover::AchievementCardPack;
using courtrover::AchievementsConfiguration;
using courtrover::AchievementsManager;
using courtrover::PlayerAccount;
using courtrover::PlayerAccountTitleDataAchievement;
using courtrover::PlayerAccountTitleDataAchievementReward;
using courtrover::PlayerAccountTitleDataAchievements;

PlayerAccountTitleDataAchievement Definition(const std::string& type, std::vector<int32_t> values,
                                             const std::string& stadium = "") {
    PlayerAccountTitleDataAchievement definition;
    definition.Type = type;
    definition.Stadium = stadium;
    definition.Description = "WIN {0} MATCHES";
    definition.Values = std::move(values);
    return definition;
}

Achievement Made(const std::string& uid, const std::string& type, int32_t value, int32_t requested,
                 bool finalized = false) {
    Achievement achievement;
    achievement.UID = uid;
    achievement.Type = type;
    // The stadium's achievement is joined to its definition by its stadium too.
    if (type == "Stadium") achievement.Stadium = "stadium_block";
    achievement.Value = value;
    achievement.RequestedValue = requested;
    achievement.Finalized = finalized;
    return achievement;
}

AchievementCardPack Pack(const std::string& uid, int32_t stepIndex) {
    AchievementCardPack pack;
    pack.UID = uid;
    pack.StepIndex = stepIndex;
    return pack;
}

std::vector<std::string> UIDs(const std::vector<Achievement>& list) {
    std::vector<std::string> uids;
    for (const Achievement& achievement : list)
        uids.push_back(achievement.UID);
    return uids;
}

// Definitions in display order: Wins (0), Threes (1), Stadium (2), Dunks (3); "PiggyBank" has one too.
class Achievements : public testing::Test {
protected:
    void SetUp() override {
        auto& titleData = PlayerAccount::Instance()->titleData.emplace();
        PlayerAccountTitleDataAchievements record;
        record.Achievements = {Definition("Wins", {10, 50, 100, 500}), Definition("Threes", {5, 25}),
                               Definition("Stadium", {3, 10}, "stadium_block"), Definition("Dunks", {1, 2}),
                               Definition("PiggyBank", {1, 5})};
        record.Rewards = {{"GM", 10}, {"GM", 20}};
        titleData.Achievements = std::move(record);
        titleData.GameSettings_.emplace().ReminderShowAchievements = true;
        manager = AchievementsManager::Instance();
        AchievementsManager::SetProgressReminder([this](const Achievement& achievement) {
            // What the banner gets, as the manager's list stands at that moment.
            reminders.push_back(achievement);
            heldWhenReminded.push_back(manager->GetAchievementWithUID(achievement.UID)
                                           ? manager->GetAchievementWithUID(achievement.UID)->Value
                                           : -1);
        });
    }

    PlayerAccountTitleDataAchievements& TitleAchievements() {
        return *PlayerAccount::Instance()->titleData->Achievements;
    }
    void Login(std::vector<Achievement> achievements) {
        manager->UpdateAchievements({std::move(achievements), std::nullopt}, true);
    }
    void Reply(std::vector<Achievement> achievements,
               std::optional<std::vector<AchievementCardPack>> packs = std::nullopt) {
        manager->UpdateAchievements({std::move(achievements), std::move(packs)}, false);
    }
    // The piggy bank is offered while the title data has one (the experiment's default group has it on).
    static void OfferPiggyBank(bool offered) {
        auto& piggyBank = PlayerAccount::Instance()->titleData->PiggyBank;
        if (offered)
            piggyBank.emplace();
        else
            piggyBank.reset();
    }

    testkit::EngineHarness harness;
    AchievementsManager* manager = nullptr;
    std::vector<Achievement> reminders;
    std::vector<int32_t> heldWhenReminded;
};

// ---- steps, texts, rewards ----

TEST_F(Achievements, TheStepIsTheLastWhoseTargetIsNotAboveTheCurrentOne) {
    struct Case {
        int32_t requested;
        int32_t step;
        const char* name;
    };
    const Case cases[] = {{5, 0, "Common"}, {10, 0, "Common"}, {49, 0, "Common"}, {50, 1, "Rare"},
                          {100, 2, "Gold"}, {500, 3, "Epic"},  {2000, 3, "Epic"}};
    for (const Case& c : cases) {
        const Achievement wins = Made("A", "Wins", 0, c.requested);
        EXPECT_EQ(AchievementsManager::GetAchievementStepIndex(wins), c.step) << c.requested;
        EXPECT_EQ(AchievementsManager::GetAchievementStepString(wins), c.name) << c.requested;
    }
    // Without a definition, or with no targets, an achievement stands at its first step.
    EXPECT_EQ(AchievementsManager::GetAchievementStepString(Made("A", "Unknown", 0, 40)), "Common");
    PlayerAccountTitleDataAchievement empty = Definition("Wins", {});
    EXPECT_EQ(AchievementsManager::GetAchievementStepIndex(Made("A", "Wins", 0, 40), &empty), 0);
}

TEST_F(Achievements, TheDescriptionTakesTheTargetOrTheLastOneAndTheSingularTextForATargetOfOne) {
    TitleAchievements().Achievements[3].DescriptionOne = "DUNK ONCE";
    EXPECT_EQ(AchievementsManager::GetAchievementDescription(Made("A", "Wins", 3, 50)), "WIN 50 MATCHES");
    EXPECT_EQ(AchievementsManager::GetAchievementDescription(Made("A", "Wins", 3, 50), nullptr, true),
              "WIN 500 MATCHES");
    EXPECT_EQ(AchievementsManager::GetAchievementDescription(Made("D", "Dunks", 0, 1)), "DUNK ONCE");
    // A target of one without a singular text reads the plural one.
    TitleAchievements().Achievements[3].DescriptionOne.clear();
    EXPECT_EQ(AchievementsManager::GetAchievementDescription(Made("D", "Dunks", 0, 1)), "WIN 1 MATCHES");
    EXPECT_EQ(AchievementsManager::GetAchievementDescription(Made("X", "Unknown", 0, 1)), "");
}

TEST_F(Achievements, TheRewardIsTheStepsClampedToTheListOwnOrDefaultAndNoneForAnEmptyList) {
    TitleAchievements().Achievements[0].Rewards =
        std::vector<PlayerAccountTitleDataAchievementReward>{{"CN", 100}, {"CN", 300}};
    const Achievement gold = Made("A", "Wins", 0, 100);
    // The current step (2) is past the two rewards: the last one.
    EXPECT_EQ(AchievementsManager::GetAchievementReward(gold)->Amount, 300);
    EXPECT_EQ(AchievementsManager::GetAchievementReward(gold, nullptr, 0)->Amount, 100);
    // Without rewards of its own, the title data's defaults by step.
    const auto threes = AchievementsManager::GetAchievementReward(Made("T", "Threes", 0, 25));
    ASSERT_TRUE(threes);
    EXPECT_EQ(threes->Currency, "GM");
    EXPECT_EQ(threes->Amount, 20);
    TitleAchievements().Achievements[0].Rewards.emplace();
    EXPECT_FALSE(AchievementsManager::GetAchievementReward(gold));
    EXPECT_FALSE(AchievementsManager::GetAchievementReward(Made("X", "Unknown", 0, 1)));
}

// ---- order ----

TEST_F(Achievements, TheOrderIsAStrictWeakOrderingRedeemableFirstFinalizedLastEachInTitleDataOrder) {
    // Listed in the order they must be shown; "Unknown" has no definition and stands with the definition at
    // position 1 ("Threes"), in the order it was given.
    const std::vector<Achievement> shown = {
        Made("wins-ready", "Wins", 10, 10),          Made("threes-ready", "Threes", 6, 5),
        Made("unknown-ready", "Unknown", 1, 1),      Made("stadium-ready", "Stadium", 3, 3),
        Made("wins-going", "Wins", 1, 10),           Made("unknown-going", "Unknown", 0, 1),
        Made("threes-going", "Threes", 1, 5),        Made("dunks-going", "Dunks", 0, 1),
        Made("threes-done", "Threes", 30, 25, true), Made("dunks-done", "Dunks", 2, 2, true),
    };
    const auto before = [](const Achievement& x, const Achievement& y) {
        return AchievementsManager::ComesBefore(x, y);
    };
    const auto same = [&](const Achievement& x, const Achievement& y) {
        return !before(x, y) && !before(y, x);
    };
    for (const Achievement& x : shown) {
        EXPECT_FALSE(before(x, x)) << x.UID;
        for (const Achievement& y : shown) {
            if (before(x, y)) {
                EXPECT_FALSE(before(y, x)) << x.UID << " and " << y.UID << " each come first";
            }
            for (const Achievement& z : shown) {
                if (before(x, y) && before(y, z)) {
                    EXPECT_TRUE(before(x, z)) << x.UID << " " << y.UID << " " << z.UID;
                }
                if (same(x, y) && same(y, z)) {
                    EXPECT_TRUE(same(x, z)) << x.UID << " " << y.UID << " " << z.UID;
                }
            }
        }
    }
    EXPECT_TRUE(same(shown[1], shown[2]));

    // Equals keep the order they came in: reversed, "threes-going" comes before "unknown-going", and the swap
    // puts "threes-ready" back before "unknown-ready".
    std::vector<Achievement> list(shown.rbegin(), shown.rend());
    std::swap(list[7], list[8]);
    AchievementsManager::SortAchievements(&list);
    std::vector<std::string> expected = UIDs(shown);
    std::swap(expected[5], expected[6]);
    EXPECT_EQ(UIDs(list), expected);
    AchievementsManager::SortAchievements(nullptr);
}

// ---- merges ----

TEST_F(Achievements, ALoginMergeKeepsTheSeenFlagsOfKnownAchievementsByUIDAndARelogInForgetsThem) {
    Login({Made("A", "Wins", 10, 10), Made("B", "Threes", 5, 5)});
    EXPECT_EQ(manager->CountRedeemableAndUnseenAchievements(), 2);
    manager->MarkAllAchievementsAsSeen();
    EXPECT_EQ(manager->CountRedeemableAndUnseenAchievements(), 0);

    // The read-only data again within the session: A and B stay seen, C is new.
    Login({Made("C", "Stadium", 3, 3), Made("B", "Threes", 5, 5), Made("A", "Wins", 12, 10)});
    EXPECT_EQ(manager->CountRedeemableAchievements(), 3);
    EXPECT_EQ(manager->CountRedeemableAndUnseenAchievements(), 1);
    EXPECT_FALSE(manager->GetAchievementWithUID("C")->HasSeen);
    EXPECT_EQ(UIDs(manager->userConfiguration.Achievements), (std::vector<std::string>{"A", "B", "C"}));

    // A new login empties the state first: every redeemable one is unseen again.
    PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_TRUE(manager->userConfiguration.Achievements.empty());
    Login({Made("A", "Wins", 12, 10), Made("B", "Threes", 5, 5)});
    EXPECT_EQ(manager->CountRedeemableAndUnseenAchievements(), 2);
}

TEST_F(Achievements, AReplyReplacesByUIDAppendsTheNewOnesAndSortsThemIntoPlace) {
    Login({Made("W", "Wins", 1, 10), Made("T", "Threes", 1, 5)});
    Reply({Made("S", "Stadium", 3, 3), Made("W", "Wins", 2, 10)});
    EXPECT_EQ(UIDs(manager->userConfiguration.Achievements), (std::vector<std::string>{"S", "W", "T"}));
    EXPECT_EQ(manager->GetAchievementWithUID("W")->Value, 2);
    const Achievement outdated = Made("old copy", "Wins", 0, 10);
    EXPECT_EQ(manager->GetRefreshedAchievement(&outdated)->UID, "W");
    EXPECT_EQ(manager->GetRefreshedAchievement(nullptr), nullptr);
}

TEST_F(Achievements, APiggyBankAchievementCountsOnlyWhileThePiggyBankIsOffered) {
    OfferPiggyBank(false);
    Login({Made("P", "PiggyBank", 1, 1)});
    // Kept by the login merge, but never counted.
    EXPECT_NE(manager->GetAchievementWithUID("P"), nullptr);
    EXPECT_EQ(manager->CountRedeemableAchievements(), 0);
    // A reply does not take it at all.
    Reply({Made("P", "PiggyBank", 5, 5)});
    EXPECT_EQ(manager->GetAchievementWithUID("P")->Value, 1);

    OfferPiggyBank(true);
    EXPECT_EQ(manager->CountRedeemableAchievements(), 1);
    Reply({Made("P", "PiggyBank", 5, 5)});
    EXPECT_EQ(manager->GetAchievementWithUID("P")->Value, 5);
}

TEST_F(Achievements, AnAchievementThatBecomesRedeemableQueuesOneReminderFromItsPreviousValue) {
    Login({Made("W", "Wins", 7, 10), Made("T", "Threes", 5, 5), Made("D", "Dunks", 2, 2, true)});
    Reply({Made("W", "Wins", 11, 10), Made("T", "Threes", 6, 5), Made("D", "Dunks", 3, 2, true)});
    // Only W crossed its target; T was redeemable already and D is finalized.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].UID, "W");
    EXPECT_EQ(reminders[0].PrevValue, 7);
    EXPECT_EQ(reminders[0].Value, 11);
    // The reminder goes out before the list takes the new state.
    EXPECT_EQ(heldWhenReminded[0], 7);
    EXPECT_EQ(manager->GetAchievementWithUID("W")->PrevValue, 7);

    // With the switch off the value still moves, silently.
    PlayerAccount::Instance()->titleData->GameSettings_->ReminderShowAchievements = false;
    Reply({Made("S", "Stadium", 1, 3)});
    Reply({Made("S", "Stadium", 3, 3)});
    EXPECT_EQ(reminders.size(), 1u);
    EXPECT_EQ(manager->GetAchievementWithUID("S")->Value, 3);
}

// ---- packs ----

TEST_F(Achievements, PacksAreReplacedByAReplyThatHasThemAndLeaveWhenTheirCardsAreRedeemed) {
    EXPECT_FALSE(manager->HasCardPacks());
    EXPECT_FALSE(manager->GetPackOpenCardPacks());
    EXPECT_EQ(manager->GetFirstCardPack(), nullptr);
    Reply({}, std::vector<AchievementCardPack>{Pack("P1", 1), Pack("P2", 4), Pack("P1", 2)});
    EXPECT_TRUE(manager->IsAnyAchievementPackFinalized());
    EXPECT_EQ(manager->GetFirstCardPack()->UID, "P1");
    ASSERT_TRUE(manager->GetPackOpenCardPacks());
    EXPECT_EQ(manager->GetPackOpenCardPacks()->size(), 3u);

    // A reply without packs keeps them.
    Reply({Made("W", "Wins", 1, 10)});
    EXPECT_EQ(manager->GetCardPacks().size(), 3u);
    // Opening a pack drops every pack of its UID.
    PlayerAccount::OnCardsRedeemed("P1");
    ASSERT_EQ(manager->GetCardPacks().size(), 1u);
    EXPECT_EQ(manager->GetFirstCardPack()->UID, "P2");
    PlayerAccount::OnCardsRedeemed("P2");
    EXPECT_FALSE(manager->IsAnyAchievementPackFinalized());

    Reply({}, std::vector<AchievementCardPack>{Pack("P3", 1)});
    EXPECT_TRUE(manager->HasCardPacks());
    // An empty list clears them.
    Reply({}, std::vector<AchievementCardPack>{});
    EXPECT_FALSE(manager->HasCardPacks());
}

// The game sends the reminder to the banner of the menu scene's manager, with the text and badge of the step.
TEST_F(Achievements, TheGamesReminderGoesToTheMenuManagersBannerWithTheStepsTextAndBadge) {
    courtrover::game::RegisterGame();
    engine::SceneObject& menus = engine::SceneObject::Create("MenuManager");
    courtrover::MenuManager& manager = courtrover::MenuManager::AddTo(menus);
    auto& banner = menus.AddComponent<courtrover::MissionProgressReminder>();
    manager.MissionProgressReminder = &banner;
    Login({Made("W", "Wins", 40, 50)});
    Reply({Made("W", "Wins", 52, 50)});
    ASSERT_EQ(banner.reminders.size(), 1u);
    const auto& reminder = banner.reminders[0];
    EXPECT_EQ(reminder.Type, courtrover::MissionProgressReminder::ReminderType::Achievement);
    EXPECT_EQ(reminder.PrevValue, 40);
    EXPECT_EQ(reminder.Value, 52);
    EXPECT_EQ(reminder.RequestedValue, 50);
    EXPECT_EQ(reminder.Description, "WIN 50 MATCHES");
    EXPECT_EQ(reminder.SpriteBadge, "AchievementIconBig/Rare");
}

}  // namespace
