/*
 * Measures a label by turning its tagged string into shown text and per-line widths in characters,
 * then scaling those by a font size. StripTags removes the tags and collects sprites and colour
 * runs, LineWidths matches the sprites to their marks again, and the sizing methods build on both.
 * No measurement is cached, so each query strips the text anew. The setters ignore an unchanged
 * value; otherwise they mark the vertices dirty, and the layout too where the property can enter
 * the measurements.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextSprites.h"
#include "engine/ui/UiUtf8.h"

namespace engine {

namespace {

// The coloured stretches of a text as its tags are removed: a `<color=…>` opens a stretch in its colour,
// a `</color>` ends the innermost one and gives the one around it back.
class ColorStretches {
public:
    explicit ColorStretches(std::vector<ColorRun>* runs) : runs_(runs) {}

    // Whether the tag was a colour tag, which is then taken; `at` is where the shown text stands.
    bool Take(std::string_view inside, size_t at) {
        // Without a list to fill, the tag is declined here and StripTags still drops it from the
        // text.
        if (!runs_) return false;
        if (inside == "/color") {
            if (open_.empty()) return true;
            Close(at);
            open_.pop_back();
            if (!open_.empty()) begin_ = at;
            return true;
        }
        const std::optional<Color> color = ColorTagColor(inside);
        if (!color) return false;
        // The enclosing stretch is closed before the push because Close takes its colour from the
        // top of the stack. For "abc" with b in an inner colour and all of it in an outer one, the
        // runs are [0, 1) outer, [1, 2) inner and [2, 3) outer.
        if (!open_.empty()) Close(at);
        open_.push_back(*color);
        begin_ = at;
        return true;
    }
    void End(size_t at) {
        if (!open_.empty()) Close(at);
    }

private:
    // Needs an open colour. A stretch with no text in it, as between two adjacent opening tags,
    // leaves no run.
    void Close(size_t at) {
        if (at > begin_) runs_->push_back({begin_, at, open_.back()});
    }

    std::vector<ColorRun>* runs_;
    std::vector<Color> open_;
    // Byte offset in the shown text where the current stretch starts; it has meaning only while a
    // colour is open.
    size_t begin_ = 0;
};

// The text with its tags removed; with sprites given, each tag of a sprite the assets hold becomes
// kSpriteMark and the sprite is added to them; with colours given, they receive the coloured stretches.
std::string StripTags(std::string_view text, std::vector<InlineSprite>* sprites = nullptr,
                      std::vector<ColorRun>* colors = nullptr) {
    std::string out;
    out.reserve(text.size());
    ColorStretches stretches(colors);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A '<' with no '>' after it falls through and is kept as ordinary text.
            if (close != std::string_view::npos) {
                const std::string_view inside = text.substr(i + 1, close - i - 1);
                if (!stretches.Take(inside, out.size()) && sprites) {
                    if (auto tag = SpriteTag::Parse(inside)) {
                        auto sprite = TextSprites::Find(tag->asset, tag->name);
                        // Sprite and mark are added together, so LineWidths can pair them by
                        // order; a sprite that is not found leaves neither.
                        if (sprite) {
                            sprites->push_back({std::move(sprite), tag->color.value_or(Color::White())});
                            out += kSpriteMark;
                        }
                    }
                }
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    stretches.End(out.size());
    return out;
}

// Each line's width in characters: a code point is one, an inline sprite its share of the font size.
std::vector<float> LineWidths(std::string_view shown, const std::vector<InlineSprite>& sprites) {
    std::vector<float> widths;
    if (shown.empty()) return widths;
    const float charactersPerSprite = kInlineSpriteHeight / Text::kCharacterWidth;
    // Counts on across the lines, since the sprites are listed for the whole text.
    size_t nextSprite = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = shown.find('\n', start);
        // On the last line `end` is npos and substr clamps the count to what is left. A trailing
        // newline gives one more line of width 0, whereas an empty text has no lines at all.
        const std::string_view line = shown.substr(start, end - start);
        float width = static_cast<float>(detail::CountCodePoints(line));
        for (size_t mark = line.find(kSpriteMark); mark != std::string_view::npos;
             mark = line.find(kSpriteMark, mark + kSpriteMark.size())) {
            const float aspect = nextSprite < sprites.size() ? sprites[nextSprite++].Aspect() : 0;
            // The mark was already counted as one code point, hence the -1. If charactersPerSprite
            // were 2, a sprite twice as wide as high would add 2 * 2 - 1 = 3, making 4 characters
            // in all.
            width += aspect * charactersPerSprite - 1;
        }
        widths.push_back(width);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return widths;
}

float WidestLine(const std::vector<float>& widths) {
    float widest = 0;
    for (float width : widths)
        widest = std::max(widest, width);
    return widest;
}
}  // namespace

float InlineSprite::Aspect() const {
    // With no sprite or no height there is no ratio to take, so it counts as square.
    if (!sprite || sprite->rect.height <= 0) return 1;
    return sprite->rect.width / sprite->rect.height;
}

std::string ShownText(const Text& label, std::vector<InlineSprite>& sprites, std::vector<ColorRun>* colors) {
    // Both lists are emptied first, so a caller may reuse them and plain text leaves them empty.
    sprites.clear();
    if (colors) colors->clear();
    return label.RichText() ? StripTags(label.GetText(), &sprites, colors) : label.GetText();
}

namespace {
// Each shown line's width in characters.
std::vector<float> ShownLineWidths(const Text& label) {
    std::vector<InlineSprite> sprites;
    const std::string shown = ShownText(label, sprites);
    return LineWidths(shown, sprites);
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
    // Alignment does not enter any measurement, so the layout stays valid.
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
    // No sprite list is passed, so sprite tags vanish without a mark and CharacterCount does not
    // count them, unlike the text from ShownText.
    return richText_ ? StripTags(text_) : text_;
}

int Text::CharacterCount() const {
    return static_cast<int>(detail::CountCodePoints(ParsedText()));
}

float Text::MeasureWidth(std::string_view text, float fontSize, bool richText) {
    std::vector<InlineSprite> sprites;
    const std::string shown = richText ? StripTags(text, &sprites) : std::string(text);
    return WidestLine(LineWidths(shown, sprites)) * kCharacterWidth * fontSize;
}

float Text::LineHeightAt(float fontSize) const {
    return fontSize * kLineHeight;
}

int Text::LinesAt(float fontSize, float wrapWidth) const {
    int lines = 0;
    for (float characters : ShownLineWidths(*this)) {
        const float width = characters * kCharacterWidth * fontSize;
        // Wrapping is estimated by division, not by finding word breaks: 30 characters at size 20
        // are 300 wide, which at a wrap width of 120 makes ceil(2.5) = 3 lines. A line that fits
        // exactly stays one, an empty line counts as one, and a width of 0 or less turns wrapping
        // off.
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
    const std::vector<float> widths = ShownLineWidths(*this);
    // With no text or no area there is nothing to fit.
    if (widths.empty() || rect.width <= 0 || rect.height <= 0) return fontSizeMax_;
    const float widest = WidestLine(widths);
    const float lines = static_cast<float>(widths.size());
    // Solves the width formula for the size. When all lines are empty, the width sets no limit.
    const float byWidth =
        widest > 0 ? rect.width / (widest * kCharacterWidth) : std::numeric_limits<float>::max();
    // The same for the height, with the spacing only between lines. Two lines, the wider of 10
    // characters, in a 100 by 60 rect without spacing give 100 / 5 = 20 by width and 60 / 2.4 = 25
    // by height, so 20 is used if the range allows it.
    const float byHeight = rect.height / (lines * kLineHeight + (lines - 1) * lineSpacing_ * 0.01f);
    // The minimum is applied last, so it wins even when the text then overflows the rect.
    return std::max(fontSizeMin_, std::min({fontSizeMax_, byWidth, byHeight}));
}

float Text::PreferredWidth() const {
    // Uses the maximum rather than the fitted size, so the preferred width does not depend on the
    // rect's current size.
    const float size = autoSizing_ ? fontSizeMax_ : fontSize_;
    return WidestLine(ShownLineWidths(*this)) * kCharacterWidth * size;
}

float Text::PreferredHeight() const {
    const float size = autoSizing_ ? FontSizeUsed() : fontSize_;
    const int lines = LinesAt(size, GetPixelAdjustedRect().width);
    // Without this, an empty text would get a spacing term for -1 gaps. Three lines at size 20
    // with spacing 10 come to 3 * 24 + 2 * 2 = 76.
    if (lines == 0) return 0;
    return static_cast<float>(lines) * LineHeightAt(size) +
           static_cast<float>(lines - 1) * lineSpacing_ * 0.01f * size;
}

}  // namespace engine
