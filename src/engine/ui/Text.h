#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

enum class HorizontalAlignmentOptions { Left = 0, Center = 1, Right = 2, Justified = 3, Flush = 4 };
enum class VerticalAlignmentOptions { Top = 0, Middle = 1, Bottom = 2, Baseline = 3, Capline = 4 };
enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3 };

// A styled text label. The text keeps its rich-text tags as written ("<color=#F0B33E>5</color>"); with rich
// text on, anything between '<' and the next '>' is a tag and takes no room, except a sprite tag of a sprite
// the run's assets hold (`<sprite name="gem">`, engine/ui/TextSprites.h), which stands inline as high as
// the font size and as wide as its proportions make it.
//
// Headless there are no font metrics, so the label measures itself with a fixed model: every character
// (code point) is kCharacterWidth × the font size wide, every line kLineHeight × the font size high (plus
// the line spacing, in font-size hundredths). The preferred width is the widest line; the preferred height
// counts the lines, wrapped at the rect's width when word wrapping is on. With auto sizing the font size
// used is the largest in the min..max range at which the unwrapped text fits the rect.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kCharacterWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool EnableAutoSizing() const { return autoSizing_; }
    void SetEnableAutoSizing(bool enable);
    float FontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size);
    HorizontalAlignmentOptions HorizontalAlignment() const { return horizontal_; }
    void SetHorizontalAlignment(HorizontalAlignmentOptions alignment);
    VerticalAlignmentOptions VerticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignmentOptions alignment);
    TextOverflowModes OverflowMode() const { return overflow_; }
    void SetOverflowMode(TextOverflowModes mode);
    bool RichText() const { return richText_; }
    void SetRichText(bool enable);
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool enable);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // The font asset's name (fonts are data; headless only the name is kept).
    std::string font;

    // The text as shown: tags removed when rich text is on.
    std::string ParsedText() const;
    int CharacterCount() const;
    int LineCount() const;
    // The font size in use: the set one, or the fitted one with auto sizing.
    float FontSizeUsed() const;
    // The measured width of a text at a font size (the widest line).
    static float MeasureWidth(std::string_view text, float fontSize, bool richText = true);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    // A new width may wrap the text differently.
    void OnRectTransformDimensionsChange() override;

protected:
    // Headless a label builds no glyph quads.
    void OnPopulateMesh(VertexHelper& vertices) override { vertices.Clear(); }

private:
    void Changed();
    float LineHeightAt(float fontSize) const;
    int LinesAt(float fontSize, float wrapWidth) const;

    std::string text_;
    float fontSize_ = 36;
    bool autoSizing_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    HorizontalAlignmentOptions horizontal_ = HorizontalAlignmentOptions::Left;
    VerticalAlignmentOptions vertical_ = VerticalAlignmentOptions::Top;
    TextOverflowModes overflow_ = TextOverflowModes::Overflow;
    bool richText_ = true;
    bool wordWrapping_ = true;
    float lineSpacing_ = 0;
};

}  // namespace engine
