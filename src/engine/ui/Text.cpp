#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/UiUtf8.h"

namespace engine {

namespace {
std::string StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// Code points per line of the shown text; an empty text has no lines.
std::vector<size_t> LineLengths(std::string_view shown) {
    std::vector<size_t> lengths;
    if (shown.empty()) return lengths;
    size_t start = 0;
    for (;;) {
        const size_t end = shown.find('\n', start);
        lengths.push_back(detail::CountCodePoints(shown.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lengths;
}

float WidestLine(const std::vector<size_t>& lengths) {
    size_t widest = 0;
    for (size_t length : lengths)
        widest = std::max(widest, length);
    return static_cast<float>(widest);
}
}  // namespace

void Text::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Changed();
}

void Text::SetEnableAutoSizing(bool enable) {
    if (autoSizing_ == enable) return;
    autoSizing_ = enable;
    Changed();
}

void Text::SetFontSizeMin(float size) {
    if (fontSizeMin_ == size) return;
    fontSizeMin_ = size;
    Changed();
}

void Text::SetFontSizeMax(float size) {
    if (fontSizeMax_ == size) return;
    fontSizeMax_ = size;
    Changed();
}

void Text::SetHorizontalAlignment(HorizontalAlignmentOptions alignment) {
    if (horizontal_ == alignment) return;
    horizontal_ = alignment;
    SetVerticesDirty();
}

void Text::SetVerticalAlignment(VerticalAlignmentOptions alignment) {
    if (vertical_ == alignment) return;
    vertical_ = alignment;
    SetVerticesDirty();
}

void Text::SetOverflowMode(TextOverflowModes mode) {
    if (overflow_ == mode) return;
    overflow_ = mode;
    SetVerticesDirty();
}

void Text::SetRichText(bool enable) {
    if (richText_ == enable) return;
    richText_ = enable;
    Changed();
}

void Text::SetWordWrapping(bool enable) {
    if (wordWrapping_ == enable) return;
    wordWrapping_ = enable;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::OnRectTransformDimensionsChange() {
    Graphic::OnRectTransformDimensionsChange();
    if (wordWrapping_) SetLayoutDirty();
}

std::string Text::ParsedText() const {
    return richText_ ? StripTags(text_) : text_;
}

int Text::CharacterCount() const {
    return static_cast<int>(detail::CountCodePoints(ParsedText()));
}

float Text::MeasureWidth(std::string_view text, float fontSize, bool richText) {
    const std::string shown = richText ? StripTags(text) : std::string(text);
    return WidestLine(LineLengths(shown)) * kCharacterWidth * fontSize;
}

float Text::LineHeightAt(float fontSize) const {
    return fontSize * kLineHeight;
}

int Text::LinesAt(float fontSize, float wrapWidth) const {
    int lines = 0;
    for (size_t length : LineLengths(ParsedText())) {
        const float width = static_cast<float>(length) * kCharacterWidth * fontSize;
        if (wordWrapping_ && wrapWidth > 0 && width > wrapWidth) {
            lines += static_cast<int>(std::ceil(width / wrapWidth));
        } else {
            ++lines;
        }
    }
    return lines;
}

int Text::LineCount() const {
    return LinesAt(FontSizeUsed(), GetPixelAdjustedRect().width);
}

float Text::FontSizeUsed() const {
    if (!autoSizing_) return fontSize_;
    const Rect rect = GetPixelAdjustedRect();
    const std::vector<size_t> lengths = LineLengths(ParsedText());
    if (lengths.empty() || rect.width <= 0 || rect.height <= 0) return fontSizeMax_;
    const float widest = WidestLine(lengths);
    const float lines = static_cast<float>(lengths.size());
    const float byWidth =
        widest > 0 ? rect.width / (widest * kCharacterWidth) : std::numeric_limits<float>::max();
    const float byHeight = rect.height / (lines * kLineHeight + (lines - 1) * lineSpacing_ * 0.01f);
    return std::max(fontSizeMin_, std::min({fontSizeMax_, byWidth, byHeight}));
}

float Text::PreferredWidth() const {
    const float size = autoSizing_ ? fontSizeMax_ : fontSize_;
    return WidestLine(LineLengths(ParsedText())) * kCharacterWidth * size;
}

float Text::PreferredHeight() const {
    const float size = autoSizing_ ? FontSizeUsed() : fontSize_;
    const int lines = LinesAt(size, GetPixelAdjustedRect().width);
    if (lines == 0) return 0;
    return static_cast<float>(lines) * LineHeightAt(size) +
           static_cast<float>(lines - 1) * lineSpacing_ * 0.01f * size;
}

}  // namespace engine
