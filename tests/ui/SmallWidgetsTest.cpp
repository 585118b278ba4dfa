/*
 * Drives small interface widgets frame by frame through the harness and checks what a player would
 * see: label texts, scales, positions, active flags and sounds. Each fixture builds a widget with
 * the objects it needs under the shared canvas, and the tests then call the widget and step frames
 * of a sixtieth of a second. Durations are therefore counted in frames, often with a tolerance of
 * a frame or two, because summed frame times need not hit an end exactly. Several widgets act when
 * added and others on their first frame, so the order of adding, setting fields and stepping
 * matters throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "ui/ButtonStates.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineDisableObjectAnimationEvent.h"
#include "ui/GameEngineStyle.h"
#include "ui/GameEngineTextStyle.h"
#include "ui/PanelAnimation.h"
#include "ui/PanelScale.h"
#include "ui/RotateOverTime.h"
#include "ui/SlidingText.h"
#include "ui/SpeechBubble.h"
#include "ui/Tip.h"
#include "ui/TipTapPanel.h"

namespace uitest {
namespace {

using courtrover::CountingValue;
using engine::Vector3;

// Seconds in one frame. The tests below also write seconds as multiples of 60 frames, so they
// depend on this being a sixtieth.
constexpr float kFrame = testkit::EngineHarness::kFrame;

// --- Counting value ---------------------------------------------------------------------------------------

class Counting : public WidgetFixture {
protected:
    // Puts the label, counter and audio source on one object and runs the first frame, so that a
    // test starts from a counter already showing 0.
    Counting() {
        label = &TopLeftRect(canvas, "Coins", {0, 0, 200, 50}).Owner().AddComponent<engine::Text>();
        counter = &label->Owner().AddComponent<CountingValue>();
        counter->labelValue = label;
        auto& sound = label->Owner().AddComponent<engine::AudioSource>();
        // 441000 samples at 44100 a second last 10 s, longer than any count here, so a Stop in the
        // log comes from the counter and not from the clip running out.
        sound.SetClip(engine::AudioClip::Create("Counting", 441000, 1, 44100));
        counter->audioSource = &sound;
        counter->playCountingAudio = true;
        harness.Step();
        // Drops whatever the setup logged, so that Sounds counts the events of the test alone.
        engine::AudioSystem::Current().PlayLog().Clear();
    }

    // The label over the next frames, one text a frame.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            texts.push_back(label->GetText());
        }
        return texts;
    }

    // Counts over the whole audio system and not just this source, which works because the log was
    // cleared in the constructor.
    size_t Sounds(engine::AudioPlayEvent event) const {
        return engine::AudioSystem::Current().PlayLog().Of(event).size();
    }

    engine::Text* label = nullptr;
    CountingValue* counter = nullptr;
};

TEST_F(Counting, ARiseOfAHundredCountsOverHalfASecondOnTheCeilingOfTheCountedShare) {
    EXPECT_EQ(label->GetText(), "0") << "the first frame shows the target";
    counter->SetValue(100, true);
    // Starting a count leaves the text alone until the next frame.
    EXPECT_EQ(label->GetText(), "0");
    const std::vector<std::string> texts = Shown(31);
    // Frame k shows ceiling(100 × (k − 1) / 30): the first frame has counted nothing yet.
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[1], "4");
    EXPECT_EQ(texts[2], "7");
    EXPECT_EQ(texts[7], "24");
    // stoi stops at a group comma, so comparing texts like this works only for values below 1,000.
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_GE(std::stoi(texts[i]), std::stoi(texts[i - 1]));
    EXPECT_NE(texts[28], "100") << "still counting after 29 frames";
    // By the formula this 30th frame would show ceiling(96.7) = 97. Half a second has passed by
    // then, so the target itself is shown.
    EXPECT_EQ(texts[29], "100") << "done at 0.5 s";
    EXPECT_EQ(counter->baseValue, 100);
    EXPECT_EQ(Sounds(engine::AudioPlayEvent::Play), 1u) << "a rising count plays the counting sound";
    EXPECT_EQ(Sounds(engine::AudioPlayEvent::Stop), 1u) << "and stops it at its end";
}

// A change from base to target. The last field tells whether the label counts through the values
// in between or jumps.
struct CountCase {
    int base;
    int target;
    bool animated;
    bool counts;
};

class CountingCases : public Counting, public testing::WithParamInterface<CountCase> {};

TEST_P(CountingCases, ChangesBelowTheThresholdOrUnanimatedShowAtOnce) {
    const CountCase& c = GetParam();
    // Sets the starting value without a count, whatever its distance from the old one.
    counter->SetBaseValue(c.base);
    counter->SetValue(c.target, c.animated);
    const std::string target = engine::ToString(c.target, "N0");
    // A jump must have changed both the text and baseValue before any frame is stepped.
    if (!c.counts) {
        EXPECT_EQ(label->GetText(), target);
        EXPECT_EQ(counter->baseValue, c.target);
        return;
    }
    const std::vector<std::string> texts = Shown(31);
    EXPECT_EQ(texts[0], engine::ToString(c.base, "N0"));
    // After ten counted frames a third of the way is done: 500 to 400 shows 500 + ceiling(-33.3) =
    // 467.
    EXPECT_NE(texts[10], texts[0]);
    EXPECT_EQ(texts.back(), target);
}

// The threshold is a difference of 100 in either direction: 500 to 401 differs by 99 and jumps,
// 500 to 400 counts. Without the animated flag even 100 jumps.
INSTANTIATE_TEST_SUITE_P(Table, CountingCases,
                         testing::ValuesIn(std::vector<CountCase>{
                             {0, 99, true, false},
                             {0, 100, false, false},
                             {500, 401, true, false},
                             {500, 400, true, true},
                             {0, 2500, true, true},
                         }),
                         testkit::CaseIndex());

TEST_F(Counting, AFallingCountPlaysNoSoundAndGroupsItsDigits) {
    counter->SetBaseValue(12000);
    EXPECT_EQ(label->GetText(), "12,000");
    counter->SetValue(1000, true);
    const std::vector<std::string> texts = Shown(31);
    EXPECT_EQ(texts[0], "12,000");
    // The ceiling is taken of the signed change, so -366.67 becomes -366. A falling count thus
    // stays slightly behind its exact share, while a rising one runs slightly ahead.
    EXPECT_EQ(texts[1], "11,634") << "12,000 + ceiling(-11,000 / 30)";
    EXPECT_EQ(texts.back(), "1,000");
    EXPECT_EQ(Sounds(engine::AudioPlayEvent::Play), 0u);
}

TEST_F(Counting, ANewUpdateTimeSetsTheLengthOfTheCount) {
    counter->SetUpdateTime(1);
    counter->SetValue(300, true);
    const std::vector<std::string> texts = Shown(61);
    EXPECT_EQ(texts[1], "5") << "a sixtieth of 300";
    // The 60th frame has counted 59 of 60 parts, 300 × 59 / 60 = 295, so the target is reached one
    // text later.
    EXPECT_NE(texts[59], "300");
    EXPECT_EQ(texts[60], "300") << "done at 1 s";
}

// --- Panel scale ------------------------------------------------------------------------------------------

struct FitCase {
    engine::Vector2 design;
    float scale;
};

class PanelFit : public WidgetFixture, public testing::WithParamInterface<FitCase> {};

// The parent is 100 by 100, so a design of 50 by 400 gives ratios 2 and 0.25 and the scale 0.25.
// The child's own rect is 200 by 100 in every case, which shows that the design size and not the
// rect decides.
TEST_P(PanelFit, TheChildTakesTheSmallerRatioOfParentToDesignSize) {
    engine::RectTransform& parent = TopLeftRect(canvas, "Parent", {0, 0, 100, 100});
    engine::RectTransform& child = TopLeftRect(parent, "Child", {0, 0, 200, 100});
    auto& panel = parent.Owner().AddComponent<courtrover::PanelScale>();
    panel._rectTransformParent = &parent;
    panel.SetRectTransformChild(&child);
    panel._sizeChild = GetParam().design;
    harness.Step();
    EXPECT_EQ(child.LocalScale(), Vector3::One() * GetParam().scale);
}

// A design side of 0 is left out instead of being divided by: 50 by 0 takes its scale from the
// width alone, 100 / 50 = 2.
INSTANTIATE_TEST_SUITE_P(Table, PanelFit,
                         testing::ValuesIn(std::vector<FitCase>{
                             {{200, 100}, 0.5f},
                             {{50, 400}, 0.25f},
                             {{50, 0}, 2},
                             {{0, 0}, 1},  // no design size: the child keeps its scale
                         }),
                         testkit::CaseIndex());

TEST_F(WidgetFixture, APanelScaleFollowsItsParentAndShowsHidesAndEmptiesItsPanel) {
    engine::RectTransform& parent = TopLeftRect(canvas, "Parent", {0, 0, 100, 100});
    engine::RectTransform& panelRect = TopLeftRect(parent, "Panel", {0, 0, 100, 100});
    engine::RectTransform& child = TopLeftRect(panelRect, "Child", {0, 0, 200, 100});
    TopLeftRect(panelRect, "Other", {0, 0, 10, 10});
    auto& panel = panelRect.Owner().AddComponent<courtrover::PanelScale>();
    // The measured parent is not the object carrying the component. The panel's own rect stays 100
    // by 100, which would give 0.5 where the test expects 2.
    panel._rectTransformParent = &parent;
    panel.SetRectTransformChild(&child);
    panel._sizeChild = {200, 100};
    harness.Step();
    parent.SetSizeDelta({400, 300});
    harness.Step();
    EXPECT_FLOAT_EQ(child.LocalScale().x, 2);
    // Both ratios are kept, 400 / 200 and 300 / 100, although the child is scaled by the smaller.
    EXPECT_EQ(panel._scaleFactor, engine::Vector2(2, 3));

    EXPECT_TRUE(panel.IsSizeChildSet());
    panel.SetVisibility(false);
    EXPECT_FALSE(panelRect.Owner().ActiveSelf());
    // The object is switched on again first, so that the step after DestroyChildren runs with an
    // active panel.
    panel.SetVisibility(true);
    panel.DestroyChildren();
    harness.Step();
    // Also gone is the child that was never handed to the panel. The count is read after a step,
    // which gives a destruction put off to the end of the frame time to happen.
    EXPECT_EQ(panelRect.ChildCount(), 0);
}

// --- Panel animation --------------------------------------------------------------------------------------

class RowAnimation : public WidgetFixture {
protected:
    // Three rows with names of their own, and a clip of 0.5 s at speed 2, which plays for 0.25 s
    // or 15 frames.
    RowAnimation() {
        root = &TopLeftRect(canvas, "Popup", {0, 0, 400, 400});
        for (const char* row : {"Title", "Coins", "Gems"})
            TopLeftRect(*root, row, {0, 0, 400, 50});
        panel = &root->Owner().AddComponent<courtrover::PanelAnimation>();
        engine::AnimationClip clip;
        clip.name = "RowsIn";
        clip.length = 0.5f;
        panel->animationClip = clip;
        panel->speed = 2;
        // Gets the first frame over before a test calls Animate.
        harness.Step();
    }

    // Animates, counting the frames reported and the ends.
    void Animate() {
        panel->Animate([this] { ++updates; }, [this] { ++finishes; });
    }

    engine::RectTransform* root = nullptr;
    courtrover::PanelAnimation* panel = nullptr;
    int updates = 0;
    int finishes = 0;
};

TEST_F(RowAnimation, NamesTheRowsForTheClipAndReportsEachFrameAndTheEndOnce) {
    Animate();
    std::vector<std::string> names;
    for (int i = 0; i < root->ChildCount(); ++i)
        names.push_back(root->GetChild(i)->Owner().Name());
    // Rows are renamed by their order under the panel, counting from 1. The old names are lost, so
    // nothing may look a row up by its former name after Animate.
    EXPECT_THAT(names, testing::ElementsAre("Node1", "Node2", "Node3"));
    engine::Animation* player = root->Owner().GetComponent<engine::Animation>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->DefaultClip(), "RowsIn");
    EXPECT_FALSE(player->PlayAutomatically());
    EXPECT_TRUE(player->IsPlaying("RowsIn"));

    harness.StepFrames(14);
    EXPECT_EQ(updates, 14);
    EXPECT_EQ(finishes, 0) << "0.5 s at speed 2 lasts 15 frames";
    // Two frames and not one, which leaves room for the end to be noticed on the frame after the
    // 15th.
    harness.StepFrames(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(panel->isPlaying);
    // The total is taken as it stands and not pinned to a number; what matters is that no report
    // follows the end.
    const int updatesAtEnd = updates;
    harness.StepFrames(10);
    EXPECT_EQ(updates, updatesAtEnd);
    EXPECT_EQ(finishes, 1);
}

// Each run gets 20 frames, more than the 15 it needs, so a finish that is missing was not merely
// late.
TEST_F(RowAnimation, APlayOnceAnimationPlaysAgainOnlyAfterItsReset) {
    panel->playOnceOnly = true;
    Animate();
    harness.StepFrames(20);
    ASSERT_EQ(finishes, 1);
    Animate();
    harness.StepFrames(20);
    // The refused call does not report a finish either, so a caller that waits for the finish
    // callback would wait in vain until ResetPlayOnceOnly.
    EXPECT_EQ(finishes, 1) << "played once already";
    panel->ResetPlayOnceOnly();
    Animate();
    harness.StepFrames(20);
    EXPECT_EQ(finishes, 2);
}

TEST_F(RowAnimation, NothingPlaysWhileInactiveAndASwitchedOffAnimationJumpsToItsEnd) {
    root->Owner().SetActive(false);
    Animate();
    // The call leaves no trace at all: even the renaming of the rows is skipped.
    EXPECT_EQ(root->GetChild(0)->Owner().Name(), "Title");
    EXPECT_FALSE(panel->isPlaying);
    root->Owner().SetActive(true);

    Animate();
    harness.StepFrames(3);
    engine::AnimationState* state = root->Owner().GetComponent<engine::Animation>()->GetState("RowsIn");
    // Three frames at speed 2 have played 0.1 of the 0.5 s, so there is a real distance left to
    // jump.
    ASSERT_LT(state->Time(), state->Length());
    panel->SetEnabled(false);
    EXPECT_FLOAT_EQ(state->Time(), state->Length()) << "the rows stand in their final places";
}

// --- Speech bubble ----------------------------------------------------------------------------------------

class Bubble : public WidgetFixture {
protected:
    Bubble() {
        // Lives to the end of the constructor, so the bubble's references are set while the scope
        // is still open.
        engine::Engine::ConstructionScope building;
        engine::RectTransform& rect = TopLeftRect(canvas, "Bubble", {0, 0, 300, 100});
        text = &TopLeftRect(rect, "Text", {0, 0, 300, 100}).Owner().AddComponent<engine::Text>();
        fill = &TopLeftRect(rect, "Fill", {0, 0, 300, 10}).Owner().AddComponent<engine::Image>();
        bubble = &rect.Owner().AddComponent<courtrover::SpeechBubble>();
        bubble->text = text;
        bubble->imageFill = fill;
    }

    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
    courtrover::SpeechBubble* bubble = nullptr;
};

TEST_F(Bubble, ABubbleShownForSevenSecondsFillsUpAndHidesItself) {
    // Runs the bubble's first frame before Show, so that the work done on that frame cannot
    // interfere with what Show sets.
    harness.Step();
    EXPECT_FALSE(fill->Enabled()) << "no timer, no fill";
    bubble->Show(true, std::string("Nice shot!"), 7);
    EXPECT_EQ(text->GetText(), "Nice shot!");
    EXPECT_TRUE(fill->Enabled());
    EXPECT_EQ(fill->FillAmount(), 0);
    float last = 0;
    int frames = 0;
    // Seven seconds are 420 frames; the limit of 1000 ends the loop if the bubble never hides.
    while (bubble->Owner().ActiveSelf() && frames < 1000) {
        harness.Step();
        ++frames;
        // Checked on the hiding frame too, so the fill must still grow in the step that switches
        // the bubble off, which is why it ends near 1.
        EXPECT_GT(fill->FillAmount(), last);
        last = fill->FillAmount();
    }
    EXPECT_NEAR(frames * kFrame, 7, 1.5f * kFrame);
    EXPECT_NEAR(last, 1, 1e-3f);
    // Running out puts the timer back to its resting value, so a later Show without a time would
    // not inherit it.
    EXPECT_FLOAT_EQ(bubble->timeBeforeHide, courtrover::SpeechBubble::kNoTimer);
}

TEST_F(Bubble, WithoutATimerItStaysUntilHidden) {
    harness.Step();
    bubble->Show(true);
    // Far longer than the seven seconds of the timed case.
    harness.Advance(20);
    EXPECT_TRUE(bubble->Owner().ActiveSelf());
    EXPECT_FALSE(fill->Enabled());
    bubble->Hide();
    EXPECT_FALSE(bubble->Owner().ActiveSelf());
}

TEST_F(Bubble, ShownOnItsFirstFrameOnlyWithAText) {
    bubble->showOnStart = true;
    harness.Step();
    EXPECT_FALSE(bubble->Owner().ActiveSelf()) << "an empty bubble hides";

    text->SetText("Hello");
    bubble->Owner().SetActive(true);
    // A second bubble is needed because the first has used up its first frame, and showOnStart
    // acts on that frame alone. This one is never given a fill image, so it also covers a bubble
    // without one.
    auto& second =
        TopLeftRect(canvas, "Second", {0, 0, 10, 10}).Owner().AddComponent<courtrover::SpeechBubble>();
    second.text = text;
    second.showOnStart = true;
    harness.Step();
    EXPECT_TRUE(second.Owner().ActiveSelf());
}

// --- Tips and tap prompt ----------------------------------------------------------------------------------

TEST_F(WidgetFixture, ATipShowsAtOnceAndEveryFourSecondsWhileEnabled) {
    // The list must be filled before the component is added, since adding it draws a tip without
    // waiting for a frame.
    courtrover::GameProfile::Instance()->tips = {"Dunk for two", "Pass to the open man", "Sprint back"};
    auto& label = TopLeftRect(canvas, "Tip", {0, 0, 500, 50}).Owner().AddComponent<engine::Text>();
    auto& tip = label.Owner().AddComponent<courtrover::Tip>();
    EXPECT_NE(label.GetText(), "") << "shown at once";
    // A drawn tip may repeat the last one, so the label is cleared after each to see the next draw.
    std::vector<float> drawn;
    std::set<std::string> seen;
    label.SetText("");
    for (int frame = 1; frame <= 13 * 60; ++frame) {
        // Nine seconds lie between the draws at 8 s and 12 s. The loop runs to 13 s, so a tip that
        // kept its timer while disabled would show up as a third draw.
        if (frame == 9 * 60) tip.SetEnabled(false);
        harness.Step();
        // The label was emptied after the last draw, so any text found here is new, even if it is
        // the same tip again.
        if (label.GetText().empty()) continue;
        drawn.push_back(static_cast<float>(frame) * kFrame);
        seen.insert(label.GetText());
        label.SetText("");
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0], 4, 1.5f * kFrame);
    EXPECT_NEAR(drawn[1], 8, 1.5f * kFrame);
    for (const std::string& shown : seen)
        EXPECT_THAT(courtrover::GameProfile::Instance()->tips, testing::Contains(shown));

    for (int i = 0; i < 60; ++i) {
        // The component is still disabled from the loop above; a direct call draws all the same.
        tip.NextTip();
        seen.insert(label.GetText());
    }
    // Draws are random, so this rests on numbers: with even chances, one of three tips stays out
    // of 60 draws with a probability of about 3 × (2/3)^60, less than one in a billion.
    EXPECT_EQ(seen.size(), 3u) << "every tip is drawn";
    courtrover::GameProfile::Instance()->tips.clear();
    tip.NextTip();
    // An empty list clears the label instead of leaving the last tip standing.
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(WidgetFixture, TapPromptLettersBobInAWaveFromTheirFirstPlaces) {
    engine::RectTransform& panelRect = TopLeftRect(canvas, "TapPrompt", {0, 0, 300, 50});
    auto& panel = panelRect.Owner().AddComponent<courtrover::TipTapPanel>();
    const std::vector<Vector3> starts = {{0, 0, 0}, {10, 0, 0}, {20, 5, 0}};
    for (size_t i = 0; i < starts.size(); ++i) {
        engine::RectTransform& letter = TopLeftRect(panelRect, "Letter" + std::to_string(i), {0, 0, 10, 10});
        letter.SetLocalPosition(starts[i]);
        // The letters join after the component was added, so their first places cannot have been
        // read at that moment, and they must be in the list before the first step.
        panel.letters.push_back(&letter);
    }
    harness.StepFrames(20);
    const float elapsed = 20 * kFrame;
    for (size_t i = 0; i < starts.size(); ++i) {
        // A height of 4 units, 15 radians a second and a lag of 1.5 radians from letter to letter.
        // After 20 frames the time term is 5, so the third letter stands at 5 + 4 × sin(3 + 5),
        // about 8.96.
        const float rise = 4 * std::sin(1.5f * static_cast<float>(i) + 15 * elapsed);
        const Vector3 at = panel.letters[i]->LocalPosition();
        EXPECT_NEAR(at.y, starts[i].y + rise, 1e-3f) << i;
        // The wave moves letters up and down only.
        EXPECT_EQ(at.x, starts[i].x);
    }
    panel.Show(false);
    EXPECT_FALSE(panelRect.Owner().ActiveSelf());
}

// --- Button states ----------------------------------------------------------------------------------------

struct StateCase {
    // The name handed to SetState, compared with its case: "locked" matches nothing and changes
    // nothing.
    const char* state;
    const char* sprite;  // the image's sprite afterwards
    bool imageEnabled;
    bool labelRed;
    // The label starts at 40, so 40 here means that the entry left the size alone.
    float fontSizeMax;
};

class ButtonLooks : public WidgetFixture, public testing::WithParamInterface<StateCase> {};

TEST_P(ButtonLooks, TheEntryOfExactlyThatNameIsApplied) {
    const auto sprite = [](const char* name) {
        auto made = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
        made->name = name;
        return made;
    };
    engine::RectTransform& rect = TopLeftRect(canvas, "Buy", {0, 0, 200, 80});
    auto& image = rect.Owner().AddComponent<engine::Image>();
    image.SetSprite(sprite("Normal"));
    auto& button = rect.Owner().AddComponent<engine::Button>();
    auto& label = TopLeftRect(rect, "Label", {0, 0, 200, 80}).Owner().AddComponent<engine::Text>();
    label.SetFontSizeMax(40);
    auto& states = rect.Owner().AddComponent<courtrover::ButtonStates>();
    // Only the button is handed over. The image beside it and the label below it are found by the
    // component.
    states.button = &button;
    // The entries cover the parts that may be left out: a null sprite keeps the old sprite, a
    // false after the colour keeps the label's colour, and a size of 0 keeps its size. The third
    // entry repeats the name of the first with other values, so the expected "Lock" shows that the
    // first match wins.
    states.states = {
        {"Locked", sprite("Lock"), true, engine::Color::Red(), true, 30},
        {"Hidden", nullptr, false, engine::Color::Red(), false, 0},
        {"Locked", sprite("Second"), true, engine::Color::White(), false, 0},
    };
    states.SetState(GetParam().state);
    EXPECT_EQ(image.GetSprite()->name, GetParam().sprite);
    EXPECT_EQ(image.Enabled(), GetParam().imageEnabled);
    EXPECT_EQ(label.GetColor() == engine::Color::Red(), GetParam().labelRed);
    EXPECT_EQ(label.FontSizeMax(), GetParam().fontSizeMax);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonLooks,
                         testing::ValuesIn(std::vector<StateCase>{
                             {"Locked", "Lock", true, true, 30},
                             {"locked", "Normal", true, false, 40},
                             {"Hidden", "Normal", false, false, 40},
                             {"Unknown", "Normal", true, false, 40},
                         }),
                         testkit::CaseIndex());

// --- Marquee and spinner ----------------------------------------------------------------------------------

TEST_F(WidgetFixture, AMarqueeOfFiveSecondsStartsOverAfterFiveSeconds) {
    engine::RectTransform& view = TopLeftRect(canvas, "News", {0, 0, 400, 40});
    view.Owner().AddComponent<engine::Image>();
    engine::RectTransform& content = TopLeftRect(view, "Line", {0, 0, 1400, 40});
    auto& scroll = view.Owner().AddComponent<engine::ScrollRect>();
    // The line is 1400 wide in a view of 400, so a full run moves it by 1000. That is the factor
    // between the normalised position and the anchored one at the end of the test.
    scroll.SetContent(&content);
    scroll.vertical = false;
    view.Owner().AddComponent<courtrover::SlidingText>();
    std::vector<int> restarts;
    float last = 0;
    for (int frame = 1; frame <= 11 * 60; ++frame) {
        harness.Step();
        const float position = scroll.HorizontalNormalizedPosition();
        // The position grows during a run, so a drop marks the frame on which the line starts
        // over.
        if (position < last) restarts.push_back(frame);
        last = position;
    }
    // Eleven seconds hold the restarts near 5 s and 10 s and end before a third.
    ASSERT_EQ(restarts.size(), 2u);
    EXPECT_NEAR(restarts[0] * kFrame, 5, 2 * kFrame);
    EXPECT_NEAR((restarts[1] - restarts[0]) * kFrame, 5, 2 * kFrame);
    EXPECT_NEAR(content.AnchoredPosition().x, -1000 * last, 0.1f) << "the line itself moves";
}

TEST_F(WidgetFixture, ASpinnerTurnsAboutTheWorldsVerticalEvenUnderATiltedParent) {
    auto& parent = engine::SceneObject::Create("Tilted");
    // Tilts the spinner's local up axis away from the world's, so turning about the wrong one
    // gives a different rotation.
    parent.GetTransform().SetEulerAngles({90, 0, 0});
    auto& spinner = engine::SceneObject::Create("Spinner");
    spinner.GetTransform().SetParent(&parent.GetTransform(), false);
    // Away from the parent's origin, so turning about the parent instead of itself would move the
    // spinner and fail the position check.
    spinner.GetTransform().SetLocalPosition({1, 2, 3});
    const engine::Quaternion start = spinner.GetTransform().Rotation();
    const Vector3 position = spinner.GetTransform().Position();
    spinner.AddComponent<courtrover::RotateOverTime>().speed = 0.5f;
    harness.StepFrames(30);  // half a second at half a turn a second
    EXPECT_LT(engine::Quaternion::Angle(spinner.GetTransform().Rotation(),
                                        engine::Quaternion::AngleAxis(90, Vector3::Up()) * start),
              0.05f);
    EXPECT_LT((spinner.GetTransform().Position() - position).Magnitude(), 1e-4f) << "turns through itself";
}

// --- Styled label -----------------------------------------------------------------------------------------

class StyledLabel : public WidgetFixture {
protected:
    StyledLabel() {
        engine::DeviceInfo::Current().MutableFacts().systemLanguage = "German";
        engine::Engine::ConstructionScope building;
        auto& localization = engine::SceneObject::Create("GameEngineLocalization")
                                 .AddComponent<courtrover::GameEngineLocalization>();
        localization.localizedTexts = "English;German\nBEST VALUE;BESTER PREIS\n";
    }

    courtrover::GameEngineTextStyle& MakeLabel(std::optional<courtrover::GameEngineStyle> sceneStyle = {}) {
        engine::Engine::ConstructionScope building;
        engine::RectTransform& rect = TopLeftRect(canvas, "Ribbon", {0, 0, 300, 60});
        rect.SetAnchoredPosition({10, 20});
        rect.SetLocalEulerAngles({0, 0, 15});
        label = &rect.Owner().AddComponent<engine::Text>();
        label->SetText("Offer");
        label->SetColor({1, 0, 0, 0.5f});
        label->SetFontSizeMax(40);
        label->SetHorizontalAlignment(engine::HorizontalAlignmentOptions::Center);
        label->SetVerticalAlignment(engine::VerticalAlignmentOptions::Capline);
        auto& style = rect.Owner().AddComponent<courtrover::GameEngineTextStyle>();
        style.currentStyle = std::move(sceneStyle);
        return style;
    }

    static courtrover::GameEngineStyle Style(const char* json) {
        return engine::FromJson<courtrover::GameEngineStyle>(*engine::ParseJson(json));
    }

    engine::Text* label = nullptr;
};

TEST_F(StyledLabel, TheDefaultStyleIsTheLabelsOwnLook) {
    courtrover::GameEngineTextStyle& style = MakeLabel();
    ASSERT_TRUE(style.defaultStyle);
    const courtrover::GameEngineStyle& defaults = *style.defaultStyle;
    EXPECT_EQ(defaults.Color, "#FF000080");
    EXPECT_EQ(defaults.FontSizeMax, 40);
    EXPECT_EQ(defaults.Horizontal, "center");
    EXPECT_EQ(defaults.Vertical, std::nullopt) << "capline has no name";
    EXPECT_EQ(defaults.X, 10);
    EXPECT_EQ(defaults.Y, 20);
    EXPECT_NEAR(*defaults.Rotation, 15, 1e-3f);
}

TEST_F(StyledLabel, AStyleChangesWhatItSetsAndFallsBackOnTheDefaultPosition) {
    courtrover::GameEngineTextStyle& style =
        MakeLabel(Style(R"({"Color":"#00FF00","FontSizeMax":null,"Horizontal":"right","Vertical":"nowhere",)"
                        R"("Y":5,"Rotation":null,"Text":"BEST VALUE"})"));
    EXPECT_EQ(label->GetColor(), engine::Color(0, 1, 0, 1)) << "the style the scene set is applied at once";
    EXPECT_EQ(label->FontSizeMax(), 40);
    EXPECT_EQ(label->HorizontalAlignment(), engine::HorizontalAlignmentOptions::Right);
    EXPECT_EQ(label->VerticalAlignment(), engine::VerticalAlignmentOptions::Capline) << "an unknown name";
    EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), engine::Vector2(10, 5));
    EXPECT_NEAR(label->GetTransform().LocalEulerAngles().z, 15, 1e-3f);
    EXPECT_EQ(label->GetText(), "BESTER PREIS");

    style.SetStyle(Style(R"({"Color":"no colour","X":-30,"Rotation":45,"Disabled":true})"));
    EXPECT_EQ(label->GetColor(), engine::Color(0, 1, 0, 1)) << "not a colour string";
    EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), engine::Vector2(-30, 20));
    EXPECT_NEAR(label->GetTransform().LocalEulerAngles().z, 45, 1e-3f);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(label->GetText(), "BESTER PREIS") << "no text keeps the text";

    style.ResetStyle();
    EXPECT_EQ(label->GetColor(), engine::Color(1, 0, 0, 128.0f / 255)) << "written in 8 bits a channel";
    EXPECT_EQ(label->HorizontalAlignment(), engine::HorizontalAlignmentOptions::Center);
    EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), engine::Vector2(10, 20));
    EXPECT_NEAR(label->GetTransform().LocalEulerAngles().z, 15, 1e-3f);
    EXPECT_FALSE(label->Enabled()) << "no style switches the label on again";
}

TEST_F(StyledLabel, StylesReadFromCatalogDataTakeEveryKey) {
    const courtrover::GameEngineStyle style =
        Style(R"({"Color":"red","ColorDisabled":"#333333","FontSizeMax":32.5,"Vertical":"top",)"
              R"("Horizontal":"left","X":1,"Y":2,"Rotation":-5,"Disabled":true,"Text":"SALE","Other":1})");
    EXPECT_EQ(style.Color, "red");
    EXPECT_EQ(style.ColorDisabled, "#333333");
    EXPECT_EQ(style.FontSizeMax, 32.5f);
    EXPECT_EQ(style.Vertical, "top");
    EXPECT_EQ(style.Horizontal, "left");
    EXPECT_EQ(style.X, 1);
    EXPECT_EQ(style.Y, 2);
    EXPECT_EQ(style.Rotation, -5);
    EXPECT_TRUE(style.Disabled);
    EXPECT_EQ(style.Text, "SALE");
}

// --- Self-hiding ------------------------------------------------------------------------------------------

TEST_F(WidgetFixture, AnAnimationEndingInTheDisableEventSwitchesItsObjectOff) {
    auto& object = TopLeftRect(canvas, "Toast", {0, 0, 100, 100}).Owner();
    object.AddComponent<courtrover::GameEngineDisableObjectAnimationEvent>();
    auto& player = object.AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = "Toast";
    clip.length = 0.25f;
    engine::AnimationEvent event;
    event.functionName = "DisableObjectAnimationEvent";
    event.normalizedTime = 1;
    clip.AddEvent(event);
    player.AddClip(clip);
    player.Play("Toast");
    harness.StepFrames(10);
    EXPECT_TRUE(object.ActiveSelf());
    harness.StepFrames(10);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace uitest
