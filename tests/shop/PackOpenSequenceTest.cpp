// The pack-opening screen's steps, driven on the engine clock from scripted tap timelines: which steps run
// in which order, when the spinner shows, and what the one redeem request of each pack says.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competition/RankUpCardPack.h"
#include "engine/ui/GridLayoutGroup.h"
#include "services/GameEngineAds.h"
#include "shop/PackOpenFixture.h"

namespace courtrover {
namespace {

using namespace packopentest;

using PackOpenSequence = PackOpenFixture;

// One card: no box even though the pack has a sub type, no result; the card leaves by itself, the redeem
// runs without spinner and waits for a tap after the reply.
TEST_F(PackOpenSequence, OneCardShowsNoBoxNorResultAndTheRedeemWaitsForATap) {
    Open({Pack("P1", {Coins(50)})});
    Run(1.0f);
    EXPECT_EQ(steps, (Steps{"Card", "Redeem"}));
    EXPECT_FALSE(spinnerSeen);
    ASSERT_EQ(Redeems().size(), 1u);
    EXPECT_TRUE(finished.empty());
    Tap();
    Run(0.1f);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
    EXPECT_EQ(Redeems().size(), 1u);
}

// A box needs a tap after 0.45 s; one at 0.2 s is remembered and taken then. Three cards without a bonus:
// each leaves on a tap once its delay is over; the result leaves at once, the redeem runs without spinner
// while the grid shows, and the grid stays until a tap after the reply.
TEST_F(PackOpenSequence, ABoxRemembersAnEarlyTapAndCardsWithoutBonusEndOnTheGridUntilATap) {
    Open({Pack("P1", {Coins(10), Coins(20), Coins(30)})});
    Run(0.2f);
    Tap();
    Run(0.2f);
    EXPECT_EQ(steps, (Steps{"Box"})) << "the early tap must wait for 0.45 s";
    Run(0.2f);
    EXPECT_EQ(steps, (Steps{"Box", "Card"}));
    // A tap before the card delay is taken, but the card stays its delay.
    Tap();
    Run(0.3f);
    EXPECT_EQ(steps.size(), 2u);
    Run(0.3f);
    EXPECT_EQ(steps.size(), 3u);
    // The back button does nothing outside the result and the redeem.
    popup->OnBackClicked();
    Run(1.0f);
    EXPECT_EQ(steps.size(), 3u);
    Tap();
    Run(0.6f);
    Tap();
    Run(0.6f);
    EXPECT_EQ(steps, (Steps{"Box", "Card", "Card", "Card", "Result", "Redeem"}));
    EXPECT_FALSE(spinnerSeen);
    ASSERT_EQ(Redeems().size(), 1u);
    EXPECT_EQ(Redeems()[0]["Bonus"], false);
    EXPECT_TRUE(popup->resultPanel->Owner().ActiveSelf());
    EXPECT_EQ(popup->resultPanel->GetItemCount(), 3);
    Run(1.0f);
    EXPECT_TRUE(finished.empty());
    // In the redeem the back button clicks.
    popup->OnBackClicked();
    Run(0.1f);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

// The redeem names the pack and what the screen saw of it, in the record's key order.
TEST_F(PackOpenSequence, TheRedeemSendsThePacksKeysInOrder) {
    CardPackContent unknown("Mystery", "m1");
    auto pack = Pack("P7", {Coins(10), unknown, Coins(30)});
    pack->ItemInstanceID = "II-7";
    Open({pack}, true);
    Run(0.5f);
    ASSERT_EQ(Redeems().size(), 1u);
    EXPECT_EQ(Redeems()[0].dump(),
              R"({"CardUID":"P7","Type":"CardPack","SubType":"Gold","ItemInstanceID":"II-7","Bonus":false,)"
              R"("RepeatedItemIDs":[],"UnavailableContentIndexes":[1],"CountPackOpen":true,)"
              R"("LastRedeemTimesAverage":-1.0})");
}

// With an instant result the boxes are not made and the cards go straight into the grid.
TEST_F(PackOpenSequence, AnInstantResultSkipsBoxAndCardsIntoTheGrid) {
    Open({Pack("P1", {Coins(10), Coins(20), Coins(30)})}, true);
    EXPECT_EQ(steps, (Steps{"Result"}));
    EXPECT_EQ(popup->resultPanel->GetItemCount(), 3);
    Run(0.5f);
    Tap();
    Run(0.1f);
    EXPECT_EQ(steps, (Steps{"Result", "Redeem"}));
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

// Consecutive packs of one super pack show the super box once; a failed redeem still lets the player go on
// to the next pack, which is redeemed on its own.
TEST_F(PackOpenSequence, OneSuperBoxPerSuperPackAndARedeemErrorGoesOnToTheNextPack) {
    CardPackList packs;
    for (const char* uid : {"S1", "S2"}) {
        auto pack = Pack(uid, {Coins(10), Coins(20)});
        pack->SuperType = "MegaBox";
        pack->SuperID = "SUPER-1";
        packs.push_back(pack);
    }
    failRedeems = 1;
    Open(packs);
    for (int tap = 0; tap < 12; ++tap) {
        Run(0.6f);
        Tap();
    }
    Run(0.5f);
    EXPECT_EQ(steps, (Steps{"SuperBox", "Box", "Card", "Card", "Result", "Redeem",  //
                            "Box", "Card", "Card", "Result", "Redeem"}));
    ASSERT_EQ(Redeems().size(), 2u);
    EXPECT_EQ(Redeems()[0]["CardUID"], "S1");
    EXPECT_EQ(Redeems()[1]["CardUID"], "S2");
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

// A rank-up pack shows what its rank unlocks, once per rank while the screen lives.
TEST_F(PackOpenSequence, ARankUpPackShowsItsUnlockCardsOncePerRank) {
    PackOpenServices::Current().unlockedAtRank = [](int32_t rank) {
        return rank == 4 ? std::vector<CardPackContent>{{"Formation", "f.diamond"}, {"Tournaments", ""}}
                         : std::vector<CardPackContent>{};
    };
    const auto rankUp = [](std::string uid) {
        auto pack = std::make_shared<RankUpCardPack>();
        pack->UID = std::move(uid);
        pack->Type = "RankUpCardPack";
        pack->PlayerRank = 4;
        pack->Content = {Coins(10)};
        return pack;
    };
    Open({rankUp("R1"), rankUp("R2")});
    EXPECT_EQ(popup->packOpenSequencer->CountContentModules(), 3);
    for (int tap = 0; tap < 10; ++tap) {
        Run(0.6f);
        Tap();
    }
    Run(0.5f);
    EXPECT_EQ(steps, (Steps{"Card", "Card", "Card", "Result", "Redeem", "Card", "Redeem"}));
    EXPECT_EQ(Redeems().size(), 2u);
}

// With a bonus the result waits a second for a tap. A finished video shows the prize and the redeem claims
// it without spinner; an aborted one undoes the click, and the next tap leaves without it, the redeem then
// showing the spinner until the reply.
TEST_F(PackOpenSequence, ABonusVideoFinishedIsClaimedAndAnAbortedOneIsLeftBehind) {
    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.adapterInitialized = true;
    for (const RewardedVideoResult outcome : {RewardedVideoResult::Finished, RewardedVideoResult::Aborted}) {
        SCOPED_TRACE(outcome == RewardedVideoResult::Finished ? "finished" : "aborted");
        ads.videoPlayer = [outcome](const std::string&, std::function<void(RewardedVideoResult)> onDone) {
            onDone(outcome);
        };
        steps.clear();
        finished.clear();
        spinnerSeen = false;
        transport->ClearRequests();
        replySeconds = 0.5;
        Open({Pack("B1", {Coins(10), Coins(20), Bonus()}, "")});
        Run(0.6f);
        Tap();
        Run(0.6f);
        Tap();
        Run(0.1f);
        EXPECT_EQ(steps, (Steps{"Card", "Card", "Result"}));
        // Too early for the result, and not remembered.
        popup->OnBonusCardClicked();
        Run(1.0f);
        EXPECT_EQ(steps.size(), 3u);
        EXPECT_EQ(popup->resultPanel->GetItemCount(), 3) << "two cards and the bonus card";
        const std::vector<PackOpenCardEmitter*> shown = popup->resultPanel->Emitters();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_FLOAT_EQ(shown[2]->cardScale, shown[0]->cardScale * PackOpenPanelResult::kBonusScale)
            << "the bonus card is drawn larger";
        popup->OnBonusCardClicked();
        Run(0.2f);
        if (outcome == RewardedVideoResult::Finished) {
            EXPECT_EQ(steps, (Steps{"Card", "Card", "Result", "Redeem"}));
        } else {
            EXPECT_EQ(steps, (Steps{"Card", "Card", "Result"}))
                << "an aborted video leaves the result waiting";
            Tap();
            Run(0.2f);
            EXPECT_TRUE(popup->IsSpinnerActive());
        }
        ASSERT_EQ(Redeems().size(), 1u);
        EXPECT_EQ(Redeems()[0]["Bonus"], outcome == RewardedVideoResult::Finished);
        Run(0.6f);
        if (outcome == RewardedVideoResult::Finished) {
            EXPECT_TRUE(finished.empty()) << "after a watched video the redeem waits for a tap";
            Tap();
            Run(0.1f);
        }
        EXPECT_EQ(finished, (std::vector<bool>{true}));
    }
}

// The grid takes the first setting that fits its cards, and lays them in as many rows as the setting's
// cell width and spacing leave room for in a row of 2436.
TEST_F(PackOpenSequence, TheGridTakesTheFirstFittingSettingAndItsRows) {
    struct Case {
        int cards;
        float cellWidth;
        int rows;
    };
    // 6 cards of 300 fit; 12 of 240 at 8 a row; 21 of 190 at 11 a row; 40 of 150 at 14 a row; past every
    // setting the last layout stays and only the rows change.
    for (const Case& one :
         {Case{3, 300, 1}, Case{7, 240, 1}, Case{13, 190, 2}, Case{30, 150, 3}, Case{45, 150, 4}}) {
        SCOPED_TRACE(std::to_string(one.cards) + " cards");
        std::vector<CardPackContent> prizes;
        for (int i = 0; i < one.cards; ++i)
            prizes.push_back(Coins(10 + i));
        Open({Pack("G1", prizes)}, true);
        const engine::GridLayoutGroup& grid = *popup->resultPanel->grid;
        EXPECT_EQ(popup->resultPanel->GetItemCount(), one.cards);
        EXPECT_FLOAT_EQ(grid.CellSize().x, one.cellWidth);
        EXPECT_EQ(grid.GetConstraint(), engine::GridLayoutGroup::Constraint::FixedRowCount);
        EXPECT_EQ(grid.ConstraintCount(), one.rows);
        Tap();
        Run(0.3f);
    }
}

}  // namespace
}  // namespace courtrover
