// The pack opening's card counter dealt card by card on the engine clock: which counter card turns, fades
// or scales up, what the new front card reads, and the cards that go once faded; and the celebration
// list's header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "kit/EngineHarness.h"
#include "shop/screens/CountCard.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

// Starts a test with a shown counter of three cards that has played one frame. The engine harness
// is a member, so it exists before SetUp creates the first object, and gtest builds a fresh one
// for every test.
class CardCounter : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("PanelCountCards");
        counter = &object.AddComponent<PanelCountCards>();
        counter->Reset();
        counter->SetStartCardCount(3);
        // The start count is given after Reset and before Show, and the frame comes last, so a
        // test begins with a front card reading 3 and a back card behind it.
        counter->Show(true);
        harness.Step();
    }
    // A null card or a card without an animator reads as "<gone>", so a failed expectation prints
    // a word instead of crashing.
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

// Traces three deals: the 3 turns and becomes the back card, the 2 turns and fades, and the 1
// turns and fades with no new front card after it.
TEST_F(CardCounter, APackOfThreeTurnsTheFrontCardAwayEachTimeAndTheLastTimeForGood) {
    EXPECT_EQ(Count(counter->countCardFront.Get()), "3");
    ASSERT_EQ(counter->GetTransform().ChildCount(), 2);

    // Kept before the deal because ShowNextCard reassigns both fields. A Ref also tells later
    // whether its card still exists, which a raw pointer could not.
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

    // The last deal brings no replacement, so the front field still names this card while it
    // fades.
    engine::Ref<CountCard> third = counter->countCardFront;
    Deal();
    EXPECT_EQ(State(third.Get()), "RotateAndFadeOut");
    EXPECT_EQ(counter->countCardFront.Get(), third.Get()) << "no card is left to count";
    EXPECT_EQ(counter->countFront, 0);

    // One second is enough for the fades started above to finish and for their cards to be
    // destroyed.
    harness.Advance(1);
    EXPECT_FALSE(firstBack) << "a faded card goes";
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

TEST_F(CardCounter, WhileHiddenADealtCardOnlyLowersTheCountAndTheCountStopsAtZero) {
    counter->Show(false);
    engine::Ref<CountCard> front = counter->countCardFront;
    // Five deals against a count of three give 2, 1, 0, 0, 0. ShowNextCard is called directly, so
    // no frame runs between the deals.
    for (int i = 0; i < 5; ++i)
        counter->ShowNextCard();
    EXPECT_EQ(counter->countFront, 0);
    EXPECT_EQ(counter->countCardFront.Get(), front.Get());
    EXPECT_EQ(counter->GetTransform().ChildCount(), 2) << "no card was made";
    // Showing the counter again must not play the deals made while it was hidden, so the old front
    // card rests in Idle.
    counter->Show(true);
    harness.Step();
    EXPECT_EQ(State(front.Get()), "Idle");
}

TEST(CelebrationList, SelectingShowsTheHeaderAndItsPictureAndEmptiesTheList) {
    testkit::EngineHarness harness;
    engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    std::vector<std::string> problems;
    auto& list = *LayoutBuilder::Build(PanelCelebrationNodes::Layout(), &canvas, &problems)
                      .GetComponent<PanelCelebrationNodes>();
    EXPECT_EQ(problems, std::vector<std::string>{});
    // An assertion and not an expectation, because the lines below dereference these references.
    ASSERT_TRUE(list.scrollRect && list.scrollRect->Content() && list.labelHeader && list.imageHeader);
    engine::Transform& content = *list.scrollRect->Content();
    // Called before both Select and Release, so each of the two has rows of its own to remove.
    const auto fill = [&] {
        for (const char* name : {"A", "B"})
            engine::SceneObject::CreateWithRect(name).GetTransform().SetParent(&content, false);
    };
    fill();
    const auto picture = engine::Sprite::Create(nullptr, {0, 0, 8, 8});
    list.Select(picture);
    EXPECT_EQ(list.labelHeader->GetText(), "CELEBRATIONS");
    EXPECT_EQ(list.imageHeader->GetSprite(), picture);
    // Checked without stepping a frame: the rows must have left the content by the time Select
    // returns.
    EXPECT_EQ(content.ChildCount(), 0);
    fill();
    list.Release();
    EXPECT_EQ(content.ChildCount(), 0);
}

}  // namespace
}  // namespace courtrover
