// The stamina gate before a match and the stamina popup: who counts as exhausted, when the refill is paid
// on its own, what "StaminaUpdate" carries, and how the popup lists what is left.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterManager.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "match/TeamsFixture.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "match_screens/screens/StaminaManager.h"
#include "ui/MenuFixture.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::testing {
namespace {

using engine::Json;
using engine::ScriptedAnswer;

// Puts a plain menu and the stamina popup under one canvas and shows the menu first, so that the
// gate has a caller whose spinner it can use and to which the popup can return.
class Stamina : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        RegisterUiTemplates();
        SignIn();
        // Five units at most, two gems a unit.
        SetStamina(600, {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}}, {{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}});
        manager = &engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
        canvas.AddComponent<engine::Canvas>();
        caller = &uitest::MakeScreenObject<uitest::LoggingMenu>(canvas.GetTransform(), "MenuStadium");
        popup = &uitest::MakeScreenObject<PopupStaminaEmpty>(canvas.GetTransform(), "PopupStaminaEmpty");
        for (const char* name : {"LabelRecover", "LabelAutoRecover"})
            engine::SceneObject::CreateWithRect(name).GetTransform().SetParent(&popup->GetTransform(), false);
        // Child 0 is "LabelRecover" because the loop above creates it first. Swapping the two
        // names would put the text on the other label.
        popup->labelRecoverStamina =
            &popup->GetTransform().Children()[0]->Owner().AddComponent<engine::Text>();
        // The gate is handed the manager and not the popup, so the popup has to be registered here
        // before a test expects it to open.
        manager->PopupStaminaEmpty = popup;
        harness.Step();
        manager->ShowMenu(caller);
        // Lets the change of menu finish, so that a test starts with the caller fully shown.
        harness.StepFrames(40);
    }
    // The override, the line-up and the configuration live in singletons that outlast a test, so
    // they would leak into the next one if they were left set.
    void TearDown() override {
        GameEngineCobalt::Instance()->ResetDebugOverride("stamina");
        TeamManager::Instance()->teamOwn.reset();
        PlayerManager::Instance()->PlayersConfiguration.reset();
    }

    // A line-up whose players have these stamina values (5 is full).
    void LineUp(const std::vector<int32_t>& stamina) {
        auto team = std::make_shared<Team>();
        // Slot 0 gets "CharacterPlayer01", slot 1 "CharacterPlayer02" and so on. The fixed "0" in
        // the name only suits line-ups of up to nine players.
        for (size_t slot = 0; slot < stamina.size(); ++slot)
            team->players[slot] = MakeCard(CharacterManager::Instance()->GetCharacterDefinition(
                                               "CharacterPlayer0" + std::to_string(slot + 1)),
                                           0, 0, stamina[slot]);
        TeamManager::Instance()->teamOwn = team;
    }
    // Only switches the experiment on. Passing false leaves an earlier override in place, so a
    // loop over cases has to reset it between passes.
    void Setting(bool experimentOn, bool autoFill, int32_t gems) {
        if (experimentOn) GameEngineCobalt::Instance()->SetDebugOverride("stamina", "A");
        // emplace builds a new configuration, so nothing set by an earlier case survives beside
        // the auto-fill flag.
        PlayerManager::Instance()->PlayersConfiguration.emplace().StaminaAutoFill = autoFill;
        account->userProfile.userVirtualCurrency = {{"GM", gems}};
    }
    // Reads without clearing, so the counts add up until a test clears the transport itself.
    std::vector<Json> StaminaCalls() const {
        std::vector<Json> calls;
        for (size_t i = 0; i < transport->Requests().size(); ++i)
            if (transport->Requests()[i].url.ends_with("/StaminaUpdate")) calls.push_back(Argument(i));
        return calls;
    }

    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    MenuManager* manager = nullptr;
    uitest::LoggingMenu* caller = nullptr;
    PopupStaminaEmpty* popup = nullptr;
};

TEST_F(Stamina, TheGateLetsPlayRefillsOnItsOwnOrOpensThePopup) {
    enum class Outcome { ReadyAtOnce, RefilledThenReady, Popup };
    struct Case {
        bool experimentOn;
        std::vector<int32_t> stamina;
        bool autoFill;
        int32_t gems;
        Outcome outcome;
    };
    // Two empty players at five units and two gems a unit cost 2 * 5 * 2 = 20, so 20 gems just pay
    // for the automatic refill and 19 open the popup. A player with 1 left does not count as
    // exhausted, and without auto-fill even 100 gems are not spent unasked.
    for (const Case& one : {// "Control": nobody is ever exhausted.
                            Case{false, {0, 0, 5, 5, 5}, false, 0, Outcome::ReadyAtOnce},
                            Case{true, {5, 1, 5, 5, 5}, false, 0, Outcome::ReadyAtOnce},
                            Case{true, {0, 0, 5, 5, 5}, true, 20, Outcome::RefilledThenReady},
                            Case{true, {0, 0, 5, 5, 5}, true, 19, Outcome::Popup},
                            Case{true, {0, 5, 5, 5, 5}, false, 100, Outcome::Popup}}) {
        SCOPED_TRACE(::testing::Message() << "experiment " << one.experimentOn << ", auto " << one.autoFill
                                          << ", gems " << one.gems);
        Setting(one.experimentOn, one.autoFill, one.gems);
        LineUp(one.stamina);
        // Each case counts its own calls, so those of the case before must go first.
        transport->ClearRequests();
        transport->Enqueue(ScriptedAnswer::Ok("{}"));
        int ready = 0;
        auto& reported = GameEngineAnalytics::Instance()->reportedEvents;
        reported.clear();
        std::vector<std::string> reportedWhenReady;
        StaminaManager::Instance()->EnsureNonStaminaDepletedPlayers(manager, caller,
                                                                    [&] {
                                                                        ++ready;
                                                                        // Copies the events at the moment the callback runs.
                                                                        // Looking at them afterwards could not tell a report
                                                                        // made before the match went on from one made after
                                                                        // it.
                                                                        reportedWhenReady = reported;
                                                                    },
                                                                    {}, {});
        if (one.outcome == Outcome::ReadyAtOnce) {
            EXPECT_EQ(ready, 1);
            EXPECT_TRUE(StaminaCalls().empty());
        } else if (one.outcome == Outcome::RefilledThenReady) {
            // No frame has been stepped yet, so the answer cannot have arrived and the caller must
            // still be waiting behind its spinner.
            EXPECT_EQ(ready, 0) << "not before the refill";
            EXPECT_TRUE(caller->IsSpinnerActive());
            ASSERT_TRUE(harness.StepUntil([&] { return ready == 1; }, 200));
            EXPECT_FALSE(caller->IsSpinnerActive());
            ASSERT_EQ(StaminaCalls().size(), 1u);
            const Json sent = StaminaCalls()[0];
            EXPECT_EQ(sent["Price"], 20);
            ASSERT_EQ(sent["Players"].size(), 2u);
            EXPECT_EQ(sent["Players"][0]["ItemID"], "CharacterPlayer01");
            EXPECT_EQ(sent["Players"][1]["ItemID"], "CharacterPlayer02");
            // A refill paid by the gate leaves the player's auto-refill choice alone, so the field
            // is sent as null and not as true or false.
            EXPECT_TRUE(sent["EnableAutoRefill"].is_null());
            // The refill is reported before the match goes on.
            EXPECT_EQ(reportedWhenReady, (std::vector<std::string>{"RefilledStamina 20"}));
        } else {
            EXPECT_EQ(ready, 0);
            EXPECT_EQ(manager->CurrentMenu.Get(), popup);
            EXPECT_TRUE(StaminaCalls().empty());
            // The popup gets time to open before the back button is pressed, and the same time to
            // close before the current menu is checked.
            harness.StepFrames(40);
            popup->OnBackClicked();
            harness.StepFrames(40);
            EXPECT_EQ(manager->CurrentMenu.Get(), caller);
        }
        if (one.outcome != Outcome::RefilledThenReady) {
            EXPECT_TRUE(reported.empty());
        }
        // Back to the default before the next pass, since Setting never switches the experiment
        // off.
        GameEngineCobalt::Instance()->ResetDebugOverride("stamina");
        harness.StepFrames(5);
    }
}

TEST_F(Stamina, ThePopupListsWhatIsStillExhaustedAndClosesWhenNothingIs) {
    Setting(true, false, 100);
    LineUp({0, 0, 5, 5, 5});
    // Stays empty until the callback runs, which keeps "not called yet" apart from an answer of
    // false.
    std::optional<bool> stillExhausted;
    StaminaManager::Instance()->EnsureNonStaminaDepletedPlayers(
        manager, caller, {}, {}, [&](bool exhausted) { stillExhausted = exhausted; });
    harness.StepFrames(40);
    ASSERT_EQ(manager->CurrentMenu.Get(), popup);
    EXPECT_EQ(popup->cost, 20);
    EXPECT_EQ(popup->labelRecoverStamina->GetText(), "RECOVER STAMINA\n20<sprite=\"Currency\" name=\"GM\">");

    // The back end refills the first player only; the popup then lists the second at his price alone.
    transport->ClearRequests();
    // The line-up changes before the answer is returned, so when the popup rebuilds itself on the
    // answer it finds only the second player at zero.
    transport->SetResponder([](const engine::HttpRequest&) {
        TeamManager::Instance()->teamOwn->players[0]->playerConfiguration->Stamina = 5;
        return ScriptedAnswer::Ok("{}");
    });
    popup->OnRecoverStaminaClicked();
    EXPECT_TRUE(popup->IsSpinnerActive());
    ASSERT_TRUE(harness.StepUntil([&] { return !popup->IsSpinnerActive(); }, 200));
    ASSERT_EQ(StaminaCalls().size(), 1u);
    // The price sent is the one shown when the button was pressed, for both players.
    EXPECT_EQ(StaminaCalls()[0]["Price"], 20);
    // One player at five units and two gems a unit costs 10. A cost added up over both builds of
    // the list would read 20 + 10 = 30.
    EXPECT_EQ(popup->cost, 10) << "the players still listed, not both rebuilds";

    // With automatic refill switched on the last one is refilled and the popup closes.
    transport->SetResponder([](const engine::HttpRequest&) {
        TeamManager::Instance()->teamOwn->players[1]->playerConfiguration->Stamina = 5;
        return ScriptedAnswer::Ok("{}");
    });
    popup->OnAutoRecoverStaminaClicked();
    ASSERT_TRUE(harness.StepUntil([&] { return stillExhausted.has_value(); }, 200));
    EXPECT_FALSE(*stillExhausted);
    // The requests were not cleared after the first refill, so this is the second call and its
    // content is at index 1.
    ASSERT_EQ(StaminaCalls().size(), 2u);
    EXPECT_EQ(StaminaCalls()[1]["Price"], 10);
    EXPECT_EQ(StaminaCalls()[1]["EnableAutoRefill"], true);
    EXPECT_EQ(StaminaCalls()[1]["Players"].size(), 1u);
}

TEST_F(Stamina, ARefillTheBalanceCannotPayIsNotSent) {
    // Five gems against a price of 10, so the refusal has to come from the local balance.
    Setting(true, false, 5);
    LineUp({0, 5, 5, 5, 5});
    std::optional<InsufficientFunds> shortfall;
    bool done = false;
    StaminaManager::Instance()->UpdateStamina(
        10, StaminaManager::Records(StaminaManager::ExhaustedLineUpPlayers()), std::nullopt,
        [&] { done = true; }, [&](const InsufficientFunds& funds) { shortfall = funds; });
    // No frame has been stepped, so the shortfall must be reported within the call itself.
    ASSERT_TRUE(shortfall);
    EXPECT_EQ(shortfall->currency, "GM");
    EXPECT_EQ(shortfall->amountRequired, 10);
    EXPECT_FALSE(done);
    // A few frames give a wrongly queued request the chance to show up before the list is checked.
    harness.StepFrames(5);
    EXPECT_TRUE(StaminaCalls().empty());

    // The back end's own shortfall reaches the same callback; a failed call counts as done.
    account->userProfile.userVirtualCurrency = {{"GM", 50}};
    // The call succeeds and carries the shortfall in its body. The price comes as the text "12"
    // and must arrive as the number 12; it differs from the 10 asked for, which proves that the
    // amount is taken from the answer.
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"GM","InsufficientFundsPrice":"12"})"));
    shortfall.reset();
    // The balance of 50 covers the 10 asked for, so the local check passes and the request really
    // goes out.
    StaminaManager::Instance()->UpdateStamina(
        10, {}, std::nullopt, [&] { done = true; },
        [&](const InsufficientFunds& funds) { shortfall = funds; });
    ASSERT_TRUE(harness.StepUntil([&] { return shortfall.has_value(); }, 200));
    EXPECT_EQ(shortfall->amountRequired, 12);
    transport->Enqueue(ScriptedAnswer::Status(400, "{}"));
    // A status of 400 still has to run the done callback, or a screen waiting for the refill would
    // wait for ever.
    StaminaManager::Instance()->UpdateStamina(10, {}, std::nullopt, [&] { done = true; }, {});
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 200));  // Neither refused refill was reported.
    EXPECT_TRUE(GameEngineAnalytics::Instance()->reportedEvents.empty());
}

}  // namespace
}  // namespace courtrover::testing
