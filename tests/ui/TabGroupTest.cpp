/*
 * Checks a group of tabs over a horizontal row of pages: the tabs share the bar's width, take
 * their sprites by place, and select either at once or through the scroll. SetUp registers
 * BuildTab as a template and hands it to the group, and AddTabs then ties tab i to page i. When
 * the content is wider than the view, a tab press moves the ScrollRect and the selection follows
 * its position; when it fits, the press selects directly. Layout and scroll state settle in
 * Rebuild or harness.Step(), which the tests run before they check them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/GameEngineTabLayoutGroup.h"

namespace uitest {
namespace {

using courtrover::GameEngineTabLayoutButton;
using courtrover::GameEngineTabLayoutGroup;

// Made without a texture, since the tests tell the sprites apart by name.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(nullptr, {0, 0, 8, 8});
    sprite->name = name;
    return sprite;
}

// A tab: its background button, a label and a divider.
void BuildTab(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Button>();
    auto& tab = root.AddComponent<GameEngineTabLayoutButton>();
    tab.button = root.GetComponent<engine::Button>();
    auto child = [&root](const std::string& name) -> engine::SceneObject& {
        auto& object = engine::SceneObject::CreateWithRect(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        return object;
    };
    tab.labelText = child("Label").AddComponent<engine::Text>();
    tab.imageDivider = child("Divider").AddComponent<engine::Image>();
    tab.colorSelected = engine::Color::Red();
    tab.textSizeNormal = 30;
    tab.textSizeSelected = 40;
}

// A 600-wide tab group at the top of the screen over a 600-wide view of three pages 600 wide.
class TabGroup : public WidgetFixture {
protected:
    void SetUp() override {
        // Has to come before Templates::Find below, which looks the template up by the same name.
        engine::Templates::Register("TestTab", BuildTab);
        engine::Engine::ConstructionScope building;
        view = &TopLeftRect(canvas, "View", {0, 0, 600, 300});
        content = &TopLeftRect(*view, "Content", {0, 0, 0, 300});
        // The content stretches with the view, so its size delta is added to the view's 600: 1200
        // makes it 1800 wide, room for three pages, with 1200 to scroll. The pivot at the left
        // edge puts page 0 on screen at the start.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({1200, 0});
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& page = TopLeftRect(*content, "Page" + std::to_string(i), {0, 0, 600, 300});
            page.SetPivot({0.5f, 0.5f});
            page.SetAnchoredPosition({300.0f + 600 * i, -150});
            pages.push_back(&page);
        }
        scroll = &view->Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->vertical = false;
        scroll->inertia = false;
        bar = &TopLeftRect(canvas, "Tabs", {0, 400, 600, 80});
        group = &bar->Owner().AddComponent<GameEngineTabLayoutGroup>();
        group->templateTabLayoutButton = engine::Templates::Find("TestTab");
        group->setSpriteLeft(NamedSprite("left"));
        group->setSpriteMiddle(NamedSprite("middle"));
        group->setSpriteRight(NamedSprite("right"));
    }

    // count can be at most 3, the number of pages. With withScroll false the group is given no
    // ScrollRect and the test sets the selection itself; otherwise the ScrollRect is assigned
    // before the first Add.
    void AddTabs(int count, bool withScroll = true) {
        if (withScroll) group->scrollRect = scroll;
        for (int i = 0; i < count; ++i)
            tabs.push_back(group->Add(pages[i], "Tab" + std::to_string(i)));
    }
    // Reads the Image on the tab's own object, not the divider's, which sits on a child.
    std::string SpriteOf(const GameEngineTabLayoutButton& tab) const {
        const auto& sprite = tab.Owner().GetComponent<engine::Image>()->GetSprite();
        return sprite ? sprite->name : "<none>";
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* bar = nullptr;
    std::vector<engine::RectTransform*> pages;
    std::vector<GameEngineTabLayoutButton*> tabs;
    engine::ScrollRect* scroll = nullptr;
    GameEngineTabLayoutGroup* group = nullptr;
};

TEST_F(TabGroup, TabsShareTheWidthAndTheEndsGetTheirSprites) {
    AddTabs(3, false);
    Rebuild(*bar);
    group->setSelectedTabLayoutButton(tabs[1]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TopLeftOf(*tabs[i]->rectTransform), (engine::Vector2{200.0f * i, 0})) << i;
        EXPECT_FLOAT_EQ(tabs[i]->rectTransform->SizeDelta().x, 200);
    }
    EXPECT_EQ(SpriteOf(*tabs[0]), "left");
    EXPECT_EQ(SpriteOf(*tabs[1]), "middle");
    EXPECT_EQ(SpriteOf(*tabs[2]), "right");
    // A divider shows on a tab that is neither selected nor last; tab 0 keeps its own although its
    // neighbour is selected.
    EXPECT_TRUE(tabs[0]->imageDivider->Owner().ActiveSelf());
    EXPECT_FALSE(tabs[1]->imageDivider->Owner().ActiveSelf()) << "none on the selected tab";
    EXPECT_FALSE(tabs[2]->imageDivider->Owner().ActiveSelf()) << "none after the last";
    EXPECT_EQ(tabs[1]->labelText->GetColor(), engine::Color::Red());
    EXPECT_EQ(tabs[1]->labelText->FontSizeMax(), 40);
    EXPECT_EQ(tabs[0]->labelText->FontSizeMax(), 30);
    EXPECT_EQ(tabs[1]->button->Colors().normalColor.a, 1) << "the selected tab shows its background";
    EXPECT_EQ(tabs[0]->button->Colors().normalColor.a, 0);
    EXPECT_EQ(tabs[0]->button->Colors().pressedColor.a, 1) << "a pressed tab shows it too";
    EXPECT_EQ(tabs[0]->Owner().Name(), "Tab0");
    EXPECT_EQ(tabs[0]->labelText->GetText(), "Tab0");
}

TEST_F(TabGroup, ASingleTabTakesTheLeftSpriteAndNoDivider) {
    AddTabs(1, false);
    Rebuild(*bar);
    group->setSelectedTabLayoutButton(tabs[0]);
    EXPECT_FLOAT_EQ(tabs[0]->rectTransform->SizeDelta().x, 600);
    // The one tab is both first and last: for the sprite the first place wins, and for the divider
    // the last.
    EXPECT_EQ(SpriteOf(*tabs[0]), "left");
    EXPECT_FALSE(tabs[0]->imageDivider->Owner().ActiveSelf());
}

TEST_F(TabGroup, PagesThatFitSelectAtOnceAndTheFirstTabIsTakenWhenScrollingStops) {
    content->SetSizeDelta({0, 0});  // 600: the pages fit
    AddTabs(3);
    harness.Step();
    EXPECT_EQ(group->selectedTabLayoutButton(), tabs[0]) << "no longer scrollable, nothing selected";
    EXPECT_FALSE(group->scrollable);
    tabs[2]->button->Press();
    EXPECT_EQ(group->selectedTabLayoutButton(), tabs[2]) << "at once";
    EXPECT_EQ(engine::Tween::TweensOf(*scroll), 0) << "no scroll";
}

TEST_F(TabGroup, ATabScrollsItsPageIntoViewAndTheSelectionFollowsTheScroll) {
    AddTabs(3);
    harness.Step();
    EXPECT_TRUE(group->scrollable);
    EXPECT_EQ(group->selectedTabLayoutButton(), tabs[0]) << "the page on screen";

    // Page 1 has its right edge at 900 + 300 = 1200; less the view's 600 that is 600, and the
    // margin of 121.5 makes 721.5 of 1200, about 0.601. With false the position is reached before
    // any frame runs.
    group->Select(*tabs[1], false);
    // A page from the content's middle on shows its right edge, with the margin, at the view's right edge.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), (900 - 600 + 300 + 0.9f * 135) / 1200, 1e-4);

    group->Select(*tabs[0], false);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4);
    harness.Step();
    tabs[2]->button->Press();
    EXPECT_EQ(group->selectedTabLayoutButton(), tabs[0]) << "scrollable: the scroll decides";
    std::vector<std::string> selected;
    for (int frame = 0; frame < 40; ++frame) {
        harness.Step();
        const std::string name = group->selectedTabLayoutButton()->Owner().Name();
        // Notes a name when it changes, so the 40 frames shrink to the order in which tabs were
        // selected.
        if (selected.empty() || selected.back() != name) selected.push_back(name);
    }
    EXPECT_THAT(selected, testing::ElementsAre("Tab0", "Tab1", "Tab2")) << "through the middle page";
    // Page 2 with its margin would need 1500 - 600 + 300 + 121.5 = 1321.5, more than the 1200
    // there is, so the scroll ends at 1.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4);
}

TEST_F(TabGroup, ClearForgetsTheTabsAndRemovesThemWithTheirPages) {
    AddTabs(3);
    harness.Step();
    // The group's list and selection are empty at once, while the objects are expected to be out
    // of the scene after the next frame, hence the step between the checks. The fixture's tabs and
    // pages must not be used from then on.
    group->Clear();
    EXPECT_TRUE(group->tabLayoutButtons.empty());
    EXPECT_EQ(group->selectedTabLayoutButton(), nullptr);
    harness.Step();
    EXPECT_TRUE(bar->Children().empty());
    EXPECT_TRUE(content->Children().empty());
}

}  // namespace
}  // namespace uitest
