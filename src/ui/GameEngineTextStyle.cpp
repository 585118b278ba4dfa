/*
 * Records a label's own look once and then lays styles over it. Awake takes the snapshot with
 * GetDefaultStyle, and SetStyle and ResetStyle both go through ApplyStyle, which writes only to
 * the label. A style set before Awake is remembered in currentStyle and takes effect when Awake
 * runs.
 */
#include "ui/GameEngineTextStyle.h"

#include <array>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

using engine::HorizontalAlignmentOptions;
using engine::VerticalAlignmentOptions;

// Both tables are read in two directions: NameOf turns the label's alignment into a name for the
// snapshot, and OptionNamed turns a style's name back into an alignment.
constexpr std::array<std::pair<std::string_view, VerticalAlignmentOptions>, 4> kVertical{{
    {"top", VerticalAlignmentOptions::Top},
    {"middle", VerticalAlignmentOptions::Middle},
    {"bottom", VerticalAlignmentOptions::Bottom},
    {"baseline", VerticalAlignmentOptions::Baseline},
}};
constexpr std::array<std::pair<std::string_view, HorizontalAlignmentOptions>, 3> kHorizontal{{
    {"left", HorizontalAlignmentOptions::Left},
    {"center", HorizontalAlignmentOptions::Center},
    {"right", HorizontalAlignmentOptions::Right},
}};

// An alignment outside the table gives no name, so the snapshot leaves that field empty and
// applying it leaves the alignment unchanged.
template <class Table, class Value>
std::optional<std::string> NameOf(const Table& table, Value value) {
    for (const auto& [name, option] : table) {
        if (option == value) return std::string(name);
    }
    return std::nullopt;
}

template <class Table>
auto OptionNamed(const Table& table, const std::optional<std::string>& name)
    -> std::optional<typename Table::value_type::second_type> {
    if (!name) return std::nullopt;
    for (const auto& [known, option] : table) {
        // The match is exact, including case: "center" is found, "Center" is not.
        if (known == *name) return option;
    }
    return std::nullopt;
}

}  // namespace

void GameEngineTextStyle::Awake() {
    if (!label) label = Owner().GetComponent<engine::Text>();
    // The snapshot must come before ApplyStyle, or the styled look would be recorded as the
    // default.
    if (label) defaultStyle = GetDefaultStyle();
    ApplyStyle(currentStyle);
}

GameEngineStyle GameEngineTextStyle::GetDefaultStyle() const {
    GameEngineStyle style;
    const engine::Text* text = label.Get();
    if (!text) return style;
    // The "#" is added so that TryParseHtmlString can read the value back on a reset; opaque red
    // becomes "#FF0000FF".
    style.Color = "#" + engine::ColorUtility::ToHtmlStringRGBA(text->GetColor());
    style.FontSizeMax = text->FontSizeMax();
    style.Vertical = NameOf(kVertical, text->VerticalAlignment());
    style.Horizontal = NameOf(kHorizontal, text->HorizontalAlignment());
    if (const engine::RectTransform* rect = text->Owner().GetRectTransform()) {
        style.X = rect->AnchoredPosition().x;
        style.Y = rect->AnchoredPosition().y;
    }
    style.Rotation = text->GetTransform().LocalEulerAngles().z;
    return style;
}

void GameEngineTextStyle::SetStyle(const GameEngineStyle& style) {
    // Stored even when it cannot be applied yet, because Awake applies currentStyle later.
    currentStyle = style;
    ApplyStyle(currentStyle);
}

void GameEngineTextStyle::ResetStyle() {
    ApplyStyle(defaultStyle);
}

// Missing fields other than the position keep what the label shows now, which may come from an
// earlier style.
void GameEngineTextStyle::ApplyStyle(const std::optional<GameEngineStyle>& style) {
    engine::Text* text = label.Get();
    if (!style || !defaultStyle || !text) return;
    if (style->Color) {
        if (auto color = engine::ColorUtility::TryParseHtmlString(*style->Color)) text->SetColor(*color);
    }
    if (style->FontSizeMax) text->SetFontSizeMax(*style->FontSizeMax);
    if (auto horizontal = OptionNamed(kHorizontal, style->Horizontal))
        text->SetHorizontalAlignment(*horizontal);
    if (auto vertical = OptionNamed(kVertical, style->Vertical)) text->SetVerticalAlignment(*vertical);
    if (engine::RectTransform* rect = text->Owner().GetRectTransform()) {
        // The position is written every time, so a label moved by one style goes home under the
        // next. With a default of (10, 20), a style giving only Y = 5 puts it at (10, 5).
        rect->SetAnchoredPosition(
            {style->X.value_or(defaultStyle->X.value_or(0)), style->Y.value_or(defaultStyle->Y.value_or(0))});
    }
    if (style->Rotation) {
        // Only z is replaced; the angles about x and y are read first and written back.
        engine::Vector3 angles = text->GetTransform().LocalEulerAngles();
        angles.z = *style->Rotation;
        text->GetTransform().SetLocalEulerAngles(angles);
    }
    if (style->Disabled) text->SetEnabled(false);
    // An empty text counts as no text and keeps the present wording.
    if (style->Text && !style->Text->empty()) text->SetText(GameEngineLocalization::Translate(*style->Text));
}

}  // namespace courtrover
