/*
 * Keeps the run's sprites by asset and name, and parses the inside of colour and sprite tags. The
 * registry methods share one Assets object, reached through ThisRun, while the parsers hold no
 * state and work on views into the tag. StripTags in Text.cpp joins the two, passing a parsed
 * tag's asset and name to Find.
 */
#include "engine/ui/TextSprites.h"

#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/math/ColorUtility.h"

namespace engine {

TextSprites::Assets& TextSprites::ThisRun() {
    return RunService<Assets>();
}

void TextSprites::Add(std::string_view asset, std::string_view name, std::shared_ptr<Sprite> sprite) {
    // Creates the sheet on first use; adding a name again replaces its sprite.
    auto sheet = ThisRun().sheets.try_emplace(std::string(asset)).first;
    sheet->second.insert_or_assign(std::string(name), std::move(sprite));
}

void TextSprites::SetDefaultAsset(std::string_view asset) {
    ThisRun().defaultAsset = std::string(asset);
}

const std::string& TextSprites::DefaultAsset() {
    return ThisRun().defaultAsset;
}

std::shared_ptr<Sprite> TextSprites::Find(std::string_view asset, std::string_view name) {
    Assets& assets = ThisRun();
    // A tag that names no asset is looked up in the default one.
    const std::string_view sheetName = asset.empty() ? std::string_view(assets.defaultAsset) : asset;
    if (auto sheet = assets.sheets.find(sheetName); sheet != assets.sheets.end()) {
        if (auto found = sheet->second.find(name); found != sheet->second.end()) return found->second;
    }
    std::string key = std::string(sheetName) + "/" + std::string(name);
    // Labels look their sprites up again at each measurement, so a miss is warned about only the
    // first time. The lookup itself is still repeated, and a sprite added later is found.
    if (assets.missesLogged.insert(key).second)
        Log::Warning("Text: no sprite \"" + std::string(name) + "\" in the sprite asset \"" +
                     std::string(sheetName) + "\"");
    return nullptr;
}

void TextSprites::Clear() {
    // Also forgets the default asset and the logged misses, so the same miss can warn again.
    ThisRun() = {};
}

namespace {

// The value of an attribute at the text's start (quoted or bare) and what follows it.
std::pair<std::string_view, std::string_view> ValueAt(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        const size_t close = text.find('"', 1);
        // An unclosed quote takes all the remaining text as the value.
        if (close == std::string_view::npos) return {text.substr(1), {}};
        return {text.substr(1, close - 1), text.substr(close + 1)};
    }
    const size_t end = text.find(' ');
    if (end == std::string_view::npos) return {text, {}};
    // The space stays in the remainder, which callers trim. A quoted value may itself contain
    // spaces.
    return {text.substr(0, end), text.substr(end)};
}

std::string_view TrimmedFront(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<Color> ColorTagColor(std::string_view inside) {
    constexpr std::string_view kColor = "color=";
    if (!inside.starts_with(kColor)) return std::nullopt;
    auto [value, after] = ValueAt(inside.substr(kColor.size()));
    // Anything but spaces after the value means this is not a colour tag.
    if (!TrimmedFront(after).empty()) return std::nullopt;
    return ColorUtility::TryParseHtmlString(value);
}

std::optional<SpriteTag> SpriteTag::Parse(std::string_view inside) {
    constexpr std::string_view kSprite = "sprite";
    if (!inside.starts_with(kSprite)) return std::nullopt;
    std::string_view rest = inside.substr(kSprite.size());
    // Rejects longer words that merely begin with "sprite".
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '=') return std::nullopt;
    SpriteTag tag;
    if (!rest.empty() && rest.front() == '=') {
        auto [asset, after] = ValueAt(rest.substr(1));
        tag.asset = std::string(asset);
        rest = after;
    }
    // Each pass consumes at least one '=', so the loop ends. Unknown keys are skipped, a repeated
    // key takes its last value, and a remainder without '=' is ignored.
    for (rest = TrimmedFront(rest); !rest.empty(); rest = TrimmedFront(rest)) {
        const size_t equals = rest.find('=');
        if (equals == std::string_view::npos) break;
        const std::string_view key = rest.substr(0, equals);
        auto [value, after] = ValueAt(rest.substr(equals + 1));
        if (key == "name") tag.name = std::string(value);
        // An unreadable colour leaves this empty, and StripTags then uses white.
        if (key == "color") tag.color = ColorUtility::TryParseHtmlString(value);
        rest = after;
    }
    if (tag.name.empty()) return std::nullopt;
    return tag;
}

}  // namespace engine
