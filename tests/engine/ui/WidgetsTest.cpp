/*
 * Drives toggles, sliders, input fields and text through clicks, pointer frames and direct
 * setters, then checks values and events. Each test starts with one canvas and one event system
 * and adds the widgets it needs. Handlers subscribed to the widgets append to local vectors, which
 * the tests clear or count to tell new events from old ones. Table-driven cases reuse a single
 * widget, so the settings of one case carry over unless the loop sets them again.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Vector2;

class Widgets : public uitest::UiFixture {
protected:
    // The canvas comes first because the tests parent everything to it. Both pointers are borrowed
    // from the components just made.
    void SetUp() override {
        canvas = &MakeCanvas();
        system = &MakeEventSystem();
    }
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* system = nullptr;
};

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto& group = MakeRect(*canvas, "Group", {0, 0, 600, 100}).Owner().AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at x = 0, 200 and 400, so they do not overlap. They are children of the
        // canvas, not of the group's object: membership comes from SetGroup alone.
        auto& toggle = MakeImage(*canvas, "T" + std::to_string(i), {200.f * i, 0, 100, 100})
                           .Owner()
                           .AddComponent<engine::Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone when the handler runs.
        // Entries read "1+" for toggle 1 going on and "1-" for it going off.
        toggle.onValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    // The group's starting choice is checked only after a frame has run. Events raised up to that
    // point are cleared below, so the next comparison sees the click alone.
    harness.Step();
    EXPECT_TRUE(toggles[0]->IsOn()) << "a group that may not be empty starts with its first toggle on";
    changes.clear();

    EXPECT_TRUE(engine::EventSystem::Click(toggles[1]->Owner()));
    // The order is part of the check: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<engine::Toggle*>{toggles[1]});

    changes.clear();
    engine::EventSystem::Click(toggles[1]->Owner());
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());

    // Setting a toggle on from code obeys the group just as a click does, so toggle 1 goes off.
    // Once switching off is allowed, clicking the lit toggle 2 leaves the group empty.
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[1]->IsOn());
    group.SetAllowSwitchOff(true);
    engine::EventSystem::Click(toggles[2]->Owner());
    EXPECT_FALSE(group.AnyTogglesOn());

    toggles[0]->SetIsOn(true);
    group.SetAllowSwitchOff(false);
    // The refusal to go empty applies to clicks on the last lit toggle, not to this explicit call.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn()) << "switching all off is allowed on request";
}

TEST_F(Widgets, ToggleCheckMarkFollowsTheValue) {
    auto& toggle = MakeImage(*canvas, "Toggle", {0, 0, 100, 100}).Owner().AddComponent<engine::Toggle>();
    auto& check = MakeImage(toggle, "Check", {10, 10, 80, 80});
    toggle.SetCheckGraphic(&check);
    EXPECT_EQ(check.TintColor().a, 0);
    // Skipping the notification must not skip the picture: the check mark's alpha goes from 0 to 1
    // although no handler is told.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(check.TintColor().a, 1);
}

TEST_F(Widgets, SliderClampsAndRounds) {
    auto& slider = MakeRect(*canvas, "Slider", {0, 0, 200, 20}).Owner().AddComponent<engine::Slider>();
    slider.SetMaxValue(10);
    std::vector<float> changes;
    slider.onValueChanged.Subscribe([&](float value) { changes.push_back(value); });

    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // The range is 0 to 10, so 12 becomes 10 and -1 becomes 0. Whole numbers round halves to the
    // even neighbour: 2.5 gives 2 while 3.5 gives 4. With 99 the value is held at 10.
    const Case cases[] = {{false, 3.6f, 3.6f}, {false, 12, 10}, {false, -1, 0}, {true, 3.6f, 4},
                          {true, 2.5f, 2},     {true, 3.5f, 4}, {true, 99, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected);
    }
    // The last case left the slider at 10, so setting 10 again changes nothing. Reordering the
    // table would break this step. Lowering the maximum to 5 then moves the value to 5, which is 5
    // / 5 = 1 when normalized.
    changes.clear();
    slider.SetValue(10);
    EXPECT_TRUE(changes.empty()) << "no change, no event";
    slider.SetMaxValue(5);
    EXPECT_EQ(changes, std::vector<float>{5}) << "a smaller range clamps the value and says so";
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Widgets, SliderFollowsThePointerAndMoves) {
    // The slider spans x from 100 to 300, so a pointer at x = 150 is (150 - 100) / 200 = 0.25
    // along, or 25 of 100. At 250 it is 0.75, and at 900 it is past the end and held at 100.
    engine::RectTransform& area = MakeRect(*canvas, "Slider", {100, 100, 200, 20});
    // The slider's own object carries no graphic, so this child image is what the pointer hits;
    // the press then has to reach the slider on the parent.
    MakeImage(area, "Background", {0, 0, 200, 20});
    engine::RectTransform& fillArea = MakeRect(area, "FillArea", {0, 0, 200, 20});
    engine::RectTransform& fill = MakeRect(fillArea, "Fill", {0, 0, 0, 0});
    auto& slider = area.Owner().AddComponent<engine::Slider>();
    // The slider moves the fill's anchors inside FillArea, which is why the test reads anchors and
    // not sizes.
    slider.SetFillRect(&fill);
    slider.SetMaxValue(100);
    harness.Step();

    MouseDown({150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    MouseTo({250, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 75) << "drags from the first pixel";
    MouseTo({900, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    MouseUp({900, 110});

    // The same press at x = 150 is now measured from the right edge: 0.75 of the way, so 75. The
    // fill hangs from the right, so its left anchor sits at 0.25.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    MouseDown({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.25f);
    MouseUp({150, 110});

    // A move along the slider changes the value by a tenth of the range.
    system->SetSelectedGameObject(&slider.Owner());
    // The move is only queued here and reaches the selected object during the next step. From 75,
    // a tenth of the 100 range gives 85.
    module->QueueMove(engine::MoveDirection::Left);
    harness.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 85) << "right to left: left is more";
}

TEST_F(Widgets, InputFieldLimitsAndValidates) {
    auto& field = MakeImage(*canvas, "Field", {0, 0, 300, 50}).Owner().AddComponent<engine::InputField>();
    auto& label = MakeRect(field, "Label", {0, 0, 300, 50}).Owner().AddComponent<engine::Text>();
    field.SetTextComponent(&label);

    struct Case {
        engine::InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    using Type = engine::InputField::ContentType;
    // A limit of 0 means no limit. For the integer case, "-12a-3.5" keeps the leading minus and
    // drops the letter, the later minus and the point, leaving "-1235". The decimal case keeps
    // only the first point. The e-mail case drops the leading @ and the second of two dots in a
    // row, and "\b" deletes the character before it, so "ab\bc" ends as "ac".
    const Case cases[] = {
        {Type::Standard, 5, "abcdefg", "abcde"},
        {Type::Standard, 3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // counted in characters, not bytes
        {Type::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {Type::DecimalNumber, 0, "1.2.3", "1.23"},
        {Type::Alphanumeric, 0, "a_b c9!", "abc9"},
        {Type::Pin, 0, "12ab34", "1234"},
        {Type::Name, 0, "jOHN  smith", "John Smith"},
        {Type::EmailAddress, 0, "@me..x@y.z", "me.x@y.z"},
        {Type::Standard, 0, "ab\bc", "ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // One field serves all cases, so it is emptied before the type and limit change; otherwise
        // text from the last case would mix with the new input.
        field.SetText("");
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        // Typing is ignored without the focus, so each case activates the field first and releases
        // it at the end.
        field.ActivateInputField();
        field.Type(c.typed);
        EXPECT_EQ(field.GetText(), c.expected);
        EXPECT_EQ(label.GetText(), field.DisplayText());
        field.DeactivateInputField();
    }

    field.SetContentType(Type::Standard);
    // The limit cuts text set from code, and lowering it later cuts the text already held:
    // "123456" becomes "1234", then "12".
    field.SetCharacterLimit(4);
    field.SetText("123456");
    EXPECT_EQ(field.GetText(), "1234") << "text set by code keeps to the limit";
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "12");

    field.SetCharacterLimit(0);
    field.SetText("");
    // The hook returns the character to insert, or 0 to reject it. Lower-case letters lose 32 to
    // become capitals, so "ab1c" passes as A, B and C while the digit is dropped.
    field.onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'a' && c <= U'z' ? c - 32 : 0;
    };
    field.ActivateInputField();
    field.Type("ab1c");
    EXPECT_EQ(field.GetText(), "ABC") << "the hook decides over the content type";

    // Changing the type alone must refresh the label, since nothing is typed afterwards. Three
    // characters show as three asterisks.
    field.SetContentType(Type::Password);
    EXPECT_EQ(label.GetText(), "***") << "passwords and pins show masked";
}

TEST_F(Widgets, InputFieldEditsWhileFocused) {
    auto& field = MakeImage(*canvas, "Field", {0, 0, 300, 50}).Owner().AddComponent<engine::InputField>();
    std::vector<std::string> changed, ended, submitted;
    field.onValueChanged.Subscribe([&](const std::string& text) { changed.push_back(text); });
    field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    field.onSubmit.Subscribe([&](const std::string& text) { submitted.push_back(text); });
    harness.Step();

    field.Type("ignored");
    EXPECT_EQ(field.GetText(), "") << "no typing without the focus";
    // A real press and release goes through the event system, so this covers both the focus and
    // the selection, unlike ActivateInputField.
    MouseDown({50, 25});
    MouseUp({50, 25});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(system->CurrentSelectedGameObject(), &field.Owner());
    field.Type("hi");
    // Text typed in one call is still reported one character at a time, with the whole text so far
    // in each event.
    EXPECT_EQ(changed, (std::vector<std::string>{"h", "hi"}));
    // A newline in this field submits instead of being inserted: both events carry "hi" without
    // it, and the focus is lost.
    field.Type("\n");
    EXPECT_EQ(submitted, std::vector<std::string>{"hi"});
    EXPECT_EQ(ended, std::vector<std::string>{"hi"});
    EXPECT_FALSE(field.IsFocused());

    field.ActivateInputField();
    // The earlier text is kept on reactivation and the new character goes after it, giving "hi!".
    field.Type("!");
    MouseDown({1000, 1000});  // a press elsewhere takes the selection and ends the edit
    EXPECT_EQ(ended.back(), "hi!");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Widgets, TextMeasuresCharactersNotTags) {
    auto& text = MakeRect(*canvas, "Text", {0, 0, 100, 100}).Owner().AddComponent<engine::Text>();
    text.SetFontSize(20);
    struct Case {
        const char* text;
        bool rich;
        float width;
        float height;
    };
    const Case cases[] = {
        {"", true, 0, 0},
        {"Hello", true, 50, 24},
        {"<color=#F0B33E>5</color> coins", true, 70, 24},
        {"<b>x</b>", false, 80, 24},
        {"ab\nabcd\nc", true, 40, 72},
        {"a < b", true, 50, 24},
        {"\xE2\x82\xAC"
         "100",
         true, 40, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text.SetRichText(c.rich);
        text.SetText(c.text);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.height);
    }
    text.SetRichText(true);
    text.SetText(std::string(30, 'w'));  // 300 wide in a 100 wide rect: three lines
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 72);

    // The size used is the largest that fits, held between 4 and 50. Characters are half the font
    // size wide, so ten of them fill 100 at size 20. A hundred would be 200 wide even at size 4,
    // so the minimum wins over fitting.
    text.SetEnableAutoSizing(true);
    text.SetFontSizeMin(4);
    text.SetFontSizeMax(50);
    text.SetText("abcd");  // fits 100 wide at 50, 100 high at 83
    EXPECT_FLOAT_EQ(text.FontSizeUsed(), 50);
    text.SetText("abcdefghij");  // 100 wide at 20
    EXPECT_FLOAT_EQ(text.FontSizeUsed(), 20);
    text.SetText(std::string(100, 'a'));
    EXPECT_FLOAT_EQ(text.FontSizeUsed(), 4) << "never below the smallest size";
}

}  // namespace
