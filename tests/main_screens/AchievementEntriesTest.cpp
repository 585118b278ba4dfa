// The achievements tab of the own profile, driven by clicks on the engine's clock: an entry per eligible
// achievement with a definition named in order, what each state of an entry shows, and the redeem, whose
// back-end answer and entry animation may end in either order (a spinner only while the answer is still
// awaited after the animation), a second click ignored, the other buttons off meanwhile and a failure
// showing the redeem button again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "RowsGrowingIn.h"
#include "competition/Badge.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/PanelAnimation.h"

namespace {

using courtrover::Achievement;
using courtrover::AchievementsConfiguration;
using courtrover::AchievementsManager;
using courtrover::PanelAchievementEntry;
using courtrover::PanelAchievements;
using courtrover::PopupProfile;
using engine::Json;

courtrover::PlayerAccountTitleDataAchievement Definition(const std::string& type,
                                                         std::vector<int32_t> values) {
    courtrover::PlayerAccountTitleDataAchievement definition;
    definition.Type = type;
    definition.Description = "WIN {0} MATCHES";
    definition.Values = std::move(values);
    return definition;
}

Achievement Made(const std::string& uid, const std::string& type, int32_t value, int32_t requested,
                 bool finalized = false) {
    Achievement achievement;
    achievement.UID = uid;
    achievement.Type = type;
    achievement.Value = value;
    achievement.RequestedValue = requested;
    achievement.Finalized = finalized;
    return achievement;
}

class AchievementEntries : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        courtrover::PlayerAccountTitleDataAchievements record;
        for (int i = 1; i <= 10; ++i)
            record.Achievements.push_back(Definition("Goal" + std::to_string(i), {10, 50, 100, 500}));
        record.Achievements.push_back(Definition("PiggyBank", {1, 5}));
        // Shown only from a version this build is not.
        auto later = Definition("Later", {1, 2});
        later.MinVersion = "99.0.0";
        record.Achievements.push_back(later);
        record.Rewards = {{"CN", 100}, {"CN", 200}, {"GM", 5}, {"GM", 60}};
        account->titleData->Achievements = std::move(record);
        account->titleData->Debugging.SendEventOnAchievements = true;
        service = AchievementsManager::Instance();
        popup = manager->PopupProfile.Get();
        ASSERT_NE(popup, nullptr);
    }

    void Hold(std::vector<Achievement> achievements) {
        AchievementsConfiguration configuration;
        configuration.Achievements = std::move(achievements);
        service->UpdateAchievements(configuration, true);
    }

    // As a player gets there: the own profile, then its achievements tab.
    void OpenTab() {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil(
            [&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Opened; }));
        ASSERT_TRUE(engine::EventSystem::Click(Named(popup->Owner(), "ButtonAchievements")));
        ASSERT_NE(List(), nullptr);
        ASSERT_TRUE(List()->Owner().ActiveInHierarchy());
    }

    static engine::SceneObject& Named(engine::SceneObject& root, const std::string& name) {
        for (engine::Transform* part : root.GetComponentsInChildren<engine::Transform>(true))
            if (part->Owner().Name() == name) return part->Owner();
        ADD_FAILURE() << "no " << name << " under " << root.Name();
        return root;
    }
    PanelAchievements* List() const { return popup->AchievementList(); }
    PanelAchievementEntry* Entry(size_t index) const {
        const auto entries = List()->Entries();
        EXPECT_LT(index, entries.size());
        return index < entries.size() ? entries[index] : nullptr;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& part) {
        return part && part->ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveInHierarchy();
    }
    size_t RedeemCalls() const {
        size_t calls = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            calls += request.url.find("/RedeemAchievement") != std::string::npos;
        return calls;
    }

    // The reply of a redeemed step: the achievement at its next target, or finalized after the last.
    static Json Redeemed(Achievement achievement, int32_t next, bool withPack = false) {
        if (next > 0) {
            achievement.RequestedValue = next;
        } else {
            achievement.Finalized = true;
        }
        Json update = {{"Achievements", Json::array({engine::ToJson(achievement)})}};
        if (withPack)
            update["CardPacks"] =
                Json::array({{{"UID", "pack-1"}, {"Type", "AchievementCardPack"}, {"StepIndex", 1}}});
        return {{"UpdateAchievements", update}};
    }

    AchievementsManager* service = nullptr;
    PopupProfile* popup = nullptr;
};

TEST_F(AchievementEntries, AnEntryForEachEligibleAchievementWithADefinitionNamedInTheServicesOrder) {
    std::vector<Achievement> held;
    for (int i = 1; i <= 10; ++i)
        held.push_back(Made("u" + std::to_string(i), "Goal" + std::to_string(i), i == 7 ? 10 : 3, 10));
    held.push_back(Made("piggy", "PiggyBank", 0, 1));
    held.push_back(Made("later", "Later", 0, 1));
    Hold(held);
    // Before the tab is shown, its button counts the one redeemable achievement not yet seen.
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    manager->PushMenu(popup);
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Opened; }));
    ASSERT_NE(popup->badgeAchievements.Get(), nullptr);
    EXPECT_TRUE(popup->badgeAchievements->Owner().ActiveSelf());
    EXPECT_EQ(popup->badgeAchievements->labelValue->GetText(), "1");
    ASSERT_TRUE(engine::EventSystem::Click(Named(popup->Owner(), "ButtonAchievements")));
    const auto entries = List()->Entries();
    ASSERT_EQ(entries.size(), 10u);
    std::vector<std::string> names, uids;
    for (PanelAchievementEntry* entry : entries) {
        names.push_back(entry->Owner().Name());
        uids.push_back(entry->achievement.UID);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Node1", "Node2", "Node3", "Node4", "Node5", "Node6", "Node7",
                                               "Node8", "Node9", "Node10"}));
    // The redeemable one first, the others in the title data's order.
    EXPECT_EQ(uids, (std::vector<std::string>{"u7", "u1", "u2", "u3", "u4", "u5", "u6", "u8", "u9", "u10"}));
    EXPECT_EQ(service->CountRedeemableAndUnseenAchievements(), 0) << "the tab marks them seen";
    EXPECT_FALSE(popup->badgeAchievements->Owner().ActiveSelf());
}

TEST_F(AchievementEntries, TheEntriesGrowInWhenTheirTabIsShownAndStandAtTheirSizeWhenItIsLeftMidWay) {
    std::vector<Achievement> held;
    for (int i = 1; i <= 10; ++i)
        held.push_back(Made("u" + std::to_string(i), "Goal" + std::to_string(i), 3, 10));
    Hold(held);
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    const engine::Transform& entries = List()->GetTransform();
    const auto frames = rowstest::FramesUntil(
        harness, entries, [this] { return !popup->panelAnimationAchievements->isPlaying; });
    ASSERT_NO_FATAL_FAILURE(rowstest::ExpectGrowingInTurn(frames, 10));

    // The next showing: left while its entries are still growing, the tab's entries stand at their size.
    popup->PopMenu();
    ASSERT_TRUE(harness.StepUntil([this] { return !popup->IsOpen(); }));
    manager->PushMenu(popup);
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Opened; }));
    ASSERT_TRUE(engine::EventSystem::Click(Named(popup->Owner(), "ButtonAchievements")));
    harness.StepFrames(3);
    ASSERT_TRUE(popup->panelAnimationAchievements->isPlaying);
    ASSERT_LT(rowstest::Scales(entries).back(), 1);
    ASSERT_TRUE(engine::EventSystem::Click(Named(popup->Owner(), "ButtonStats")));
    EXPECT_TRUE(rowstest::AllGrown(rowstest::Scales(entries)));
}

TEST_F(AchievementEntries, EachStateShowsItsPartsAndAnotherPlayersListHasNoButtonNorRewards) {
    Hold({Made("progress", "Goal1", 70, 100), Made("ready", "Goal2", 50, 50),
          Made("done", "Goal3", 600, 500, true)});
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    PanelAchievementEntry* ready = Entry(0);
    PanelAchievementEntry* progress = Entry(1);
    PanelAchievementEntry* done = Entry(2);
    ASSERT_TRUE(ready && progress && done);
    ASSERT_EQ(progress->achievement.UID, "progress");

    // In progress at the third step (target 100): two small badges filled, the large one of the third step.
    EXPECT_EQ(progress->labelProgress->GetText(), "70/100");
    EXPECT_FLOAT_EQ(progress->sliderProgress->FillAmount(), 0.7f);
    EXPECT_EQ(progress->labelDescription->GetText(), "WIN 100 MATCHES");
    std::vector<bool> filled;
    for (size_t i = 0; i < 4; ++i)
        filled.push_back(progress->imagesSmallBagdes[i]->GetSprite() == progress->spritesSmallBadges[i]);
    EXPECT_EQ(filled, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(progress->imagesSmallBagdes[2]->GetSprite(), progress->spriteSmallBadgeEmpty);
    EXPECT_EQ(progress->imageBigBadge->GetSprite(), progress->spritesBigBadges[2]);
    EXPECT_FALSE(Shown(progress->buttonRedeem));
    EXPECT_TRUE(Shown(progress->panelRight));
    EXPECT_EQ(progress->panelRewards->ChildCount(), 1u);
    EXPECT_TRUE(progress->labelRewards->Owner().ActiveInHierarchy());

    EXPECT_TRUE(Shown(ready->buttonRedeem));
    EXPECT_FALSE(ready->labelRewards->Owner().ActiveInHierarchy());
    EXPECT_EQ(ready->labelProgress->GetText(), "50/50");

    // Finalized: every target, the last one's text, the tick after the text once the frame is laid out.
    EXPECT_TRUE(Shown(done->panelAchievementFinalized));
    EXPECT_FALSE(Shown(done->panelAchievementProgress));
    EXPECT_FALSE(Shown(done->panelLeft));
    EXPECT_FALSE(Shown(done->panelRight));
    EXPECT_EQ(done->labelDescriptionFinalized->GetText(), "WIN 500 MATCHES");
    std::vector<std::string> targets;
    for (const auto& label : done->labelsValuesFinalized)
        targets.push_back(label->GetText());
    EXPECT_EQ(targets, (std::vector<std::string>{"10", "50", "100", "500"}));
    harness.Step();
    const float width = done->labelDescriptionFinalized->PreferredWidth();
    EXPECT_GT(width, 100);
    EXPECT_FLOAT_EQ(done->imageCheckMark->GetTransform().LocalPosition().x, width + 40);
    EXPECT_FLOAT_EQ(done->imageCheckMark->GetTransform().LocalPosition().y,
                    done->labelDescriptionFinalized->GetTransform().LocalPosition().y);

    // The same achievements in another player's list.
    List()->Fill(&service->userConfiguration.Achievements, true);
    for (PanelAchievementEntry* entry : List()->Entries())
        EXPECT_FALSE(Shown(entry->panelRight)) << entry->achievement.UID;
}

struct RedeemOrder {
    const char* name;
    double replySeconds;  // on the engine's clock; the animation lasts 1.2 s
    bool spinnerAfterAnimation;
};

class AchievementRedeemOrder : public AchievementEntries, public testing::WithParamInterface<RedeemOrder> {};

TEST_P(AchievementRedeemOrder, TheLastToEndOfReplyAndAnimationFinishesTheRedeem) {
    const RedeemOrder& order = GetParam();
    const Achievement ready = Made("ready", "Goal1", 12, 10);
    Hold({ready, Made("other", "Goal2", 50, 50)});
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Answer("RedeemAchievement",
           engine::ScriptedAnswer::Ok(Redeemed(ready, 50).dump()).AfterSeconds(order.replySeconds));
    PanelAchievementEntry* entry = Entry(0);
    PanelAchievementEntry* other = Entry(1);
    ASSERT_TRUE(entry && other);
    engine::Button* otherButton = other->buttonRedeem.Get();
    ASSERT_TRUE(engine::EventSystem::Click(entry->buttonRedeem->Owner()));
    EXPECT_TRUE(entry->isAnimationActive);
    EXPECT_TRUE(popup->isRedeemingAchievement && popup->isAnimatingAchievement);
    // Every other button of the screen is off; clicks on this entry or another do nothing more.
    EXPECT_FALSE(otherButton->Interactable());
    EXPECT_FALSE(popup->buttonBack->Interactable());
    entry->OnRedeemClicked();
    popup->OnRedeemAchievementClicked(*other);

    // Frame by frame until the list is rebuilt: the count climbs to the value during the animation, the
    // spinner shows only between the animation's end and a later reply.
    std::vector<int> counts;
    bool spinnerBeforeEnd = false, spinnerAfterEnd = false;
    const engine::Ref<PanelAchievementEntry> watched(entry);
    for (int frame = 0; frame < 600 && watched; ++frame) {
        harness.Step();
        if (!watched) break;
        if (frame == 0) {
            EXPECT_EQ(std::string(entry->animator->GetCurrentAnimatorStateInfo(0).name), "Redeem");
        }
        if (entry->isAnimationActive) {
            counts.push_back(std::stoi(entry->labelProgress->GetText()));
            spinnerBeforeEnd |= popup->IsSpinnerActive();
        } else {
            spinnerAfterEnd |= popup->IsSpinnerActive();
        }
    }
    EXPECT_EQ(RedeemCalls(), 1u);
    ASSERT_FALSE(watched) << "the list was rebuilt";
    EXPECT_FALSE(spinnerBeforeEnd);
    EXPECT_EQ(spinnerAfterEnd, order.spinnerAfterAnimation);
    EXPECT_FALSE(popup->IsSpinnerActive());
    ASSERT_GT(counts.size(), 30u);
    EXPECT_LT(counts.front(), 12);
    EXPECT_EQ(counts.back(), 12);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // The rebuilt list shows the next target; the buttons are back.
    const Achievement* now = service->GetAchievementWithUID("ready");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->RequestedValue, 50);
    EXPECT_TRUE(popup->buttonBack->Interactable());
    for (PanelAchievementEntry* rebuilt : List()->Entries())
        if (Shown(rebuilt->buttonRedeem)) {
            EXPECT_TRUE(rebuilt->buttonRedeem->Interactable());
        }
    // The debug events in order, each naming the achievement.
    std::vector<std::string> events;
    for (const Json& body :
         accounttest::PlayerEventsNamed(*transport, PopupProfile::kAchievementDebugEvent)) {
        events.push_back(body["event"]);
        EXPECT_EQ(body["AchievementUID"], "ready");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"redeem_clicked", "redeem_return", "refresh_achievements"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, AchievementRedeemOrder,
                         testing::Values(RedeemOrder{"ReplyFirst", 0, false},
                                         RedeemOrder{"ReplyLast", 3, true}),
                         [](const testing::TestParamInfo<RedeemOrder>& info) { return info.param.name; });

TEST_F(AchievementEntries, TheLastStepFinalizesAtOnceAndAFailedRedeemShowsTheButtonAgain) {
    const Achievement last = Made("last", "Goal1", 520, 500);
    Hold({last});
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Answer("RedeemAchievement", engine::ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"refused"}})"));
    PanelAchievementEntry* entry = Entry(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(engine::EventSystem::Click(entry->buttonRedeem->Owner()));
    // The finalized text is there as the animation starts, and the animation is the finalizing one.
    EXPECT_EQ(entry->labelDescriptionFinalized->GetText(), "WIN 500 MATCHES");
    harness.Step();
    EXPECT_EQ(std::string(entry->animator->GetCurrentAnimatorStateInfo(0).name), "Finalize");
    const engine::Ref<PanelAchievementEntry> watched(entry);
    ASSERT_TRUE(harness.StepUntil([&] { return !watched; }, 600));
    PanelAchievementEntry* again = Entry(0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Shown(again->buttonRedeem));
    EXPECT_TRUE(again->buttonRedeem->Interactable());
    EXPECT_FALSE(again->achievement.Finalized);
}

}  // namespace
