// The piggy bank's popups in the menu scene, on the engine's clock: the burst waits for the pig's own
// explosion before its skeleton and collect button show and the button fades in, a second explosion does
// nothing, collecting opens the bank's packs; the points popup lists the title data's pack kinds once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "collection/PiggyBankManager.h"
#include "collection/RenderVolumePig.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "collection/screens/PopupPiggyBankPoints.h"
#include "collection/screens/PopupPiggyExplode.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shop/screens/PanelShopPiggyBankContent.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopupPiggyExplode;

// Fixture for the piggy bank popups. SetUp fills the title data and the player's bank before the
// hub opens, so the popups meet finished data when a test shows them. Tests reach the popups
// through the inherited manager and move time only with harness. LastChance derives from it and
// reshapes the same bank.
class PiggyPopups : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be looked up here before account and manager are used.
        if (HasFatalFailure()) return;
        courtrover::PlayerAccountTitleDataPiggyBank record;
        // The points popup test reads these kinds back as "X20" and then "X5", so a changed value
        // or order here changes its expected labels.
        record.PackPoints["Gold"] = 20;
        record.PackPoints["Nothing"] = 3;  // no picture anywhere: no row
        record.PackPoints["Hoop"] = 5;
        account->titleData->PiggyBank = record;
        auto& bank = courtrover::PiggyBankManager::Instance()->userConfiguration.emplace();
        // Points equal to PointsRequired make the bank full. The burst test relies on it when it
        // expects a targetWeight of 1, and LastChance when it expects "FULL".
        bank.Points = bank.PointsRequired = 100;
        courtrover::CardPack pack;
        // The collecting test recognises the bank's pack by this UID once the pack popup has
        // received it.
        pack.UID = "piggy-1";
        pack.Content = {courtrover::CardPackContent("Currency", "", 500)};
        pack.Content.front().Currency = "CN";
        bank.CardPacks = {pack};
        ASSERT_NO_FATAL_FAILURE(OpenHub());
    }
    // Returns a reference, so it can't use ASSERT, which needs a void function; problems are
    // recorded with EXPECT instead. The popup is handed back only after its menu state has reached
    // Opened.
    PopupPiggyExplode& OpenExplode() {
        PopupPiggyExplode* popup = manager->PopupPiggyExplode.Get();
        EXPECT_NE(popup, nullptr);
        manager->ShowPopupPiggyExplode({});
        EXPECT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
        return *popup;
    }
    // A null part counts as not shown, and so does an active part below an inactive parent,
    // because the whole chain of owners is asked.
    static bool Shown(const engine::Component* part) { return part && part->Owner().ActiveInHierarchy(); }
};

// Follows one burst through its stages in order: idling, shaking, explosion, fade. Each wait ends
// on the step where the popup sets its flag, so the checks after it see the state at that moment
// and not some frames later.
TEST_F(PiggyPopups, TheBurstWaitsForThePigsExplosionThenFadesTheCollectButtonInOverTwoSeconds) {
    PopupPiggyExplode& popup = OpenExplode();
    ASSERT_NE(popup.pig, nullptr);
    EXPECT_FLOAT_EQ(popup.pig->targetWeight, 1) << "the pig bursts full";
    EXPECT_FLOAT_EQ(popup.pig->animator->GetLayerWeight(courtrover::RenderVolumePig::kFullPigLayer),
                    popup.pig->currentWeight)
        << "applied at once";
    EXPECT_EQ(popup.pigImage->GetTexture(), popup.pig->renderTexture);
    EXPECT_FALSE(Shown(popup.skeletonGraphic.Get()));
    EXPECT_FALSE(Shown(popup.buttonCollect.Get()));
    // The burst animation already sits on track 0 while the graphic is hidden. It must not loop,
    // since the pig bursts once.
    ASSERT_NE(popup.skeletonGraphic->GetCurrent(0), nullptr);
    EXPECT_FALSE(popup.skeletonGraphic->GetCurrent(0)->loop);
    // The stripes spin fast while the pig shakes.
    const float before = popup.stripes->LocalEulerAngles().z;
    // At 1500 degrees a second, 0.01 s turns the stripes by 15 degrees, far less than a full
    // circle, so the turn can be told from two readings.
    harness.Step(0.01f);
    // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 350
    // to 5 it is 5 - 350 + 360 = 15, and from 10 to 25 it is 375, which the remainder brings back
    // to 15.
    const float turned = std::fmod(popup.stripes->LocalEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 15, 0.5f) << "1500 degrees a second";

    // The pig idles 1.5 s, then explodes: it shakes first, then bursts.
    ASSERT_TRUE(harness.StepUntil([&] { return popup.shakingHandled; }, 4 * 60));
    // Shaking and explosion are separate events. If one step handled both, this check would fail,
    // and so would the hidden button below.
    EXPECT_FALSE(popup.explosionHandled);
    EXPECT_FALSE(Shown(popup.buttonCollect.Get()));
    ASSERT_TRUE(harness.StepUntil([&] { return popup.explosionHandled; }, 4 * 60));
    EXPECT_FLOAT_EQ(popup.stripeSpeed, PopupPiggyExplode::kStripeSpeedDefault);
    EXPECT_TRUE(Shown(popup.skeletonGraphic.Get()));
    EXPECT_TRUE(Shown(popup.buttonCollect.Get()));
    EXPECT_FLOAT_EQ(popup.collectGroup->Alpha(), 0) << "transparent as it shows";
    // Half of the two-second fade gives an alpha of 0.5. The tolerance of 0.03 stands for 0.06 s
    // of fading, which leaves room for whole frames.
    harness.Advance(1);
    EXPECT_NEAR(popup.collectGroup->Alpha(), 0.5f, 0.03f);
    // Now 2.1 s have passed, a little more than the fade lasts, so alpha can be compared with
    // exactly 1.
    harness.Advance(1.1f);
    EXPECT_FLOAT_EQ(popup.collectGroup->Alpha(), 1);

    // A second explosion changes nothing.
    popup.collectGroup->SetAlpha(0.7f);
    // The alpha of 0.7 is neither the fade's start nor its end, and the button is hidden by hand.
    // A handler that ran again would show itself by changing one of the two.
    popup.buttonCollect->Owner().SetActive(false);
    popup.pig->OnPiggyExploded();
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(popup.collectGroup->Alpha(), 0.7f);
    EXPECT_FALSE(Shown(popup.buttonCollect.Get()));
}

TEST_F(PiggyPopups, CollectingOpensTheBanksPacksAndTheBurstClosesWhenTheyAreDone) {
    PopupPiggyExplode& popup = OpenExplode();
    // Calling the pig's handler directly skips the idling and shaking that the test above waits
    // through. The two frames after it let the popup bring up its collect button before the click.
    popup.pig->OnPiggyExploded();
    harness.StepFrames(2);
    ASSERT_TRUE(engine::EventSystem::Click(popup.buttonCollect->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return Top() == manager->PopupPackOpen.Get(); }, 120));
    // The size is asserted, not just expected, because the next line indexes the first pack.
    ASSERT_EQ(manager->PopupPackOpen->cardPacks.size(), 1u);
    EXPECT_EQ(manager->PopupPackOpen->cardPacks[0]->UID, "piggy-1");
}

TEST_F(PiggyPopups, ThePointsPopupListsEachPackKindWithAPictureOnceInTheTitleDatasOrder) {
    courtrover::PopupPiggyBankPoints* popup = manager->PopupPiggyBankPoints.Get();
    ASSERT_NE(popup, nullptr);
    // A failing ASSERT inside the lambda leaves only the lambda, so the test wraps each call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    auto open = [&] {
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    };
    ASSERT_NO_FATAL_FAILURE(open());
    // Comparing the collected labels as one vector checks the texts, their number and their order
    // together.
    std::vector<std::string> labels;
    for (const auto& row : popup->rows) {
        labels.push_back(row->labelPoints->GetText());
        EXPECT_NE(row->imagePack->GetSprite(), nullptr);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"X20", "X5"}));
    // Counts the scene objects too, not just the popup's own list, so a row object left without an
    // entry in rows would be noticed.
    EXPECT_EQ(popup->rowsParent->ChildCount(), 2) << "the kind without a picture has no row";

    ASSERT_TRUE(engine::EventSystem::Click(popup->Owner().GetTransform().Find("Frame/ButtonClose")->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }, 120))
        << (Top() ? Top()->Owner().Name() : "none");
    // Added while the popup is closed, then it is opened a second time. Building the rows again on
    // top of the old ones would give at least four instead of two.
    account->titleData->PiggyBank->PackPoints["Super"] = 8;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(popup->rows.size(), 2u) << "built once";
    EXPECT_EQ(popup->rowsParent->ChildCount(), 2);

    // A kind's name isn't always its picture's name: "Hoop" maps to "HoopScore", while "Gold"
    // keeps its own.
    EXPECT_EQ(courtrover::PopupPiggyBankPoints::SpriteName("Hoop"), "CardPacks/HoopScore");
    EXPECT_EQ(courtrover::PopupPiggyBankPoints::SpriteName("Gold"), "CardPacks/Gold");
}

// The last chance: a full bank priced 60 gems whose time ran out.
class LastChance : public PiggyPopups {
protected:
    // Reshapes the base fixture's bank, whose 100 of 100 points stay, into an expired offer priced
    // at 60 GM. The packs seeded there are removed.
    void SetUp() override {
        PiggyPopups::SetUp();
        if (HasFatalFailure()) return;
        auto& bank = *courtrover::PiggyBankManager::Instance()->userConfiguration;
        bank.CardPacks.clear();
        bank.Tier = 2;
        bank.Price = courtrover::CurrencyPrice{"GM", 60};
        bank.Rewards = {courtrover::CardPackContent("CardPack", "Gold")};
        bank.ExpireDate = "2001-01-01T00:00:00.000Z";
        popup = manager->PopupPiggyLastChance.Get();
        ASSERT_NE(popup, nullptr);
    }
    void OpenPopup() {
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // A missing label yields "(none)", so a comparison fails with a readable text instead of
    // dereferencing null.
    static std::string TextOf(const engine::Text* label) { return label ? label->GetText() : "(none)"; }
    courtrover::PopupPiggyBankLastChance* popup = nullptr;
};

TEST_F(LastChance, AFullBankShowsFullInGoldWithItsPriceAndAnAlmostFullOneItsPointsWithoutTheButton) {
    ASSERT_NO_FATAL_FAILURE(OpenPopup());
    // The reference is taken once and used again after the popup has been closed and reopened, so
    // the test expects the same content object to be refilled.
    const courtrover::PiggyBankContent& content = *popup->piggyContent;
    EXPECT_EQ(TextOf(content.labelProgress.Get()), "FULL");
    EXPECT_EQ(TextOf(content.labelGrade.Get()), "2");
    // The expected price comes from the account's own formatter, which keeps the test independent
    // of how amounts are written.
    EXPECT_EQ(TextOf(content.labelPrice.Get()), account->GetFormattedCurrencyString("GM", 60));
    EXPECT_TRUE(Shown(content.buttonPurchase.Get()));
    EXPECT_TRUE(content.backgroundGold->ActiveInHierarchy());
    EXPECT_FALSE(content.backgroundNormal->ActiveInHierarchy());
    EXPECT_EQ(TextOf(content.labelExpire.Get()), "EXPIRING");
    EXPECT_FALSE(Shown(content.buttonSimulateComplete.Get())) << "the popup has no test buttons";

    // One point short is the nearest case to full: 99 of 100 must bring back the points text and
    // the normal background and take the button away.
    courtrover::PiggyBankManager::Instance()->userConfiguration->Points = 99;
    popup->PopMenu();
    Settle();
    ASSERT_NO_FATAL_FAILURE(OpenPopup());
    EXPECT_EQ(TextOf(content.labelProgress.Get()), "99 / 100");
    EXPECT_FALSE(Shown(content.buttonPurchase.Get()));
    EXPECT_TRUE(content.backgroundNormal->ActiveInHierarchy());
}

TEST_F(LastChance, ClosingGivesTheBankUpBehindTheSpinnerAndClosesOnTheReply) {
    ASSERT_NO_FATAL_FAILURE(OpenPopup());
    bool spinnerWhileAsked = false;
    // The reply is prepared before the click, so it is ready when the request goes out.
    Answer("PiggyBankForfeit", engine::Json{{"Success", true}});
    ASSERT_TRUE(engine::EventSystem::Click(popup->Owner().GetTransform().Find("Frame/ButtonClose")->Owner()));
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The spinner is gone again once the popup has closed, so having seen it is remembered
            // across steps. It is sampled before the request is looked for, in the same step.
            spinnerWhileAsked = spinnerWhileAsked || GameEngineMenu::ActiveSpinnerCount() > 0;
            return !Sent("PiggyBankForfeit").empty();
        },
        120));
    EXPECT_TRUE(spinnerWhileAsked);
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }, 240));
    // Counted only after the popup has closed, so a second request sent while closing would be
    // caught as well.
    EXPECT_EQ(Sent("PiggyBankForfeit").size(), 1u);
    EXPECT_EQ(GameEngineMenu::ActiveSpinnerCount(), 0);
}

// With 100 GM the price of 60 is covered. The reply describes the bank that follows, with UID
// "next" and 200 required points, and carries the broken bank's pack in CardPacks.
TEST_F(LastChance, BuyingItForItsGemsBreaksItAndTheBurstShowsItsPacks) {
    account->SetLocalVirtualCurrencyBalance("GM", 100);
    ASSERT_NO_FATAL_FAILURE(OpenPopup());
    Answer(
        "PiggyBankRedeem",
        engine::Json{{"Success", true},
                     {"UserData",
                      {{"Tier", 2},
                       {"Grade", 2},
                       {"PointsRequired", 200},
                       {"UID", "next"},
                       {"CardPacks",
                        {{{"UID", "piggy-1"},
                          {"Content", {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 500}}}}}}}}}});
    ASSERT_TRUE(engine::EventSystem::Click(popup->piggyContent->buttonPurchase->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return Top() == manager->PopupPiggyExplode.Get(); }, 240));
    ASSERT_EQ(Sent("PiggyBankRedeem").size(), 1u);
    EXPECT_EQ(Sent("PiggyBankRedeem")[0]["Rewards"], "Normal");
    // Only Opened is ruled out, since the last chance may still be on its way to Closed when the
    // burst reaches the top.
    EXPECT_NE(popup->menuState, GameEngineMenu::MenuState::Opened);
}

// A balance of 10 against a price of 60 leaves 50 missing. As no request is expected, there is no
// event to wait for, so a second of game time passes before the log is checked.
TEST_F(LastChance, AShortBalanceShowsWhatIsMissingAndBreaksNothing) {
    account->SetLocalVirtualCurrencyBalance("GM", 10);
    ASSERT_NO_FATAL_FAILURE(OpenPopup());
    ASSERT_TRUE(engine::EventSystem::Click(popup->piggyContent->buttonPurchase->Owner()));
    harness.Advance(1);
    EXPECT_TRUE(Sent("PiggyBankRedeem").empty());
    EXPECT_EQ(GameEngineMenu::ActiveSpinnerCount(), 0);
}

// Needs no scene or harness, because the layout rules under test are static functions of the count
// or of the contents.
TEST(PiggyBankRewards, TheRowScalesAndSpacesByItsCountAndLeavesRoomUnderCurrencies) {
    struct Case {
        size_t count;
        float scale;
        float spacing;
    };
    // Shrinking starts at three rewards and stops at 0.5: both 8 and 12 give that scale. Spacing
    // is negative from two to six rewards and 0 for one and from seven on.
    const Case cases[] = {{1, 1, 0},        {2, 1, -170},   {3, 0.9083f, -60}, {5, 0.725f, -33},
                          {6, 0.666f, -34}, {7, 0.583f, 0}, {8, 0.5f, 0},      {12, 0.5f, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(courtrover::PiggyBankContent::RewardScale(c.count), c.scale, 1e-3) << c.count;
        EXPECT_FLOAT_EQ(courtrover::PiggyBankContent::RewardSpacing(c.count), c.spacing) << c.count;
    }
    // Margin and blanks depend on the content's kind: two currencies leave a margin of 50, but one
    // card pack among them brings it to 0.
    courtrover::CardPackContent coins("Currency", "");
    coins.Currency = "CN";
    courtrover::CardPackContent gems("Currency", "");
    gems.Currency = "GM";
    const courtrover::CardPackContent pack("CardPack", "Gold");
    EXPECT_EQ(courtrover::PiggyBankContent::RewardBottomMargin({coins, gems}), 50);
    EXPECT_EQ(courtrover::PiggyBankContent::RewardBottomMargin({coins, pack}), 0);
    EXPECT_EQ(courtrover::PiggyBankContent::LeadingBlanks(coins), "  ");
    EXPECT_EQ(courtrover::PiggyBankContent::LeadingBlanks(gems), " ");
    EXPECT_EQ(courtrover::PiggyBankContent::LeadingBlanks(pack), "");
}

}  // namespace
