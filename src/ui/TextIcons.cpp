/*
 * Fills one sprite asset with inline icons from a fixed table and makes it the default asset of
 * texts. Several names share one picture, so a text can use a short code or a word form.
 */
#include "ui/TextIcons.h"

#include <string_view>

#include "engine/ui/TextSprites.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

constexpr std::string_view kCurrencyAsset = "Currency";

struct TextIcon {
    std::string_view name;
    std::string_view picture;
};

// A new name for an existing picture needs only a row here, as RegisterTextIcons walks the whole
// table. Names that differ only in case, such as "Video" and "video", have a row each.
constexpr TextIcon kTextIcons[] = {
    {"CN", "IconCoin"},
    {"coin", "IconCoin"},
    {"coins", "IconCoin"},
    {"coins_max", "IconCoin"},
    {"GM", "IconGem"},
    {"gem", "IconGem"},
    {"gems", "IconGem"},
    {"gems_max", "IconGem"},
    {"RV", "IconVideo"},
    {"Video", "IconVideo"},
    {"video", "IconVideo"},
    {"LV", "IconFreePack"},
    {"freepack", "IconFreePack"},
    {"freepacks", "IconFreePack"},
    {"RT", "IconTicket"},
    {"ticket", "IconTicket"},
    {"tickets", "IconTicket"},
    {"SD", "IconDunk"},
    {"dunk", "IconDunk"},
    {"dunks", "IconDunk"},
    {"GD", "IconGoldDunk"},
    {"golddunk", "IconGoldDunk"},
    {"golddunks", "IconGoldDunk"},
    {"Keylock", "IconLock"},
    {"Checkmark", "IconCheck"},
    {"Time", "IconClock"},
    {"Leaderpoints", "IconStar"},
};

}  // namespace

void RegisterTextIcons() {
    engine::TextSprites::SetDefaultAsset(kCurrencyAsset);
    for (const TextIcon& icon : kTextIcons)
        engine::TextSprites::Add(kCurrencyAsset, icon.name, PlaceholderArt::Picture(icon.picture));
}

}  // namespace courtrover
