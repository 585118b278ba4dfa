/*
 * Decides how rare a prize is and whether this client can show it. The answers depend on the item
 * registry, the account and the installed hooks at the time of the call. A source that is not
 * there means Common for the rarity and unavailable for the prize.
 */
#include "shop/CardPackContent.h"

#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "shop/CardPackHooks.h"

namespace courtrover {

namespace {

bool IsItemKnown(const std::string& itemID) {
    const Items* registry = Items::InstanceIfAwake();
    return registry && registry->GetItemDefinitionByID(itemID);
}

}  // namespace

courtrover::Rarity CardPackContent::Rarity() const {
    if (resolvedRarity_) return *resolvedRarity_;
    std::optional<courtrover::Rarity> found;
    const CardPackHooks& hooks = CardPackHooks::Current();
    if (!ItemID.empty() && hooks.itemRarity && (Type == "Player" || Type == "Cloth" || Type == "Avatar"))
        found = hooks.itemRarity(Type, ItemID);
    // The fallback is kept like a real answer, and copies of the prize carry it along.
    resolvedRarity_ = found.value_or(courtrover::Rarity::Common);
    return *resolvedRarity_;
}

bool CardPackContent::IsValid() const {
    if (!ItemID.empty()) return true;
    return Type != "Player" && Type != "Cloth" && Type != "Avatar" && Type != "Season" && Type != "Formation";
}

bool CardPackContent::IsAvailable(bool displayMode) const {
    // Checked first, so the lookups by item below get a filled ItemID.
    if (!IsValid()) return false;
    const CardPackHooks& hooks = CardPackHooks::Current();
    if (Type == "Currency") {
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        return account && account->GetCurrencyConfiguration(Currency);
    }
    if (Type == "Season") return hooks.seasonPlaying && hooks.seasonPlaying();
    if (Type == "Player" || Type == "Formation" || Type == "Cloth") return IsItemKnown(ItemID);
    if (Type == "Avatar") return hooks.avatarKnown && hooks.avatarKnown(ItemID);
    if (Type == "CardPack") return !displayMode;
    // A type not listed above is unavailable, so a new prize type needs its own branch here.
    return false;
}

}  // namespace courtrover
