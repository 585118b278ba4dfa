// The win-streak screen in the menu scene, pressed through the interface's event system on the engine clock:
// the slots, prizes and the one action each state offers, the start that pays or sends to the shop, the keep
// with its spinner, and a win at a milestone presented as its fill, the prizes' explosion and the packs; the
// prize row played in once per opening, and the debug buttons' simulations.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "collection/PiggyBankManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuHeader.h"
#include "competition/screens/MenuWinStreak.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "shop/PrizeNode.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/PanelAnimation.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuWinStreak;
using courtrover::PanelWinStreakLossEntry;
using courtrover::PanelWinStreakWinEntry;
using courtrover::WinStreakResult;

// The amounts differ from each other, so a label with the wrong price is noticed: 300 coins to
// play, 10 gems to keep the streak, 25 to keep it and drop the losses.
constexpr const char* kPrices =
    R"({"MinRank":0,"Prices":{"Play":{"Currency":"CN","Amount":300},"KeepStreak":{"Currency":"GM","Amount":10},)"
    R"("KeepStreakRemoveLosses":{"Currency":"GM","Amount":25}}})";

// An event of 12 wins and 3 losses ending tomorrow, milestones at 3 (500 coins), 6 and 12 wins.
engine::Json Event(int wins, int losses, int matchesStarted) {
    engine::Json event = engine::Json::parse(R"({"ID":"streak-1","MaxWins":12,"MaxLosses":3,
        "EndDate":"2026-01-02T00:00:00Z","NextMatch":{"StadiumID":"stadium_block","LeaderPoints":10},"MileStones":[
        {"Wins":3,"Prizes":[{"Type":"Currency","Currency":"CN","Amount":500}]},
        {"Wins":6,"Prizes":[{"Type":"Player","ItemID":"CharacterPlayer02","Amount":5}]},
        {"Wins":12,"Prizes":[{"Type":"Currency","Currency":"GM","Amount":50}]}]})");
    // MatchesStarted is a count of its own and not the sum of the other two. After a keep that
    // removes the losses it stays at 5 with 2 wins and 0 losses. At 0 it marks an event that still
    // has to be started, so the start button is offered instead of play.
    event["Wins"] = wins;
    event["Losses"] = losses;
    event["MatchesStarted"] = matchesStarted;
    return event;
}

// Shares the manager and the screen between the tests. State goes in through Receive, as if it
// came from the back end, and is read from the screen's rows, labels and buttons.
class WinStreakScreen : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->WinStreak = engine::Json::parse(kPrices);
        winStreak = courtrover::WinStreakManager::Instance();
        // The manager outlives a test. After the reset the first record has no predecessor, so its
        // wins are shown as they are and not presented as a new result.
        winStreak->Reset();
        screen = manager->MenuWinStreak.Get();
        ASSERT_TRUE(screen);
    }
    // Hands over a whole record. The manager compares it with the one before: the same event with
    // 2 and then 3 wins leaves a win to present. Tests that want a result therefore call this
    // twice, and the order matters.
    void Receive(const engine::Json& event, const engine::Json& packs = engine::Json::array()) {
        engine::Json record = {{"RefreshTime", "2026-01-02T00:00:00Z"}, {"CardPacks", packs}};
        // A null event is left out of the record altogether, which is how the tests describe a
        // player without an event.
        if (!event.is_null()) record["Event"] = event;
        winStreak->OnWinStreakReceived(engine::FromJson<courtrover::WinStreakConfiguration>(record));
    }
    // In the row's order, so index i is the slot of win i + 1.
    std::vector<PanelWinStreakWinEntry*> WinSlots() const {
        std::vector<PanelWinStreakWinEntry*> slots;
        for (engine::Transform* child : screen->rowWins->Children())
            slots.push_back(child->Owner().GetComponent<PanelWinStreakWinEntry>());
        return slots;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Names the state on the animator's first layer. Without an animator the text is empty and
    // matches none of the states waited for.
    static std::string CurrentState(const engine::Ref<engine::Animator>& animator) {
        return animator ? std::string(animator->GetCurrentAnimatorStateInfo(0).name) : std::string();
    }

    courtrover::WinStreakManager* winStreak = nullptr;
    // The prize row's nodes: a currency's by its amount, any other by its kind.
    std::vector<std::string> PrizesShown() const {
        std::vector<std::string> shown;
        for (const courtrover::PrizeNode* node :
             screen->rowPrizes->Owner().GetComponentsInChildren<courtrover::PrizeNode>(true)) {
            // Whatever is not a currency is reported as "Player". That is enough here, because the
            // milestones in Event hold these two kinds.
            const auto* currency = dynamic_cast<const courtrover::PrizeNodeCurrency*>(node);
            shown.push_back(currency ? "Currency " + currency->labelAmount->GetText() : "Player");
        }
        return shown;
    }

    MenuWinStreak* screen = nullptr;
};

// A state with the buttons it should offer; keep stands for both keep buttons. When priced is
// false, the test swaps the title data for one without prices.
struct ButtonsCase {
    const char* name;
    engine::Json event;
    bool priced;
    bool start, play, keep;
};

// At most one of the three actions is expected in each row. A running streak needs no price to go
// on, so the cases without prices cover the start and the keep. The names become part of the test
// names, so they have to be unique and free of blanks.
const ButtonsCase kButtons[] = {
    {"ReadyToStart", Event(0, 0, 0), true, true, false, false},
    {"Playing", Event(2, 1, 3), true, false, true, false},
    {"OutOfLosses", Event(2, 3, 5), true, false, false, true},
    {"Complete", Event(12, 0, 12), true, false, false, false},
    {"NoEvent", engine::Json(), true, false, false, false},
    // Without prices a first match would look free: nothing is offered.
    {"ReadyToStartWithoutPrices", Event(0, 0, 0), false, false, false, false},
    {"OutOfLossesWithoutPrices", Event(2, 3, 5), false, false, false, false},
};

// The parameter is mixed into a class of its own, so the plain tests of WinStreakScreen run once
// and not per case.
class WinStreakButtons : public WinStreakScreen, public testing::WithParamInterface<ButtonsCase> {};

TEST_P(WinStreakButtons, OfferTheOneActionTheStateAllowsWithItsPrice) {
    const ButtonsCase& c = GetParam();
    // Replaced before the screen opens, since that is when the buttons are drawn.
    if (!c.priced) account->titleData->WinStreak = engine::Json::parse(R"({"MinRank":0})");
    Receive(c.event);
    Open(screen);
    EXPECT_EQ(Shown(screen->buttonStartStreak), c.start);
    EXPECT_EQ(Shown(screen->buttonPlay), c.play);
    EXPECT_EQ(Shown(screen->buttonKeepStreak), c.keep);
    EXPECT_EQ(Shown(screen->buttonKeepStreakWithoutLosses), c.keep);
    // The price labels are read where their buttons are offered. The number is searched inside the
    // text, so an icon or a unit around it does not matter.
    if (c.start) {
        EXPECT_NE(screen->labelPriceStartStreak->GetText().find("300"), std::string::npos);
    }
    if (c.keep) {
        EXPECT_NE(screen->labelPriceKeepStreak->GetText().find("10"), std::string::npos);
        EXPECT_NE(screen->labelPriceKeepStreakWithoutLosses->GetText().find("25"), std::string::npos);
    }
}
INSTANTIATE_TEST_SUITE_P(States, WinStreakButtons, testing::ValuesIn(kButtons),
                         [](const testing::TestParamInfo<ButtonsCase>& info) { return info.param.name; });

TEST_F(WinStreakScreen, ShowsASlotPerWinTheMilestonesOnTheirSlotsAndTheNextPrizes) {
    Receive(Event(4, 1, 5));
    Open(screen);
    const auto slots = WinSlots();
    ASSERT_EQ(slots.size(), 12u);
    // Four wins fill the slots with index 0 to 3. The milestones at 3, 6 and 12 wins sit on the
    // index one lower, so on 2, 5 and 11.
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool filled = i < 4;
        // The first slot uses a fill shape of its own, the others the skewed one, so the index
        // decides which object has to be looked at.
        EXPECT_EQ(Shown(i == 0 ? slots[i]->fill : slots[i]->fillSkewed), filled) << i;
        const bool milestone = i == 2 || i == 5 || i == 11;
        EXPECT_EQ(Shown(slots[i]->panelPrizes), milestone) << i;
    }
    // The milestone at 3 wins is reached with 4, the one at 6 is not.
    EXPECT_TRUE(Shown(slots[2]->checkmark));
    EXPECT_FALSE(Shown(slots[5]->checkmark));
    EXPECT_EQ(screen->rowLosses->Children().size(), 3u);
    EXPECT_TRUE(screen->rowLosses->Children()[0]
                    ->Owner()
                    .GetComponent<PanelWinStreakLossEntry>()
                    ->cross->ActiveSelf());
    EXPECT_FALSE(screen->rowLosses->Children()[1]
                     ->Owner()
                     .GetComponent<PanelWinStreakLossEntry>()
                     ->cross->ActiveSelf());
    EXPECT_EQ(screen->labelWins->GetText(), "<color=#57D627>4</color> / 12");
    EXPECT_EQ(screen->labelPrizeInfo->GetText(), "NEXT PRIZES");
    EXPECT_EQ(PrizesShown(), std::vector<std::string>{"Player"}) << "the six wins' player";

    // Before any match: the top milestone's prizes.
    Receive(Event(0, 0, 0));
    // The screen is already open, so the new record is drawn by calling Draw directly instead of
    // closing and opening it.
    screen->Draw();
    EXPECT_EQ(screen->labelPrizeInfo->GetText(), "TOP PRIZES");
    EXPECT_EQ(PrizesShown(), std::vector<std::string>{"Currency 50"});
    // After the last milestone: nothing left to win.
    Receive(Event(12, 0, 12));
    // Going from 0 to 12 wins leaves a result to present, and a pending win is left out of the
    // wins drawn. Clearing it lets Draw show the finished streak straight away.
    winStreak->ResultToHandle = WinStreakResult::None;
    screen->Draw();
    EXPECT_TRUE(Shown(screen->labelCompleted));
}

TEST_F(WinStreakScreen, AStartShortOfThePlayPriceStaysOffMatchMaking) {
    Receive(Event(0, 0, 0));
    // One coin short of the play price of 300; the next test has exactly 300 and gets through.
    account->SetLocalVirtualCurrencyBalance("CN", 299);
    Open(screen);
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonStartStreak->Owner()));
    harness.StepFrames(30);
    EXPECT_FALSE(winStreak->IsWinStreakActive);
    EXPECT_NE(manager->CurrentMenu.Get(), manager->MenuMatch.Get());
    EXPECT_TRUE(Sent("StartMatch").empty());
}

TEST_F(WinStreakScreen, AStartOpensMatchMakingForTheStreaksNextArena) {
    Receive(Event(0, 0, 0));
    account->SetLocalVirtualCurrencyBalance("CN", 300);
    Open(screen);
    engine::Json configuration = matchmenustest::Configuration();
    // The reply's match has to be marked as one of the streak, since the stock configuration
    // serves the other match tests too.
    configuration["IsWinStreak"] = true;
    Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonStartStreak->Owner()));
    ASSERT_TRUE(
        harness.StepUntil([this] { return manager->CurrentMenu.Get() == manager->MenuMatch.Get(); }, 120));
    EXPECT_TRUE(winStreak->IsWinStreakActive);
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    EXPECT_EQ(Sent("StartMatch")[0]["IsWinStreak"], true);
    // The arena comes from the event's NextMatch and not from a choice of the player.
    EXPECT_EQ(Sent("StartMatch")[0]["TierID"], "stadium_block");
    // The flag sits on the shared manager, so it is put back by hand before the next test.
    winStreak->IsWinStreakActive = false;
}

TEST_F(WinStreakScreen, AKeepShowsItsSpinnerUntilTheBackEndAnswersAndRedrawsFromTheNewState) {
    Receive(Event(2, 3, 5));
    // Enough for the dearer of the two keeps, which costs 25.
    account->SetLocalVirtualCurrencyBalance("GM", 50);
    Open(screen);
    // The new state comes with the reply.
    const engine::Json record = {{"RefreshTime", "2026-01-02T00:00:00Z"}, {"Event", Event(2, 0, 5)}};
    // The record travels as JSON text inside the reply's user data, not as a nested object, hence
    // the dump.
    Answer("WinStreakKeep",
           engine::Json{{"UserReadOnlyData", {{"Data", {{"WinStreak", {{"Value", record.dump()}}}}}}}});
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonKeepStreakWithoutLosses->Owner()));
    // Checked without a step after the click: the spinner has to cover the screen before the
    // request can be answered.
    EXPECT_TRUE(screen->IsSpinnerActive());
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->IsSpinnerActive(); }, 600));
    ASSERT_EQ(Sent("WinStreakKeep").size(), 1u);
    // This flag tells the two keep buttons apart at the back end.
    EXPECT_EQ(Sent("WinStreakKeep")[0]["ResetLosses"], true);
    EXPECT_EQ(winStreak->GetLosses(), 0);
    // With the losses back at 0 the streak can go on, so play takes the place of the keep buttons.
    EXPECT_TRUE(Shown(screen->buttonPlay));
    EXPECT_FALSE(Shown(screen->buttonKeepStreak));
}

TEST_F(WinStreakScreen, AWinAtAMilestoneFillsItsSlotThenExplodesThePrizesAndOpensThePacksASecondLater) {
    Receive(Event(2, 0, 3));
    const engine::Json pack =
        engine::Json::parse(R"({"UID":"pack-1","Type":"WinStreak","SubType":"WinStreak3",
        "Content":[{"Type":"Currency","Currency":"CN","Amount":500}]})");
    // The same event with one win more, so the manager finds a win, and the third win is the first
    // milestone. The pack comes in the same record.
    Receive(Event(3, 0, 4), engine::Json::array({pack}));
    ASSERT_EQ(winStreak->ResultToHandle, WinStreakResult::Win);
    // Shown directly rather than through Open, so the presentation can be followed from its first
    // frame.
    manager->ShowMenu(screen);
    // The slot of the new win is drawn unfilled first: the wins shown exclude the pending one.
    ASSERT_TRUE(harness.StepUntil([this] { return screen->rowWins->Children().size() == 12; }, 60));
    // The pointer is kept over the steps that follow, so the row has to fill this very slot and
    // not build a new one.
    PanelWinStreakWinEntry* third = WinSlots()[2];
    EXPECT_FALSE(Shown(third->fillSkewed));
    ASSERT_TRUE(harness.StepUntil([&] { return CurrentState(third->animator) == "FillSkewed"; }, 120));
    // Taken in the frame in which the fill is first seen; the two later moments are measured from
    // here.
    const double filled = engine::Time::ScaledTimeAsDouble();
    EXPECT_TRUE(Shown(third->fillSkewed));

    std::optional<double> exploded;
    std::optional<double> packsOpened;
    // The loop notes the first frame of each moment and ends when the packs open. The limit of 240
    // frames, four seconds at 60 a second, ends it if they do not.
    for (int frame = 0; frame < 240 && !packsOpened; ++frame) {
        harness.Step();
        const double now = engine::Time::ScaledTimeAsDouble();
        if (!exploded && CurrentState(screen->contentAnimator) == "PrizesExplode") exploded = now;
        if (!packsOpened && manager->PopupPackOpen && manager->PopupPackOpen->IsOpen()) packsOpened = now;
        if (exploded && !packsOpened) {
            // The won packs take the screen: the header offers no way out and no balances meanwhile.
            EXPECT_FALSE(screen->menuHeader->IsBackButtonEnabled());
            EXPECT_FALSE(screen->menuHeader->panelCurrencies->ActiveSelf());
        }
    }
    ASSERT_TRUE(exploded);
    ASSERT_TRUE(packsOpened);
    const double frame = 1.0 / 60;
    // Both moments are seen once a frame, so each may be read up to a frame late; two frames cover
    // the difference.
    EXPECT_NEAR(*exploded - filled, MenuWinStreak::kSlotSeconds, 2 * frame);
    EXPECT_NEAR(*packsOpened - filled, MenuWinStreak::kSlotSeconds + MenuWinStreak::kExplodeSeconds,
                2 * frame);
    // The result is used up by its presentation, so the next opening does not present the same win
    // again.
    EXPECT_EQ(winStreak->ResultToHandle, WinStreakResult::None);
}

TEST_F(WinStreakScreen, ThePrizeRowPlaysInOncePerOpening) {
    Receive(Event(4, 0, 4));
    Open(screen);
    // The animation belongs to the screen and outlasts its closing, so one reference serves both
    // openings.
    courtrover::PanelAnimation& row = *screen->rowPrizesAnimation;
    EXPECT_TRUE(row.isPlaying) << "the opening plays it";
    // Long enough for the row to have played in, so that playing after the redraw could only be a
    // new start.
    harness.Advance(1);
    ASSERT_FALSE(row.isPlaying);
    screen->Draw();
    EXPECT_FALSE(row.isPlaying) << "a redraw in the same opening does not";
    screen->OnBackClicked();
    ASSERT_TRUE(
        harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Closed; }, 240));
    Open(screen);
    EXPECT_TRUE(row.isPlaying) << "the next opening plays it again";
}

// Switches the debug buttons on for its tests. The switch is part of the shared profile and
// therefore goes off again in TearDown, also when a test fails.
class WinStreakDebug : public WinStreakScreen {
protected:
    void SetUp() override {
        WinStreakScreen::SetUp();
        courtrover::GameProfile::Instance()->debugWinStreak.setValue(true);
    }
    void TearDown() override { courtrover::GameProfile::Instance()->debugWinStreak.setValue(false); }
    std::string SpinnerText() const {
        if (!screen->spinnerCanvas || !screen->spinnerCanvas->spinnerPanel) return {};
        const auto& label = screen->spinnerCanvas->spinnerPanel->labelText;
        return label ? label->GetText() : std::string();
    }
    // Wraps an event the way the back end returns a changed streak, with the record as text, so a
    // simulation's reply runs through the same reading as a real one.
    static engine::Json Reply(const engine::Json& event) {
        const engine::Json record = {{"RefreshTime", "2026-01-02T00:00:00Z"}, {"Event", event}};
        return {{"UserReadOnlyData", {{"Data", {{"WinStreak", {{"Value", record.dump()}}}}}}}};
    }
};

TEST_F(WinStreakDebug, TheButtonsShowOnlyWithTheSwitch) {
    Receive(Event(2, 0, 3));
    Open(screen);
    EXPECT_TRUE(Shown(screen->buttonDebugWin));
    EXPECT_TRUE(Shown(screen->buttonDebugEnd));
    courtrover::GameProfile::Instance()->debugWinStreak.setValue(false);
    // The buttons are shown or hidden as the screen is drawn, so the changed switch takes a Draw
    // to be seen.
    screen->Draw();
    for (const auto* button : {&screen->buttonDebugWin, &screen->buttonDebugLoss, &screen->buttonDebugReset,
                               &screen->buttonDebugEnd})
        EXPECT_FALSE(Shown(*button));
}

TEST_F(WinStreakDebug, EachSimulationWaitsBehindItsSpinnerAndDrawsTheBackEndsNewState) {
    const struct {
        // A pointer to the member lets one loop press different buttons of the same screen.
        engine::Ref<engine::Button> MenuWinStreak::*button;
        const char* function;
        const char* spinner;
        engine::Json event;
        int wins, losses;
    } kCases[] = {
        {&MenuWinStreak::buttonDebugWin, "WinStreakSimulateWin", "SIMULATING WIN...", Event(3, 0, 4), 3, 0},
        {&MenuWinStreak::buttonDebugLoss, "WinStreakSimulateLoss", "SIMULATING LOSS...", Event(3, 1, 5), 3,
         1},
        {&MenuWinStreak::buttonDebugReset, "WinStreakSimulateReset", "SIMULATING RESET...", Event(0, 0, 0), 0,
         0},
        {&MenuWinStreak::buttonDebugEnd, "WinStreakSimulateEnd", "SIMULATING END...", Event(0, 0, 0), 0, 0},
    };
    Receive(Event(2, 0, 3));
    Open(screen);
    // The cases run one after another on the same screen, and each starts from the state the one
    // before left: 2 wins, then 3, then a loss on top, then back to 0. Their order is part of the
    // test.
    for (const auto& each : kCases) {
        Answer(each.function, Reply(each.event));
        ASSERT_TRUE(engine::EventSystem::Click((screen->*each.button)->Owner())) << each.function;
        EXPECT_TRUE(screen->IsSpinnerActive()) << each.function;
        // The first twelve characters reach to the first letter after "SIMULATING ", so W, L, R
        // and E tell the cases apart. The dots behind are left out because the spinner animates
        // them.
        EXPECT_EQ(SpinnerText().rfind(std::string(each.spinner).substr(0, 12), 0), 0u)
            << each.function << ": " << SpinnerText();
        ASSERT_TRUE(harness.StepUntil([this] { return !screen->IsSpinnerActive(); }, 600)) << each.function;
        EXPECT_EQ(Sent(each.function).size(), 1u);
        // A simulated win is presented before it counts in the label. The wins are read once no
        // result is pending, otherwise the label could still be at 2.
        ASSERT_TRUE(
            harness.StepUntil([this] { return winStreak->ResultToHandle == WinStreakResult::None; }, 240));
        EXPECT_EQ(screen->labelWins->GetText(),
                  "<color=#57D627>" + std::to_string(each.wins) + "</color> / 12")
            << each.function;
    }
}

TEST_F(WinStreakDebug, WithoutAnEventASimulationEndsItsWaitAtOnce) {
    // There is no event to simulate on, so no request goes out and there is no reply that could
    // take the spinner away. The screen has to end the wait by itself.
    Receive(engine::Json());
    Open(screen);
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonDebugWin->Owner()));
    harness.StepFrames(2);
    EXPECT_FALSE(screen->IsSpinnerActive());
    EXPECT_TRUE(Sent("WinStreakSimulateWin").empty());
}

// The header's piggy-bank points show and take new points only where the bank is offered to the player.
TEST_F(WinStreakScreen, TheHeadersPiggyPointsFollowTheBanksEligibility) {
    Receive(Event(2, 0, 3));
    Open(screen);
    courtrover::MenuHeader& header = *screen->menuHeader;
    EXPECT_TRUE(header.IsBackButtonEnabled());
    // The title data has no piggy bank at this point, so the two calls below have to be ignored:
    // the panel stays hidden and its target value stays at 0.
    ASSERT_FALSE(courtrover::PiggyBankManager::IsEligible());
    header.ShowPiggyBankPoints(true);
    header.SetPiggyBankPoints(40, true);
    EXPECT_FALSE(header.panelPiggyPoints->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(header.panelPiggyPoints->targetValue, 0);

    courtrover::PlayerAccountTitleDataPiggyBank piggyBank;
    // Points for one kind of pack are enough to make the bank count as offered.
    piggyBank.PackPoints["Gold"] = 20;
    account->titleData->PiggyBank = piggyBank;
    ASSERT_TRUE(courtrover::PiggyBankManager::IsEligible());
    header.ShowPiggyBankPoints(true);
    // The same two calls as before now take effect, so eligibility alone makes the difference.
    header.SetPiggyBankPoints(40, true);
    EXPECT_TRUE(header.panelPiggyPoints->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(header.panelPiggyPoints->targetValue, 40);
    header.ShowPiggyBankPoints(false);
    EXPECT_FALSE(header.panelPiggyPoints->Owner().ActiveSelf()) << "a screen that does not ask hides it";
    // The bank is taken out of the title data again, which leaves the account as the test found
    // it.
    account->titleData->PiggyBank.reset();
}

}  // namespace
