// The pack opening's card counter dealt card by card on the engine clock: which counter card turns, fades
// or scales up, what the new front card reads, and the cards that go once faded; and the celebration
// list's header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "kit/EngineHarness.h"
#include "shop/screens/CountCard.h"

namespace courtrover {
namespace {

class CardCounter : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("PanelCountCards");
        counter = &object.AddComponent<PanelCountCards>();
        counter->Reset();
        counter->SetStartCardCount(3);
        counter->Show(true);
        harness.Step();
    }
    static std::string State(CountCard* card) {
        if (!card || !card->animator) return "<gone>";
        return std::string(card->animator->GetCurrentAnimatorStateInfo(0).name);
    }
    static std::string Count(CountCard* card) {
        return card && card->labelCount ? card->labelCount->GetText() : "<none>";
    }
    // The next card is dealt; a frame later the counter cards play what it started.
    void Deal() {
        counter->ShowNextCard();
        harness.Step();
    }

    testkit::EngineHarness harness;
    PanelCountCards* counter = nullptr;
};

TEST_F(CardCounter, APackOfThreeTurnsTheFrontCardAwayEachTimeAndTheLastTimeForGood) {
    EXPECT_EQ(Count(counter->countCardFront.Get()), "3");
    ASSERT_EQ(counter->GetTransform().ChildCount(), 2);

    engine::Ref<CountCard> first = counter->countCardFront, firstBack = counter->countCardBack;
    Deal();
    EXPECT_EQ(State(first.Get()), "Rotate");
    EXPECT_EQ(State(firstBack.Get()), "FadeOut");
    EXPECT_EQ(counter->countCardBack.Get(), first.Get()) << "the turned card goes behind";
    EXPECT_EQ(Count(counter->countCardFront.Get()), "2");
    EXPECT_EQ(State(counter->countCardFront.Get()), "ScaleUp");

    engine::Ref<CountCard> second = counter->countCardFront;
    Deal();
    EXPECT_EQ(State(second.Get()), "RotateAndFadeOut") << "one card left";
    EXPECT_EQ(Count(counter->countCardFront.Get()), "1");

    engine::Ref<CountCard> third = counter->countCardFront;
    Deal();
    EXPECT_EQ(State(third.Get()), "RotateAndFadeOut");
    EXPECT_EQ(counter->countCardFront.Get(), third.Get()) << "no card is left to count";
    EXPECT_EQ(counter->countFront, 0);

    harness.Advance(1);
    EXPECT_FALSE(firstBack) << "a faded card goes";
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

TEST_F(CardCounter, WhileHiddenADealtCardOnlyLowersTheCountAndTheCountStopsAtZero) {
    counter->Show(false);
    engine::Ref<CountCard> front = counter->countCardFront;
    for (int i = 0; i < 5; ++i)
        counter->ShowNextCard();
    EXPECT_EQ(counter->countFront, 0);
    EXPECT_EQ(counter->countCardFront.Get(), front.Get());
    EXPECT_EQ(counter->GetTransform().ChildCount(), 2) << "no card was made";
    counter->Show(true);
    harness.Step();
    EXPECT_EQ(State(front.Get()), "Idle");
}

TEST(CelebrationList, SelectingShowsTheHeaderAndEmptiesTheList) {
    testkit::EngineHarness harness;
    engine::SceneObject& panel = engine::SceneObject::CreateWithRect("PanelCelebrationNodes");
    auto& list = panel.AddComponent<PanelCelebrationNodes>();
    engine::SceneObject& header = engine::SceneObject::CreateWithRect("LabelHeader");
    header.GetTransform().SetParent(&panel.GetTransform(), false);
    list.labelHeader = &header.AddComponent<engine::Text>();
    engine::SceneObject& content = engine::SceneObject::CreateWithRect("Content");
    list.scrollRect = &panel.AddComponent<engine::ScrollRect>();
    list.scrollRect->SetContent(static_cast<engine::RectTransform*>(&content.GetTransform()));
    for (const char* name : {"A", "B"})
        engine::SceneObject::CreateWithRect(name).GetTransform().SetParent(&content.GetTransform(), false);
    list.Select(nullptr);
    EXPECT_EQ(list.labelHeader->GetText(), "CELEBRATIONS");
    EXPECT_EQ(content.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace courtrover
