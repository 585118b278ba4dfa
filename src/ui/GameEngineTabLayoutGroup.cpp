/*
 * Keeps a row of tabs and a strip of pages in step. A click goes through OnSelected to Select,
 * which scrolls to the tab's page; Update then calls UpdateScroll, which finds the page on screen
 * and moves the selection to its tab. When the pages fit the view there is nothing to scroll, so
 * Select sets the selection directly. Both ways end in setSelectedTabLayoutButton, which repaints
 * the tabs. The flags dirty and scrollable carry state between these calls, and UpdateScroll is
 * where they are brought up to date.
 */
#include "ui/GameEngineTabLayoutGroup.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineMisc.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace courtrover {

namespace {

// Only the selected tab, and a pressed one, show their background.
engine::ColorBlock TabColors(bool selected) {
    // The clear colour is white with zero alpha, so the tint hides a background without changing
    // its hue. A selected tab gets no fade and shows its background at once; the others keep the
    // ColorBlock's default fade time.
    engine::ColorBlock colors;
    const engine::Color white = engine::Color::White();
    const engine::Color clear{1, 1, 1, 0};
    colors.normalColor = colors.highlightedColor = colors.selectedColor = colors.disabledColor =
        selected ? white : clear;
    colors.pressedColor = white;
    colors.colorMultiplier = 1;
    colors.fadeDuration = selected ? 0 : colors.fadeDuration;
    return colors;
}

}  // namespace

void GameEngineTabLayoutGroup::Awake() {
    Reset();
}

// Forgetting the selection makes the next tab found on screen count as a change, so the tabs are
// painted again after the group was disabled.
void GameEngineTabLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    m_selectedTabLayoutButton = nullptr;
}

// The scroll position is polled each frame, so the selection follows a drag and the tween of
// ScrollToPosition alike.
void GameEngineTabLayoutGroup::Update() {
    if (scrollRect) UpdateScroll();
}

// Starts with scrollable true although nothing is measured yet: UpdateScroll picks the first tab
// for pages that fit only while this flag is still set. The tab list is left alone.
void GameEngineTabLayoutGroup::Reset() {
    scrollable = true;
    dirty = true;
    m_selectedTabLayoutButton = nullptr;
}

void GameEngineTabLayoutGroup::Clear() {
    Reset();
    tabLayoutButtons.clear();
    // Nothing is destroyed while the application quits. Otherwise the tabs go as children of this
    // group and the pages as children of the scroll content.
    if (!scrollRect || engine::Application::IsQuitting()) return;
    GameEngineMisc::DestroyChildObjects(GetTransform(), false, false);
    if (engine::RectTransform* content = scrollRect->Content())
        GameEngineMisc::DestroyChildObjects(*content, false, false);
}

void GameEngineTabLayoutGroup::ListenTo(GameEngineTabLayoutButton& button) {
    if (!button.button) return;
    engine::Ref<GameEngineTabLayoutButton> tab(button);
    // Earlier click listeners are removed first, so adding the same tab twice does not make one
    // click select it twice. The listener holds a Ref and tests it, so a click for a tab that is
    // gone does nothing.
    button.button->RemoveClickListeners();
    button.button->onClick.Subscribe([this, tab] {
        if (tab) OnSelected(*tab);
    });
}

// The tab should sit among this group's children at the same index as in the list, because
// SetSelection pairs the two by index.
void GameEngineTabLayoutGroup::Add(GameEngineTabLayoutButton& button) {
    ListenTo(button);
    tabLayoutButtons.emplace_back(button);
}

// The copy becomes a child of this group just before it joins the list, which keeps both in the
// same order. The result is null without a template or when the copy has no tab component. A
// caller that wants a callback sets onSelected on the returned tab.
GameEngineTabLayoutButton* GameEngineTabLayoutGroup::Add(
    engine::RectTransform* contentTab, const std::string& text,
    const std::function<void(GameEngineTabLayoutButton&)>& /*onSelected*/) {
    if (!templateTabLayoutButton) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*templateTabLayoutButton, &GetTransform());
    auto* tab = copy.GetComponent<GameEngineTabLayoutButton>();
    if (!tab) return nullptr;
    copy.SetName(text);
    tab->contentTab = contentTab;
    if (tab->labelText) tab->labelText->SetText(text);
    Add(*tab);
    return tab;
}

// The early return ends a recursion: SetSelection calls UpdateScroll, which may call this method
// again. The member is therefore assigned before SetSelection runs, so the nested call with the
// same tab stops here.
void GameEngineTabLayoutGroup::setSelectedTabLayoutButton(GameEngineTabLayoutButton* button) {
    if (m_selectedTabLayoutButton.Get() == button) return;
    m_selectedTabLayoutButton = button;
    SetDirty();
    SetSelection();
}

void GameEngineTabLayoutGroup::SetSelection() {
    // This may itself change the selection to the tab whose page is on screen, so the selected tab
    // is read only afterwards.
    UpdateScroll();
    const engine::RectTransform* own = GetRectTransform();
    if (!own) return;
    const auto& children = own->Children();
    const GameEngineTabLayoutButton* selected = m_selectedTabLayoutButton.Get();
    int selectedIndex = -1;
    for (size_t i = 0; i < children.size(); ++i) {
        if (selected && &children[i]->Owner() == &selected->Owner()) selectedIndex = static_cast<int>(i);
    }
    const int last = static_cast<int>(children.size()) - 1;
    // Child i and list entry i are taken as the same tab, and the shorter of the two ends the
    // loop. With four tabs and the second selected, dividers remain on the first and third only.
    for (int i = 0; i <= last && i < static_cast<int>(tabLayoutButtons.size()); ++i) {
        GameEngineTabLayoutButton* tab = tabLayoutButtons[i].Get();
        if (!tab || !tab->Owner().ActiveSelf()) continue;
        tab->SetSelected(&children[i]->Owner() == (selected ? &selected->Owner() : nullptr));
        tab->ShowDivider(true);
        // No divider after the last tab or on the selected one.
        if (i == last || i == selectedIndex) tab->ShowDivider(false);
    }
    UpdateSelection();
}

void GameEngineTabLayoutGroup::UpdateSelection() {
    const engine::RectTransform* own = GetRectTransform();
    if (!own) return;
    const auto& children = own->Children();
    const int count = static_cast<int>(children.size());
    const GameEngineTabLayoutButton* selected = m_selectedTabLayoutButton.Get();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& child = children[i]->Owner();
        auto& image = child.GetOrAddComponent<engine::Image>();
        // A single tab gets the left sprite, two get left and right, and from three on those
        // between get the middle one. A child without an Image is given one here.
        image.SetSprite(i == 0 ? m_SpriteLeft
                               : (i == count - 1 && count >= 2 ? m_SpriteRight : m_SpriteMiddle));
        image.SetType(engine::Image::Type::Sliced);
        image.SetEnabled(true);
        if (auto* button = child.GetComponent<engine::Button>())
            button->SetColors(TabColors(selected && &selected->Owner() == &child));
    }
}

void GameEngineTabLayoutGroup::Select(GameEngineTabLayoutButton& button, bool animated) {
    UpdateScroll();
    // Held as a Ref because scrolling and changing the selection run other code; the tab is tested
    // again before each later use.
    engine::Ref<GameEngineTabLayoutButton> tab(button);
    const engine::RectTransform* page = button.contentTab.Get();
    const engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    const engine::RectTransform* view = scrollRect ? scrollRect->ViewRect() : nullptr;
    if (page && content && view) {
        // The page's anchored x is treated as its centre. Take a view 1000 wide, content 3000 wide
        // with d 2000, pages 1000 wide and the margin 135. The page at 1500 is not in the left
        // half, so edge is 1500 - 1000 + 500 + 121.5 = 1121.5 and target about 0.56. The page at
        // 500 gives -121.5, clamped to 0, and the one at 2500 gives 2121.5, clamped to 2000 and so
        // to 1.
        const float a = page->AnchoredPosition().x;
        const float w = page->GetRect().width;
        const float v = view->GetRect().width;
        const float d = content->SizeDelta().x;
        const float c = content->GetRect().width;
        float target = 1;
        if (d != 0) {
            // A page in the left half shows its left edge (with a margin) at the view's left edge, any other
            // its right edge at the view's right edge.
            const float edge = a / c < 0.5f ? a - 0.5f * w - 0.9f * visiblityOffset
                                            : a - v + 0.5f * w + 0.9f * visiblityOffset;
            target = std::clamp(edge, 0.0f, d) / d;
        }
        ScrollToPosition(target, animated);
    }
    if (!tab) return;
    // While the pages scroll, the selection is left to UpdateScroll. Set here, it would be
    // replaced at once by the tab whose page is still on screen.
    if (!scrollable) setSelectedTabLayoutButton(tab.Get());
    // Runs on each call, also when the tab was selected already.
    if (tab && tab->onSelected) tab->onSelected(*tab);
}

void GameEngineTabLayoutGroup::OnSelected(GameEngineTabLayoutButton& button) {
    GameEngineAudio::ClickIfAwake();
    Select(button, true);
}

void GameEngineTabLayoutGroup::ScrollToPosition(float target, bool animated) {
    if (!scrollable || !scrollRect) return;
    if (animated) {
        engine::Tween::HorizontalNormalizedPosition(*scrollRect, target, kScrollSeconds);
    } else {
        scrollRect->SetHorizontalNormalizedPosition(target);
    }
}

void GameEngineTabLayoutGroup::UpdateScroll() {
    if (dirty) {
        CalculateLayoutInputHorizontal();
        CalculateLayoutInputVertical();
    }
    // Without a scroll view or tabs this returns with dirty still set, so the rebuild waits until
    // there is something to lay out.
    if (!scrollRect || tabLayoutButtons.empty()) return;
    // A page is shown exactly when its tab is active. This comes before the rebuild, so the widths
    // compared below belong to the current set of pages.
    for (const auto& tab : tabLayoutButtons) {
        if (tab && tab->contentTab) tab->contentTab->Owner().SetActive(tab->Owner().ActiveSelf());
    }
    engine::RectTransform* content = scrollRect->Content();
    // The rebuild is immediate because the widths are read a few lines down. The flag is cleared
    // before any selection change, so the nested UpdateScroll does not rebuild again.
    if (dirty) {
        if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        if (engine::RectTransform* own = GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
        dirty = false;
    }
    const engine::RectTransform* view = scrollRect->ViewRect();
    if (content && view && content->GetRect().width > view->GetRect().width) {
        scrollable = true;
        // With no fitting page the result is null and the present selection stays.
        if (GameEngineTabLayoutButton* shown = GetScreenButton(scrollRect->HorizontalNormalizedPosition()))
            setSelectedTabLayoutButton(shown);
    } else {
        // Runs on the first pass after Reset for pages that fit, and selects the first tab if none
        // is selected. Later passes find scrollable false and leave the choice to clicks.
        if (scrollable && !m_selectedTabLayoutButton && tabLayoutButtons.front())
            setSelectedTabLayoutButton(tabLayoutButtons.front().Get());
        scrollable = false;
    }
}

GameEngineTabLayoutButton* GameEngineTabLayoutGroup::GetScreenButton(float position) const {
    const engine::RectTransform* view = scrollRect ? scrollRect->ViewRect() : nullptr;
    if (!view) return nullptr;
    const float right = engine::RectTransformUtility::ScreenBounds(*view).XMax();
    GameEngineTabLayoutButton* found = nullptr;
    for (const auto& tab : tabLayoutButtons) {
        if (!tab || !tab->Owner().ActiveSelf() || !tab->contentTab) continue;
        const engine::Rect page = engine::RectTransformUtility::ScreenBounds(*tab->contentTab);
        const float pageLeft = page.XMin();
        const float pageRight = page.XMax();
        // Skips pages wholly right of the view or left of screen x 0.
        if (pageLeft > right || pageRight < 0) continue;
        // Take a view ending at 1080 and the margin 135. Below 0.5, a page from -980 to 100 shows
        // too little and is passed over, and the next one, from 100 to 1180, is returned. From 0.5
        // on, that page also qualifies, as 1180 is within 1215, and a later page that qualifies
        // would replace it.
        const bool candidate = position < 0.5f ? pageRight >= visiblityOffset && pageRight > 0
                                               : pageRight > 0 && pageRight <= right + visiblityOffset;
        if (!candidate) continue;
        if (position < 0.5f) return tab.Get();
        found = tab.Get();
    }
    return found;
}

// The bar reports the width it already has instead of adding up its tabs; SetLayoutHorizontal then
// divides that width.
void GameEngineTabLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const engine::RectTransform* own = GetRectTransform();
    const float width = own ? own->GetRect().width : 0;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void GameEngineTabLayoutGroup::CalculateLayoutInputVertical() {
    const engine::RectTransform* own = GetRectTransform();
    const float height = own ? own->GetRect().height : 0;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GameEngineTabLayoutGroup::SetLayoutHorizontal() {
    const engine::RectTransform* own = GetRectTransform();
    const auto& children = RectChildren();
    if (!own || children.empty()) return;
    // A bar 600 wide with four children gives cells of 150 at 0, 150, 300 and 450. The empty case
    // has returned above, so the division is never by zero.
    const float cell = own->GetRect().width / static_cast<float>(children.size());
    for (size_t i = 0; i < children.size(); ++i)
        SetChildAlongAxis(*children[i], 0, static_cast<float>(i) * cell, cell);
}

void GameEngineTabLayoutGroup::SetLayoutVertical() {
    const engine::RectTransform* own = GetRectTransform();
    if (!own) return;
    for (engine::RectTransform* child : RectChildren())
        SetChildAlongAxis(*child, 1, 0, own->GetRect().height);
}

}  // namespace courtrover
