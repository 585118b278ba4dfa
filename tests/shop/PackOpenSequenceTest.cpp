// The pack-opening screen's steps, driven on the engine clock from scripted tap timelines: which steps run
// in which order, when the spinner shows, and what the one redeem request of each pack says.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/RankUpCardPack.h"
#include "engine/ui/GridLayoutGroup.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "services/GameEngineAds.h"
#include "shop/PackOpenFixture.h"
#include "shop/screens/Card.h"

namespace courtrover {
namespace {

using namespace packopentest;

class PackOpenSequence : public PackOpenFixture {
protected:
    bool bonusShownAsPrize = false;

    // The game's formations and title data: one formation and the tournaments unlock at rank 4.
    void UnlockAtRankFour() { UnlockAtRankFour({Formation("f.diamond", 4)}); }
    void UnlockAtRankFour(std::vector<std::shared_ptr<FormationDefinition>> formations) {
        FormationManager::Instance()->formationDefinitions = std::move(formations);
        account->titleData->Tournaments = engine::Json{{"MinRank", 4}};
    }
    static std::shared_ptr<FormationDefinition> Formation(std::string itemID, int32_t minRank) {
        auto formation = std::make_shared<FormationDefinition>();
        formation->itemID = std::move(itemID);
        formation->formationConfiguration.MinRank = minRank;
        return formation;
    }
    // The prizes of the card steps in order, as "type:item".
    std::vector<std::string> CardPrizes() const {
        std::vector<std::string> prizes;
        for (const auto& step : popup->packOpenSequencer->modules)
            if (const auto* card = dynamic_cast<const PackOpenModuleContent*>(step.get()))
                prizes.push_back(card->content.Type + ":" + card->content.ItemID);
        return prizes;
    }
};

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
    UnlockAtRankFour();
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

// The unlock cards come from the game's formations and title data: every formation of exactly that rank in
// the formations' order, flagged new, before the features of that rank; other ranks add nothing.
TEST_F(PackOpenSequence, ARankUpPackShowsTheFormationsOfItsRankBeforeItsFeatures) {
    const auto zone = Formation("f.zone", 4);
    const auto box = Formation("f.box", 5);
    UnlockAtRankFour({Formation("f.diamond", 4), box, zone});
    auto pack = std::make_shared<RankUpCardPack>();
    pack->UID = "R1";
    pack->Type = "RankUpCardPack";
    pack->PlayerRank = 4;
    pack->Content = {Coins(10)};
    Open({pack});
    EXPECT_EQ(CardPrizes(), (std::vector<std::string>{"Currency:", "Formation:f.diamond", "Formation:f.zone",
                                                      "Tournaments:"}));
    EXPECT_TRUE(zone->isNew);
    EXPECT_FALSE(box->isNew) << "a formation of another rank is not new";
}

// Every feature that unlocks at exactly the pack's rank gets its card, in the order tournaments, win
// streak, community challenges, piggy bank; a feature of another rank, or without a rank, gets none.
TEST_F(PackOpenSequence, EachFeatureOfTheRankShowsItsOwnUnlockCardInOrder) {
    UnlockAtRankFour({});
    account->titleData->WinStreak = engine::Json{{"MinRank", 4}};
    account->titleData->CommunityChallenges = engine::Json{{"MinRank", 4}};
    account->titleData->PiggyBank.emplace().MinRank = 4;
    auto pack = std::make_shared<RankUpCardPack>();
    pack->UID = "R1";
    pack->Type = "RankUpCardPack";
    pack->PlayerRank = 4;
    pack->Content = {Coins(10)};
    Open({pack}, true);
    EXPECT_EQ(CardPrizes(), (std::vector<std::string>{"Currency:", "Tournaments:", "WinStreak:",
                                                      "CommunityChallenges:", "PiggyBank:"}));
    std::vector<std::string> shown;
    for (const PackOpenCardEmitter* emitter : popup->resultPanel->Emitters())
        shown.push_back(emitter->shownCard ? emitter->shownCard->Owner().Name() : "(empty)");
    EXPECT_EQ(shown, (std::vector<std::string>{"CurrencyCardCN(Clone)", "TournamentsCard(Clone)",
                                               "WinStreakCard(Clone)", "CommunityChallengesCard(Clone)",
                                               "PiggyBankCard(Clone)"}));
    Tap();
    Run(0.5f);

    account->titleData->WinStreak = engine::Json{{"MinRank", 5}};
    account->titleData->CommunityChallenges = engine::Json{{"Title", "no rank"}};
    account->titleData->PiggyBank->MinRank = 3;
    pack->UID = "R2";
    pack->PlayerRank = 5;
    Open({pack}, true);
    EXPECT_EQ(CardPrizes(), (std::vector<std::string>{"Currency:", "WinStreak:"}));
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
            EXPECT_FALSE(popup->IsSpinnerActive()) << "and takes its loading spinner with it";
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

// Whole openings from scripted tap timelines: when each step becomes active, whether the spinner shows as
// it does, and what each pack's one redeem says.
TEST_F(PackOpenSequence, ScriptedTapTimelinesGiveTheirStepsSpinnerAndRedeems) {
    enum class Press { Tap, Back, BonusCard };
    struct At {
        float seconds;
        Press press;
    };
    struct Entered {
        std::string step;
        float seconds;
        bool spinner;
    };
    struct Redeem {
        std::string uid;
        bool bonus;
    };
    struct Case {
        std::string name;
        std::function<CardPackList()> packs;
        bool instant;
        std::optional<RewardedVideoResult> video;
        int failRedeems;
        std::vector<At> timeline;
        float seconds;
        std::vector<Entered> entered;
        std::vector<Redeem> redeems;
        // The bonus card turned into its prize in the grid.
        bool bonusPrizeShown;
    };
    const auto superPack = [](std::string uid) {
        auto pack = Pack(std::move(uid), {Coins(10), Coins(20)});
        pack->SuperType = "MegaBox";
        pack->SuperID = "SUPER-1";
        return pack;
    };
    const auto rankUp = [](std::string uid) {
        auto pack = std::make_shared<RankUpCardPack>();
        pack->UID = std::move(uid);
        pack->Type = "RankUpCardPack";
        pack->PlayerRank = 4;
        pack->Content = {Coins(10)};
        return pack;
    };
    const auto withBonus = [] { return CardPackList{Pack("B1", {Coins(10), Coins(20), Bonus()}, "")}; };
    const std::vector<Case> cases = {
        {"one card: no box nor result, the redeem waits for a tap",
         [] { return CardPackList{Pack("P1", {Coins(50)})}; },
         false,
         std::nullopt,
         0,
         {{0.3f, Press::Tap}, {1.2f, Press::Tap}},
         1.5f,
         {{"Card", 0, false}, {"Redeem", 0.5f, false}},
         {{"P1", false}},
         false},
        {"several cards without bonus; the back button counts only in the redeem",
         [] {
             return CardPackList{Pack("P2", {Coins(10), Coins(20), Coins(30)})};
         },
         false,
         std::nullopt,
         0,
         {{0.2f, Press::Tap},
          {0.3f, Press::Back},
          {0.8f, Press::Back},
          {1.0f, Press::Tap},
          {1.6f, Press::Tap},
          {2.0f, Press::Back},
          {2.2f, Press::Tap},
          {2.8f, Press::Back}},
         3.0f,
         {{"Box", 0, false},
          {"Card", 0.5f, false},
          {"Card", 1.0f, false},
          {"Card", 1.6f, false},
          {"Result", 2.2f, false},
          {"Redeem", 2.2f, false}},
         {{"P2", false}},
         false},
        {"bonus video finished: the prize shows and the redeem claims it",
         withBonus,
         false,
         RewardedVideoResult::Finished,
         0,
         {{0.6f, Press::Tap},
          {1.2f, Press::Tap},
          {1.5f, Press::BonusCard},
          {2.4f, Press::BonusCard},
          {3.0f, Press::Tap}},
         3.2f,
         {{"Card", 0, false}, {"Card", 0.6f, false}, {"Result", 1.2f, false}, {"Redeem", 2.4f, false}},
         {{"B1", true}},
         true},
        {"bonus video aborted: the click is undone and the next tap leaves without it",
         withBonus,
         false,
         RewardedVideoResult::Aborted,
         0,
         {{0.6f, Press::Tap}, {1.2f, Press::Tap}, {2.4f, Press::BonusCard}, {2.8f, Press::Tap}},
         3.2f,
         {{"Card", 0, false}, {"Card", 0.6f, false}, {"Result", 1.2f, false}, {"Redeem", 2.8f, true}},
         {{"B1", false}},
         false},
        {"instant result",
         [] {
             return CardPackList{Pack("P3", {Coins(10), Coins(20), Coins(30)})};
         },
         true,
         std::nullopt,
         0,
         {{0.5f, Press::Tap}},
         0.8f,
         {{"Result", 0, false}, {"Redeem", 0, false}},
         {{"P3", false}},
         false},
        {"two packs of one super pack, the first redeem failing",
         [superPack] {
             return CardPackList{superPack("S1"), superPack("S2")};
         },
         false,
         std::nullopt,
         1,
         {{0.6f, Press::Tap},
          {1.2f, Press::Tap},
          {1.8f, Press::Tap},
          {2.4f, Press::Tap},
          {3.0f, Press::Tap},
          {3.6f, Press::Tap},
          {4.2f, Press::Tap},
          {4.8f, Press::Tap},
          {5.4f, Press::Tap}},
         5.6f,
         {{"SuperBox", 0, false},
          {"Box", 0.65f, false},
          {"Card", 1.25f, false},
          {"Card", 1.8f, false},
          {"Result", 2.4f, false},
          {"Redeem", 2.4f, false},
          {"Box", 3.0f, false},
          {"Card", 3.65f, false},
          {"Card", 4.2f, false},
          {"Result", 4.8f, false},
          {"Redeem", 4.8f, false}},
         {{"S1", false}, {"S2", false}},
         false},
        {"a rank-up pack twice: its unlock cards only the first time",
         [rankUp] {
             return CardPackList{rankUp("R1"), rankUp("R2")};
         },
         false,
         std::nullopt,
         0,
         {{0.6f, Press::Tap}, {1.2f, Press::Tap}, {1.8f, Press::Tap}, {2.4f, Press::Tap}, {3.4f, Press::Tap}},
         3.6f,
         {{"Card", 0, false},
          {"Card", 0.6f, false},
          {"Card", 1.2f, false},
          {"Result", 1.8f, false},
          {"Redeem", 1.8f, false},
          {"Card", 2.4f, false},
          {"Redeem", 2.9f, false}},
         {{"R1", false}, {"R2", false}},
         false},
    };
    UnlockAtRankFour();
    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.adapterInitialized = true;
    constexpr float kFrame = 1.0f / 60;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        ads.videoPlayer = [&one](const std::string&, std::function<void(RewardedVideoResult)> onDone) {
            onDone(one.video.value_or(RewardedVideoResult::Error));
        };
        steps.clear();
        spinnerWhenEntered.clear();
        finished.clear();
        transport->ClearRequests();
        failRedeems = one.failRedeems;
        lastStep = nullptr;
        std::vector<float> enteredAt;
        float clock = 0;
        const auto note = [&] {
            Record();
            while (enteredAt.size() < steps.size())
                enteredAt.push_back(clock);
        };
        Open(one.packs(), one.instant);
        note();
        size_t next = 0;
        for (; clock < one.seconds; clock += kFrame) {
            while (next < one.timeline.size() && one.timeline[next].seconds <= clock + kFrame / 2) {
                switch (one.timeline[next++].press) {
                    case Press::Tap:
                        popup->OnScreenClicked();
                        break;
                    case Press::Back:
                        popup->OnBackClicked();
                        break;
                    case Press::BonusCard:
                        popup->OnBonusCardClicked();
                        break;
                }
                note();
            }
            if (one.bonusPrizeShown && popup->resultPanel->GetBonusCardEmitter()) {
                const Card* bonus = popup->resultPanel->GetBonusCardEmitter()->card.Get();
                bonusShownAsPrize = bonus && !dynamic_cast<const BonusCard*>(bonus);
            }
            harness.Step();
            note();
        }
        ASSERT_EQ(steps.size(), one.entered.size()) << testing::PrintToString(steps);
        for (size_t index = 0; index < steps.size(); ++index) {
            SCOPED_TRACE("step " + std::to_string(index));
            EXPECT_EQ(steps[index], one.entered[index].step);
            EXPECT_NEAR(enteredAt[index], one.entered[index].seconds, 0.07f);
            EXPECT_EQ(spinnerWhenEntered[index], one.entered[index].spinner);
        }
        const std::vector<Json> sent = Redeems();
        ASSERT_EQ(sent.size(), one.redeems.size());
        for (size_t index = 0; index < sent.size(); ++index) {
            EXPECT_EQ(sent[index]["CardUID"], one.redeems[index].uid);
            EXPECT_EQ(sent[index]["Bonus"], one.redeems[index].bonus);
        }
        EXPECT_EQ(finished, (std::vector<bool>{true})) << "the screen closes once, after the last pack";
        if (one.bonusPrizeShown) {
            EXPECT_TRUE(bonusShownAsPrize) << "the bonus card turns into its prize";
            bonusShownAsPrize = false;
        }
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
