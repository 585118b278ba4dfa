/*
 * Works out what a throwback kit consists of and whether its shop is used up. Piece ids are taken
 * from the kit or built from its id, then looked up through a hook that tells each piece's rarity
 * and ownership. The kit's rarity and the shop's ownership test both rest on that lookup.
 */
#include <algorithm>
#include <array>
#include <map>

#include "shop/PlayerAccountTitleDataThrowbackKits.h"
#include "shop/Shop.h"
#include "shop/ThrowbackKitDefinition.h"

namespace courtrover {

namespace {

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too, since all_of is true over no characters.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

constexpr std::array kKitPieces = {ThrowbackKitPieceKind::Avatar, ThrowbackKitPieceKind::Shoes,
                                   ThrowbackKitPieceKind::Shirt, ThrowbackKitPieceKind::Short,
                                   ThrowbackKitPieceKind::Logo};

}  // namespace

const std::string& ThrowbackKitDefinition::GetKitIdWithoutPrefix() const {
    // An ItemId of "abc123" gives "123". The result is cached on first use, so a later change of
    // ItemId is not seen.
    if (!_kitIdWithoutPrefix) _kitIdWithoutPrefix = ItemId.size() < 3 ? std::string() : ItemId.substr(3);
    return *_kitIdWithoutPrefix;
}

const std::string& ThrowbackKitDefinition::PieceId(ThrowbackKitPieceKind kind) const {
    const auto filled = [this](std::string& id, const char* piece) -> const std::string& {
        // For kit id "123" a blank ShirtId becomes "ClothShirt123"; an id already given is kept.
        if (IsBlank(id)) id = std::string(CLOTH_PREFIX) + piece + GetKitIdWithoutPrefix();
        return id;
    };
    switch (kind) {
        case ThrowbackKitPieceKind::Avatar:
            // Returned unfilled, so a blank one makes GetPiece answer none.
            return AvatarId;
        case ThrowbackKitPieceKind::Shoes:
            return filled(ShoesId, "Shoes");
        case ThrowbackKitPieceKind::Shirt:
            return filled(ShirtId, "Shirt");
        case ThrowbackKitPieceKind::Short:
            return filled(ShortId, "Short");
        case ThrowbackKitPieceKind::Logo:
            break;
    }
    return filled(LogoId, "Logo");
}

std::optional<ThrowbackKitPiece> ThrowbackKitDefinition::GetPiece(ThrowbackKitPieceKind kind) const {
    const std::string& id = PieceId(kind);
    const auto& lookUp = ShopHooks::Current().throwbackKitPiece;
    if (IsBlank(id) || !lookUp) return std::nullopt;
    return lookUp(kind, id);
}

int32_t ThrowbackKitDefinition::GetRarity() const {
    constexpr std::array kOrder = {ThrowbackKitPieceKind::Shirt, ThrowbackKitPieceKind::Short,
                                   ThrowbackKitPieceKind::Logo, ThrowbackKitPieceKind::Shoes,
                                   ThrowbackKitPieceKind::Avatar};
    // Rarity → members, highest rarity first, so that the first largest group is the higher one.
    std::map<int32_t, int32_t, std::greater<>> groups;
    for (ThrowbackKitPieceKind kind : kOrder)
        if (const auto piece = GetPiece(kind); piece && piece->rarity) ++groups[*piece->rarity];
    int32_t rarity = 0;
    int32_t largest = 0;
    for (const auto& [value, members] : groups) {
        // Only a strictly larger group replaces the leader. Rarities 3, 3, 2, 1, 1 give groups of
        // 2, 1 and 2, and the result is 3.
        if (members <= largest) continue;
        rarity = value;
        largest = members;
    }
    return rarity;
}

bool ShopThrowbackKits::AllItemsRedeemed(const std::vector<std::shared_ptr<ShopItem>>& items) const {
    const bool anyTaken = std::any_of(items.begin(), items.end(), [this](const auto& item) {
        return item &&
               std::find(RedeemedItems.begin(), RedeemedItems.end(), item->UID) != RedeemedItems.end();
    });
    // One taken offer is enough to close the shop, as is owning the whole kit already.
    return anyTaken || HasAllKitItems();
}

bool ShopThrowbackKits::HasAllKitItems() const {
    const auto kits = PlayerAccountTitleDataThrowbackKits::FromTitleData();
    const ThrowbackKitDefinition* kit = kits ? kits->GetCurrentKit() : nullptr;
    if (!kit) return false;
    return std::all_of(kKitPieces.begin(), kKitPieces.end(), [kit](ThrowbackKitPieceKind kind) {
        const auto piece = kit->GetPiece(kind);
        // A piece that GetPiece does not return cannot be bought, so it does not count as missing.
        return !piece || piece->owned;
    });
}

}  // namespace courtrover
