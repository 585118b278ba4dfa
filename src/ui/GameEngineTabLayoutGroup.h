#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Sprite;
struct Template;
}  // namespace engine

namespace courtrover {

class GameEngineTabLayoutButton;

// A tab bar in equal-width cells bound to the pages of a horizontally scrolling content: selecting a tab
// scrolls its page into view, and scrolling the pages moves the selection to the tab whose page is shown.
class GameEngineTabLayoutGroup : public engine::LayoutGroup {
public:
    // Margin in pixels when judging and scrolling page visibility.
    float visiblityOffset = 135;
    std::vector<engine::Ref<GameEngineTabLayoutButton>> tabLayoutButtons;
    engine::Ref<engine::ScrollRect> scrollRect;
    const engine::Template* templateTabLayoutButton = nullptr;
    // The pages are wider than the view.
    bool scrollable = true;
    // The layout is rebuilt before the next scroll check.
    bool dirty = true;

    static constexpr float kScrollSeconds = 0.5f;

    GameEngineTabLayoutButton* selectedTabLayoutButton() const { return m_selectedTabLayoutButton.Get(); }
    void setSelectedTabLayoutButton(GameEngineTabLayoutButton* button);
    const std::shared_ptr<engine::Sprite>& spriteLeft() const { return m_SpriteLeft; }
    void setSpriteLeft(std::shared_ptr<engine::Sprite> sprite) {
        SetProperty(m_SpriteLeft, std::move(sprite));
    }
    const std::shared_ptr<engine::Sprite>& spriteRight() const { return m_SpriteRight; }
    void setSpriteRight(std::shared_ptr<engine::Sprite> sprite) {
        SetProperty(m_SpriteRight, std::move(sprite));
    }
    const std::shared_ptr<engine::Sprite>& spriteMiddle() const { return m_SpriteMiddle; }
    void setSpriteMiddle(std::shared_ptr<engine::Sprite> sprite) {
        SetProperty(m_SpriteMiddle, std::move(sprite));
    }
    // Not used by the layout.
    engine::Vector2 spacing() const { return m_Spacing; }
    void setSpacing(engine::Vector2 value) { SetProperty(m_Spacing, value); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Reset();
    // Reset, a new empty tab list, and with a scroll view the tabs and pages destroyed.
    void Clear();
    void Add(GameEngineTabLayoutButton& button);
    // A new tab from the template, named and labelled with the text; onSelected is not used.
    GameEngineTabLayoutButton* Add(engine::RectTransform* contentTab, const std::string& text,
                                   const std::function<void(GameEngineTabLayoutButton&)>& onSelected = {});
    void Select(GameEngineTabLayoutButton& button, bool animated);
    void OnSelected(GameEngineTabLayoutButton& button);
    void ReLayout() { UpdateScroll(); }
    void ScrollToPosition(float target, bool animated);
    void UpdateScroll();
    // The tab whose page is on screen for the normalised position: the first candidate below 0.5, the last
    // from 0.5 on.
    GameEngineTabLayoutButton* GetScreenButton(float position) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetSelection();
    void UpdateSelection();
    void ListenTo(GameEngineTabLayoutButton& button);

    engine::Ref<GameEngineTabLayoutButton> m_selectedTabLayoutButton;
    std::shared_ptr<engine::Sprite> m_SpriteLeft, m_SpriteRight, m_SpriteMiddle;
    engine::Vector2 m_Spacing;
};

}  // namespace courtrover
