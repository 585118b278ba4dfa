/*
 * Builds the text that describes a prize to the player. The type, and for cards the rarity, give
 * an upper-case English text, which goes to the translation as a whole. A type or currency without
 * an entry here yields no description, and callers must expect that. The rarity is handed in by
 * the caller, who can obtain it from GetRarity.
 */
#include "shop/CardPackContentPOExtension.h"

#include <array>
#include <map>

#include "framework/GameEngineLocalization.h"
#include "shop/CardPackHooks.h"

namespace courtrover {

namespace {

std::optional<std::string> CurrencyName(const std::string& code) {
    static const std::map<std::string, std::string> kNames = {{"CN", "COINS"},
                                                              {"GM", "GEMS"},
                                                              {"GD", "GOLDEN DUNKS"},
                                                              {"SD", "SLAM DUNKS"},
                                                              {"RT", "ROVER TICKETS"}};
    const auto found = kNames.find(code);
    // An unlisted code gives no name, so GetDescription returns nothing instead of showing the raw
    // code.
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

// The type selects one of two forms. Cards combine prefix and noun, so an Avatar of rarity 3 gives
// "LEGENDARY AVATAR"; the types in the table have a fixed text that ignores the rarity.
std::optional<std::string> UntranslatedDescription(const CardPackContent& content, Rarity rarity) {
    static const std::map<std::string, std::string> kFixed = {{"Season", "GOLD PASS"},
                                                              {"Formation", "FORMATION"},
                                                              {"Tier", "STADIUM"},
                                                              {"Flags", "FLAGS"},
                                                              {"LeagueTiers", "LEAGUE TIERS"},
                                                              {"PiggyBank", "PIGGY BANK"},
                                                              {"PiggyBankPoints", "PIGGY BANK POINTS"},
                                                              {"Tournaments", "TOURNAMENTS"},
                                                              {"WinStreak", "WIN STREAK"}};
    // Ends in a space so that the noun can follow directly. For a rarity out of range it is empty,
    // and a Player is then plain "PLAYER".
    const std::string prefix =
        CardPackContentPOExtension::GetRarityPrefix(static_cast<int32_t>(rarity), true);
    if (content.Type == "Currency") return CurrencyName(content.Currency);
    if (content.Type == "Player") return prefix + "PLAYER";
    if (content.Type == "Avatar") return prefix + "AVATAR";
    if (content.Type == "Cloth") {
        const CardPackHooks& hooks = CardPackHooks::Current();
        // The hook names the kind of cloth from the item; without it the text is the prefix alone.
        return prefix + (hooks.clothKindName ? hooks.clothKindName(content.ItemID) : std::string());
    }
    const auto fixed = kFixed.find(content.Type);
    if (fixed == kFixed.end()) return std::nullopt;
    return fixed->second;
}

}  // namespace

std::string CardPackContentPOExtension::GetRarityPrefix(int32_t rarity, bool addSpaces) {
    // Indexed by the number of the rarity, so the order here must match the values of the enum.
    static constexpr std::array<const char*, 5> kPrefixes = {"COMMON", "RARE", "EPIC", "LEGENDARY",
                                                             "MYTHICAL"};
    // Tested while still signed, before the cast to an index. Both -1 and 5 return an empty
    // string, without the space.
    if (rarity < 0 || rarity >= static_cast<int32_t>(kPrefixes.size())) return "";
    return std::string(kPrefixes[static_cast<size_t>(rarity)]) + (addSpaces ? " " : "");
}

Rarity CardPackContentPOExtension::GetRarity(const CardPackContent& content) {
    const CardPackHooks& hooks = CardPackHooks::Current();
    // Asks the hook anew and for any type, whereas the prize's own Rarity asks for cards alone and
    // keeps its first answer. That kept value serves as the fallback when the hook is not set, has
    // no answer or the ItemID is empty.
    if (!content.ItemID.empty() && hooks.itemRarity)
        if (const std::optional<Rarity> found = hooks.itemRarity(content.Type, content.ItemID)) return *found;
    return content.Rarity();
}

std::optional<std::string> CardPackContentPOExtension::GetDescription(const CardPackContent& content,
                                                                      Rarity rarity,
                                                                      bool addExclamationMark) {
    std::optional<std::string> text = UntranslatedDescription(content, rarity);
    if (!text) return std::nullopt;
    // Added before translating, so the translation receives "EPIC PLAYER!" and not "EPIC PLAYER"
    // with a mark put on afterwards.
    if (addExclamationMark) *text += "!";
    return GameEngineLocalization::Translate(*text);
}

}  // namespace courtrover
