// The big player node on the engine clock: the attribute bars with the next level's gain, the bar of cards
// with its least fill, the stamina units, and the upgrade as the player sees it: one request for any number
// of taps, the cards counting down, the values counting up a step at a time, and the node back to idle
// once both the request and the show have ended, whichever ends last, also when the back end refuses for
// want of coins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "collection/CharacterConfiguration.h"
#include "collection/screens/AttributeBar.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "collection/screens/PlayerNodeEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "game/GameRegistration.h"
#include "goals/screens/MenuTeam.h"
#include "match/TeamsFixture.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::testing {
namespace {

using engine::ScriptedAnswer;

// Five attributes of 60 growing by 3 a level and one of 0 that stays 0; the next level takes 40 cards and
// 50 coins.
std::shared_ptr<CharacterDefinition> Rover(int32_t statsInc = 3) {
    const auto level = [statsInc](int32_t index, int32_t cards, int32_t price) {
        const int32_t value = 60 + statsInc * index;
        return Level{cards, price, {value, value, value, value, value, 0}};
    };
    return MakeCharacter("Rover", PlayerRole::Post, {level(0, 0, 0), level(1, 40, 50), level(2, 80, 120)});
}

// The team screen hears what the node tells it.
class RecordingMenuTeam : public MenuTeam {
public:
    void OnInsufficientFunds(const InsufficientFunds& insufficientFunds) override {
        shortfalls.push_back(insufficientFunds);
    }
    std::vector<InsufficientFunds> shortfalls;
};

// Writes down the upgrade events analytics hands it.
class UpgradeRecorder : public courtrover::GameEngineAnalyticsAdapter {
public:
    std::vector<std::string> events;
    void PlayerUpgraded(const Player& player) override {
        events.push_back("PlayerUpgraded " + player.characterDefinition->itemID);
    }
    void UpgradedPlayer(const courtrover::CharacterUpgradeConfiguration& upgrade) override {
        events.push_back("UpgradedPlayer " + std::to_string(upgrade.Price));
    }
};

class PlayerNodes : public TeamsFixture {
protected:
    void SetUp() override {
        game::RegisterGame();
        TeamsFixture::SetUp();
        SignIn();
        account->userProfile.userVirtualCurrency.insert_or_assign("CN", 500);
    }

    PanelPlayerNodeView& Node(const std::shared_ptr<Player>& player, bool allowUpgrade = true) {
        const engine::Template* big =
            engine::Templates::Find(PanelPlayerNodeView::BigTemplateName(Rarity::Common));
        EXPECT_TRUE(big);
        auto* node = engine::Instantiate(*big).GetComponent<PanelPlayerNodeView>();
        EXPECT_TRUE(node);
        node->SetPlayer(player, false, allowUpgrade, -1);
        node->onUpgradeFinished = [this](bool success) { finished.push_back(success); };
        return *node;
    }
    static std::string ValueOf(const PanelPlayerNodeView& node, size_t bar) {
        return node.attributeBars[bar]->labelValue->GetText();
    }
    static void Tap(PanelPlayerNodeView& node) { engine::EventSystem::Click(node.buttonUpgrade->Owner()); }
    // The back end's answer to an upgrade that went through.
    static ScriptedAnswer Upgraded() { return ScriptedAnswer::Ok(R"({"UpdatePlayers":{"Players":[]}})"); }
    size_t UpgradeRequests() const {
        size_t count = 0;
        for (const auto& request : transport->Requests())
            if (request.url.ends_with("/PlayerUpgrade")) ++count;
        return count;
    }

    // Analytics with the recorder among its adapters, sending events.
    UpgradeRecorder& RecordAnalytics() {
        auto* hub = courtrover::GameEngineAnalytics::Instance();
        hub->enabledInit = hub->enabledEvents = true;
        auto& recorder = hub->Owner().AddComponent<UpgradeRecorder>();
        hub->analyticsFrameworks.emplace_back(&recorder);
        return recorder;
    }

    std::vector<bool> finished;
};

TEST_F(PlayerNodes, ShowTheNextLevelsGainAndTheUpgradeButtonOnlyWhileTheLevelCanBeBought) {
    auto player = MakeCard(Rover(), 0, 45);
    PanelPlayerNodeView& node = Node(player);
    const AttributeBar& speed = *node.attributeBars[0];
    EXPECT_EQ(speed.labelHeader->GetText(), "SPEED");
    EXPECT_EQ(node.attributeBars[5]->labelHeader->GetText(), "SHOOTING OUTSIDE");
    EXPECT_EQ(ValueOf(node, 0), "63") << "the next level's value";
    EXPECT_TRUE(speed.imageFillNext->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(speed.imageFill->FillAmount(), 0.60f);
    EXPECT_FLOAT_EQ(speed.imageFillNext->FillAmount(), 0.63f);
    EXPECT_EQ(ValueOf(node, 5), "0") << "a base of 0 stays 0";
    EXPECT_EQ(node.panelUpgrade->labelCards->GetText(), "45/40");
    EXPECT_EQ(node.panelUpgrade->labelLevel->GetText(), "1");
    ASSERT_TRUE(node.buttonUpgrade->Owner().ActiveSelf());
    EXPECT_EQ(node.buttonUpgrade->label->GetText(), "UPGRADE");
    EXPECT_TRUE(node.particleUpgrade->ActiveSelf());
    EXPECT_TRUE(node.panelUpgrade->imageArrow->Owner().ActiveSelf()) << "the next level can be bought";

    // Not allowed here (the shop's node): no button, even with the cards.
    PanelPlayerNodeView& shopNode = Node(player, false);
    EXPECT_FALSE(shopNode.buttonUpgrade->Owner().ActiveSelf());

    // Short of cards: the bar shows the values alone.
    player->SetCards(12);
    node.UpdatePlayer(true, -1);
    EXPECT_EQ(ValueOf(node, 0), "60");
    EXPECT_FALSE(speed.imageFillNext->Owner().ActiveSelf());
    EXPECT_FALSE(node.buttonUpgrade->Owner().ActiveSelf());
    EXPECT_EQ(node.panelUpgrade->labelCards->GetText(), "12/40");

    // The last level: full, its bar image hidden, no next level.
    auto top = MakeCard(Rover(), 2, 7);
    PanelPlayerNodeView& topNode = Node(top);
    EXPECT_EQ(topNode.panelUpgrade->labelCards->GetText(), "FULLY UPGRADED");
    EXPECT_FALSE(topNode.panelUpgrade->imageBar->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(topNode.panelUpgrade->slider->FillAmount(), 1);
    EXPECT_FALSE(topNode.attributeBars[0]->imageFillNext->Owner().ActiveSelf());
    EXPECT_EQ(topNode.panelUpgrade->labelLevel->GetText(), "3");
}

struct FillCase {
    int32_t cards;
    float leastFill;
    float fill;
};

// Of 40 cards: none is empty, one shows at least the least fill, all fill the bar.
const FillCase kFillCases[] = {
    {0, 0.125f, 0},
    {1, 0.125f, 0.125f + 0.875f / 40},
    {1, 0.1f, 0.1f + 0.9f / 40},
    {20, 0.125f, 0.5625f},
    {40, 0.125f, 1},
    {60, 0.1f, 1},
};

TEST_F(PlayerNodes, TheBarOfCardsShowsAnyProgressAtLeastAtItsLeastFill) {
    auto player = MakeCard(Rover(), 0, 0);
    PanelPlayerNodeView& node = Node(player);
    for (const FillCase& c : kFillCases) {
        node.panelUpgrade->SetFromPlayer(player, c.leastFill, c.cards, -1);
        EXPECT_NEAR(node.panelUpgrade->slider->FillAmount(), c.fill, 1e-6)
            << c.cards << " at " << c.leastFill;
    }
}

TEST_F(PlayerNodes, TheArrowFadesInOverASeventhOfASecondOnceTheCardsBuyTheLevel) {
    auto player = MakeCard(Rover(), 0, 10);
    PanelPlayerNodeView& node = Node(player);
    engine::Image& arrow = *node.panelUpgrade->imageArrow;
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    node.panelUpgrade->UpdatePlayer(40, 0, true, true, false);
    ASSERT_TRUE(arrow.Owner().ActiveSelf());
    harness.Advance(0.075f);
    EXPECT_NEAR(arrow.GetColor().a, 0.5f, 0.15f) << "half way";
    harness.Advance(0.1f);
    EXPECT_FLOAT_EQ(arrow.GetColor().a, 1);
    EXPECT_TRUE(node.panelUpgrade->ShineOn());
    node.panelUpgrade->UpdatePlayer(39, 0, true, true, false);
    EXPECT_FALSE(node.panelUpgrade->ShineOn());
    harness.Advance(0.2f);
    EXPECT_FLOAT_EQ(arrow.GetColor().a, 0);
}

TEST_F(PlayerNodes, TheCardCountTakesASecondWhateverTheDistance) {
    auto player = MakeCard(Rover(), 0, 0);
    PanelPlayerNodeView& node = Node(player);
    bool done = false;
    node.panelUpgrade->AnimateToCards(30, 0, 0.5f, [&] { done = true; });
    harness.Advance(0.45f);
    EXPECT_EQ(node.panelUpgrade->labelCards->GetText(), "0/40") << "the delay";
    harness.Advance(0.55f);
    const std::string halfWay = node.panelUpgrade->labelCards->GetText();
    EXPECT_TRUE(halfWay == "14/40" || halfWay == "15/40" || halfWay == "16/40") << halfWay;
    EXPECT_FALSE(done);
    harness.Advance(0.6f);
    EXPECT_EQ(node.panelUpgrade->labelCards->GetText(), "30/40");
    EXPECT_TRUE(done);
}

TEST_F(PlayerNodes, StaminaUnitsShowTheMaximumAndColourTheCurrent) {
    GameEngineCobalt::Instance()->ReceivedValues({{"stamina", "B"}});
    SetStamina(600, {{4, 4, 4}});
    auto player = MakeCard(Rover(), 0, 0, 2);
    PanelPlayerNodeView& node = Node(player);
    ASSERT_EQ(node.staminaUnits.size(), 6u);
    ASSERT_TRUE(node.panelStamina->ActiveSelf());
    for (size_t i = 0; i < 6; ++i) {
        const engine::Image& unit = *node.staminaUnits[i];
        EXPECT_EQ(unit.Owner().ActiveSelf(), i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(unit.GetColor(), i < 2 ? node.colorStaminaAvailable : node.colorStaminaExhausted) << i;
        }
    }
    // The node redraws its stamina every five seconds, the first time five seconds after it shows.
    player->playerConfiguration->Stamina = 3;
    harness.Advance(4.9f);
    EXPECT_EQ(node.staminaUnits[2]->GetColor(), node.colorStaminaExhausted);
    harness.Advance(0.2f);
    EXPECT_EQ(node.staminaUnits[2]->GetColor(), node.colorStaminaAvailable);
}

// ---- the upgrade ----

TEST_F(PlayerNodes, ADoubleTapSendsOneRequestAndTheValuesCountUpInStepsOfATenth) {
    auto player = MakeCard(Rover(), 0, 45);
    PanelPlayerNodeView& node = Node(player);
    transport->Enqueue(Upgraded());
    Tap(node);
    Tap(node);
    EXPECT_TRUE(node.IsUpgradeInProgress());
    EXPECT_FALSE(node.buttonClose->ActiveSelf()) << "no leaving while it runs";
    EXPECT_TRUE(PanelPlayerNodeView::AnyUpgradeRunning());
    // Each frame of the show: what the Speed bar reads, until it stops changing at the target.
    std::vector<std::pair<float, std::string>> reads;
    float t = 0;
    while (t < 1.2f) {
        harness.Advance(1.0f / 60);
        t += 1.0f / 60;
        // Taps while it runs: the button waits.
        if (t < 0.5f) Tap(node);
        if (reads.empty() || reads.back().second != ValueOf(node, 0)) reads.emplace_back(t, ValueOf(node, 0));
    }
    EXPECT_EQ(UpgradeRequests(), 1u);
    // A gain of 3 counts in three steps, a tenth of a second apart, once the button has faded out.
    // Before the count the bar reads the next level's 63; then 61, 62 and 63 again.
    EXPECT_EQ(reads[0].second, "63");
    ASSERT_EQ(reads.size(), 4u);
    EXPECT_EQ(reads[1].second, "61");
    EXPECT_EQ(reads[2].second, "62");
    EXPECT_EQ(reads[3].second, "63");
    EXPECT_NEAR(reads[1].first, PanelPlayerNodeView::AnimatorStateLength("FadeOut"), 0.05f);
    EXPECT_NEAR(reads[2].first - reads[1].first, 0.1f, 0.02f);
    EXPECT_NEAR(reads[3].first - reads[2].first, 0.1f, 0.02f);
    EXPECT_EQ(finished, std::vector<bool>{true}) << "finalised once";
    EXPECT_FALSE(node.IsUpgradeInProgress());
    EXPECT_TRUE(node.buttonClose->ActiveSelf());
    EXPECT_FALSE(PanelPlayerNodeView::AnyUpgradeRunning());
}

struct AnswerCase {
    const char* name;
    // When the back end answers: before the button has faded out or long after the show.
    double answerSeconds;
};

class UpgradeAnswers : public PlayerNodes, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UpgradeAnswers, FinaliseOnceAfterBothTheRequestAndTheShowHaveEnded) {
    const AnswerCase c = GetParam();
    const UpgradeRecorder& analytics = RecordAnalytics();
    auto player = MakeCard(Rover(), 0, 45);
    PanelPlayerNodeView& node = Node(player);
    transport->Enqueue(Upgraded().AfterSeconds(c.answerSeconds));
    Tap(node);
    harness.Advance(0.1f);
    EXPECT_TRUE(node.upgradeRunning == (c.answerSeconds > 0.1));
    // The show lasts the fade-out, the count-up and the impact: about a second.
    harness.Advance(1.2f);
    EXPECT_FALSE(node.animationRunning);
    if (c.answerSeconds > 1.3) {
        EXPECT_TRUE(finished.empty()) << "the request still runs";
        EXPECT_TRUE(node.IsUpgradeInProgress());
        harness.Advance(static_cast<float>(c.answerSeconds));
    }
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(node.IsUpgradeInProgress());
    harness.Advance(1);
    EXPECT_EQ(finished.size(), 1u);
    // Told once, at the finalisation, with the price of the level reached.
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"PlayerUpgraded " + player->characterDefinition->itemID,
                                        "UpgradedPlayer 50"}));
}

INSTANTIATE_TEST_SUITE_P(Table, UpgradeAnswers,
                         ::testing::Values(AnswerCase{"BeforeTheFadeOut", 0},
                                           AnswerCase{"AfterTheShow", 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerNodes, ShortOfCoinsHereTheShortfallGoesToTheTeamScreenAndNothingIsSent) {
    auto& menus = engine::SceneObject::Create("Menus").AddComponent<MenuManager>();
    auto& team = engine::SceneObject::Create("Team").AddComponent<RecordingMenuTeam>();
    menus.MenuTeam = &team;
    account->userProfile.userVirtualCurrency.insert_or_assign("CN", 20);
    PanelPlayerNodeView& node = Node(MakeCard(Rover(), 0, 45));
    Tap(node);
    harness.StepFrames(10);
    EXPECT_EQ(UpgradeRequests(), 0u);
    ASSERT_EQ(team.shortfalls.size(), 1u);
    EXPECT_EQ(team.shortfalls[0].amountMissing, 30);
    EXPECT_FALSE(node.IsUpgradeInProgress());
}

// The balance here was stale: the back end refuses. The refusal carries no completion, yet the node returns
// to idle once, with nothing gained.
TEST_F(PlayerNodes, ARefusalForWantOfCoinsStillReturnsTheNodeToIdleOnce) {
    auto& menus = engine::SceneObject::Create("Menus").AddComponent<MenuManager>();
    auto& team = engine::SceneObject::Create("Team").AddComponent<RecordingMenuTeam>();
    menus.MenuTeam = &team;
    const UpgradeRecorder& analytics = RecordAnalytics();
    auto player = MakeCard(Rover(), 0, 45);
    PanelPlayerNodeView& node = Node(player);
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN","InsufficientFundsPrice":"600"})"));
    Tap(node);
    harness.Advance(2);
    ASSERT_EQ(team.shortfalls.size(), 1u);
    EXPECT_EQ(team.shortfalls[0].amountMissing, 100);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_FALSE(node.IsUpgradeInProgress());
    EXPECT_TRUE(node.buttonClose->ActiveSelf());
    EXPECT_EQ(ValueOf(node, 0), "63") << "redrawn from the unchanged player";
    EXPECT_EQ(player->upgradeLevel, 0);
    EXPECT_TRUE(analytics.events.empty()) << "nothing was bought";
}

// No bar grows: the count-up has no steps and goes straight to its last one.
TEST_F(PlayerNodes, ACountUpWithoutStepsEndsAtItsLastStep) {
    auto player = MakeCard(Rover(0), 0, 45);
    PanelPlayerNodeView& node = Node(player);
    transport->Enqueue(Upgraded());
    Tap(node);
    harness.Advance(0.35f);
    EXPECT_EQ(node.effects->upgradeStepsDone, node.effects->upgradeSteps);
    EXPECT_GT(node.effects->timeSteps, 0);
    harness.Advance(1.5f);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(ValueOf(node, 0), "60");
}

// ---- the attribute bar ----

TEST_F(PlayerNodes, AnAttributeBarLabelsTheNextValueUnclampedAndCountingValuesHalfToEven) {
    auto& bar = *Node(MakeCard(Rover(), 0, 0)).attributeBars[1];
    bar.Set("AGILITY", 70, 104, true);
    EXPECT_EQ(bar.labelValue->GetText(), "104");
    EXPECT_FLOAT_EQ(bar.imageFillNext->FillAmount(), 1);
    EXPECT_FLOAT_EQ(bar.valueNext, 100);
    bar.Set("AGILITY", 70, 104, false);
    EXPECT_EQ(bar.labelValue->GetText(), "70");
    EXPECT_FALSE(bar.imageFillNext->Owner().ActiveSelf());
    for (const auto& [value, text] :
         {std::pair{72.5f, "72"}, {73.5f, "74"}, {72.6f, "73"}, {130.0f, "100"}}) {
        bar.Set(value);
        EXPECT_EQ(bar.labelValue->GetText(), text) << value;
    }
    const float size = bar.labelValue->FontSize();
    bar.SetVisualToUpgrade();
    bar.SetVisualToUpgrade();
    EXPECT_FLOAT_EQ(bar.labelValue->FontSize(), size * 1.2f) << "from the first size, not compounding";
    bar.SetVisualToNormal();
    EXPECT_FLOAT_EQ(bar.labelValue->FontSize(), size);
}

}  // namespace
}  // namespace courtrover::testing
