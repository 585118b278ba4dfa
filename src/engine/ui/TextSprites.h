#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Sprite;
class Text;

// Where an inline sprite sits in a label's shown text: U+FFFC, the object replacement character.
inline constexpr std::string_view kSpriteMark = "\xEF\xBF\xBC";
// An inline sprite stands this many times the font size high, as wide as its picture's proportions make it.
inline constexpr float kInlineSpriteHeight = 1.0f;

// One inline sprite of a label: drawn in its own colours times the tint, under the label's alpha.
struct InlineSprite {
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    // Width over height.
    float Aspect() const;
};

// A stretch of a label's shown text drawn in a colour of its own instead of the label's: from a
// `<color=…>` tag to its `</color>` (or the text's end), as byte offsets into the shown text. A tag inside
// another colours its own stretch and gives the outer colour back at its end.
struct ColorRun {
    size_t begin = 0;
    size_t end = 0;
    Color color;
    bool operator==(const ColorRun&) const = default;
};

// The label's text as drawn: tags removed, kSpriteMark where each sprite its assets hold sits (with rich
// text on), and those sprites in order. The tag of a sprite no asset holds shows nothing. With colours
// given, they receive the shown text's coloured stretches in order (none with rich text off).
std::string ShownText(const Text& label, std::vector<InlineSprite>& sprites,
                      std::vector<ColorRun>* colors = nullptr);

// The sprite assets that styled text draws inline: a text's `<sprite name="gem">` shows the sprite "gem" of
// the default asset, `<sprite="Currency" name="GM">` the sprite "GM" of the asset
// "Currency". The assets live with the run.
class TextSprites {
public:
    // Adds or replaces the sprite of that name in the asset of that name.
    static void Add(std::string_view asset, std::string_view name, std::shared_ptr<Sprite> sprite);
    // The asset a tag without an asset of its own reads from.
    static void SetDefaultAsset(std::string_view asset);
    static const std::string& DefaultAsset();
    // The sprite, or nothing; an empty asset name is the default asset. A name no asset holds is logged once
    // per run.
    static std::shared_ptr<Sprite> Find(std::string_view asset, std::string_view name);
    // Forgets every asset.
    static void Clear();

private:
    struct Assets {
        std::string defaultAsset;
        std::map<std::string, std::map<std::string, std::shared_ptr<Sprite>, std::less<>>, std::less<>>
            sheets;
        std::set<std::string, std::less<>> missesLogged;
    };
    static Assets& ThisRun();
};

// A `<sprite …>` tag of styled text, read from what stands between its angle brackets: the asset
// (`sprite="Currency"` or `sprite=Currency`; empty when the tag names none), the sprite's name and an
// optional tint (`color="#RRGGBB"` or `"#RRGGBBAA"`). Nothing for a tag of another kind or without a name.
struct SpriteTag {
    std::string asset;
    std::string name;
    std::optional<Color> color;

    static std::optional<SpriteTag> Parse(std::string_view inside);
};

// The colour of a `<color=…>` tag, read from what stands between its angle brackets (`color=#F8DE04`,
// `color="#F8DE04AA"`, `color=red`); nothing for a tag of another kind or a colour that does not read.
std::optional<Color> ColorTagColor(std::string_view inside);

}  // namespace engine
