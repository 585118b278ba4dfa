// The simulated store sheet: each of its four buttons answers once and takes the sheet away; under
// automated play it answers by itself after half a second (cancel, fail or purchase, never pending) unless
// a hand was quicker; and the store stand-in settles the purchase as the sheet answered.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debug/Autoplay.h"
#include "debug/screens/GameEngineInAppPurchaseSimulate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/SimulatedStoreSheet.h"
#include "kit/EngineHarness.h"
#include "sdk/store/LocalBillingService.h"

namespace courtrover {
namespace {

// Which callbacks ran, in order.
std::vector<std::string>& Answers(GameEngineInAppPurchaseSimulate& sheet, std::vector<std::string>& into) {
    // The callbacks keep a reference to the caller's list, which must still exist whenever the
    // sheet answers.
    sheet.onPurchase = [&into] { into.push_back("purchase"); };
    sheet.onPurchasePending = [&into] { into.push_back("pending"); };
    sheet.onFail = [&into] { into.push_back("fail"); };
    sheet.onCancel = [&into] { into.push_back("cancel"); };
    return into;
}

bool SheetShown() {
    // Looks the sheet up by its object's name, so it also works where the sheet was opened by
    // other code and no reference is at hand.
    return engine::SceneObject::Find("DialogInAppPurchaseSimulate") != nullptr;
}

TEST(SimulatedStoreSheet, EachButtonAnswersOnceThroughItsCallbackAndTakesTheSheetAway) {
    const std::array<std::pair<const char*, const char*>, 4> buttons{{{"ButtonPurchase", "purchase"},
                                                                      {"ButtonPending", "pending"},
                                                                      {"ButtonFail", "fail"},
                                                                      {"ButtonCancel", "cancel"}}};
    for (const auto& [button, answer] : buttons) {
        // A new run for each button, so that each one starts with a sheet of its own and an empty
        // list.
        testkit::EngineHarness harness;
        game::RegisterGame();
        std::vector<std::string> answers;
        GameEngineInAppPurchaseSimulate& sheet = GameEngineInAppPurchaseSimulate::Show("courtrover.iap.gems");
        Answers(sheet, answers);
        // The label is looked at only after one frame has run.
        harness.Step();
        ASSERT_TRUE(sheet.labelProduct);
        EXPECT_EQ(sheet.labelProduct->GetText(), "courtrover.iap.gems");
        // Two seconds are four times the wait of the automated answer, so an answer given by
        // mistake would have come by now.
        harness.Advance(2);
        EXPECT_TRUE(answers.empty()) << "without automated play it waits for a button";

        engine::SceneObject* pressed = engine::SceneObject::Find(button);
        ASSERT_NE(pressed, nullptr) << button;
        engine::EventSystem::Click(*pressed);
        harness.Step();
        // Comparing the whole list also catches a second answer, not only a wrong one.
        EXPECT_EQ(answers, std::vector<std::string>{answer}) << button;
        EXPECT_FALSE(SheetShown()) << button;
    }
}

// A run under automated play.
class AutomatedSheet : public ::testing::Test {
protected:
    // Plays one complete engine run for the seed and gives the sheet's first answer, or nothing if
    // none came within 600 steps. If asked, it also gives the scaled time from showing the sheet
    // to the answer.
    static std::optional<std::string> AnswerOfARun(uint32_t seed, double* answeredAt = nullptr) {
        testkit::EngineHarness harness(seed, {"AutoPlay", "AutoPlayHoldClicks"});
        game::RegisterGame();
        Autoplay::Instance();
        std::vector<std::string> answers;
        Answers(GameEngineInAppPurchaseSimulate::Show("courtrover.iap.gems"), answers);
        const double shownAt = engine::Time::ScaledTimeAsDouble();
        // An empty result instead of a failure here lets the caller name the seed that never
        // answered.
        if (!harness.StepUntil([&] { return !answers.empty(); }, 600)) return std::nullopt;
        if (answeredAt) *answeredAt = engine::Time::ScaledTimeAsDouble() - shownAt;
        EXPECT_EQ(answers.size(), 1u);
        return answers.front();
    }
};

TEST_F(AutomatedSheet, AnswersByItselfAfterHalfASecondCancelFailOrPurchaseInTheirShares) {
    double after = 0;
    ASSERT_TRUE(AnswerOfARun(1, &after));
    EXPECT_GE(after, GameEngineInAppPurchaseSimulate::kAutomatedAnswerSeconds);
    // The answer can only come on a frame, so it may be a little late: with a wait of 0.5 seconds,
    // anything from 0.5 to just under 0.55 passes.
    EXPECT_LT(after, GameEngineInAppPurchaseSimulate::kAutomatedAnswerSeconds + 0.05);

    std::map<std::string, int> shares;
    constexpr int kRuns = 300;
    // Each seed is a run of its own and gives one answer, so the shares are counted over 300
    // separate sheets.
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        const auto answer = AnswerOfARun(seed);
        ASSERT_TRUE(answer) << "seed " << seed << " never answered";
        ++shares[*answer];
    }
    // count() looks without adding an entry. The lookups with [] below turn an answer that never
    // came into 0, which fails its range.
    EXPECT_EQ(shares.count("pending"), 0u);
    // The tolerance is in percentage points: 34 ± 8 is 26 to 42 percent, or 78 to 126 of the 300
    // runs.
    EXPECT_NEAR(shares["cancel"] * 100.0 / kRuns, 34, 8);
    EXPECT_NEAR(shares["fail"] * 100.0 / kRuns, 33, 8);
    EXPECT_NEAR(shares["purchase"] * 100.0 / kRuns, 33, 8);
}

TEST_F(AutomatedSheet, AHandQuickerThanTheAutomatedAnswerIsTheOnlyAnswer) {
    testkit::EngineHarness harness(7, {"AutoPlay", "AutoPlayHoldClicks"});
    game::RegisterGame();
    Autoplay::Instance();
    std::vector<std::string> answers;
    Answers(GameEngineInAppPurchaseSimulate::Show("courtrover.iap.gems"), answers);
    // 0.2 seconds is still short of the automated answer.
    harness.Advance(0.2f);
    // Pending is the one answer the automated play never gives, so finding it in the list proves
    // that it came from the click.
    engine::EventSystem::Click(*engine::SceneObject::Find("ButtonPending"));
    // Runs well past the moment of the automated answer, which would add a second entry if the
    // click had not called it off.
    harness.Advance(2);
    EXPECT_EQ(answers, std::vector<std::string>{"pending"});
}

// The sheet as the desktop game asks through it: the store stand-in's unscripted purchase waits for it.
TEST(SimulatedStoreSheet, TheStoreStandInSettlesAnUnscriptedPurchaseAsTheSheetAnswers) {
    testkit::EngineHarness harness;
    game::RegisterGame();
    store::LocalBillingOptions options;
    options.products = {{"courtrover.iap.gems", "USD", "1.99", "$1.99"}};
    options.answerDelaySeconds = 0;
    auto billing = store::LocalBillingService::Create(options);
    ASSERT_NE(billing, nullptr);
    // Keeps just the outcomes the test compares: the reasons of failed purchases, in order, and
    // the number of purchases reported.
    struct Failures : store::BillingListener {
        std::vector<store::FailureReason> reasons;
        int bought = 0;
        void OnConnected(bool) override {}
        void OnProductsAvailable(const std::vector<store::Product>&) override {}
        void OnPurchaseUpdated(const store::Purchase&) override { ++bought; }
        void OnPurchaseFailed(const store::PurchaseFailure& failure) override {
            reasons.push_back(failure.reason);
        }
    } listener;
    // From here on an unscripted purchase is put to the sheet, so this comes before the first Buy.
    game::AskPurchasesThroughTheSimulatedSheet(*billing);
    billing->Connect(&listener);
    billing->Poll(1);

    billing->Buy("courtrover.iap.gems");
    harness.Step();
    ASSERT_TRUE(SheetShown()) << "a development build asks";
    engine::EventSystem::Click(*engine::SceneObject::Find("ButtonCancel"));
    billing->Poll(2);
    // The whole list is compared, so the cancelled purchase must be reported exactly once.
    EXPECT_EQ(listener.reasons, std::vector<store::FailureReason>{store::FailureReason::UserCancelled});

    // Lets the cancelled sheet go before the next one opens; Find goes by name and should meet
    // only the new sheet's button.
    harness.Step();
    billing->Buy("courtrover.iap.gems");
    harness.Step();
    engine::EventSystem::Click(*engine::SceneObject::Find("ButtonPurchase"));
    billing->Poll(3);
    // One and not two: the cancelled purchase must not be counted as bought.
    EXPECT_EQ(listener.bought, 1);
}

}  // namespace
}  // namespace courtrover
