#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/ShopHooks.h"

namespace courtrover {

// The bonus of the kit-with-deal offer: a card pack, a player card, coins or gems, or dunks. The kinds
// are named as the card packs name them ("CardPack", "Player", "Currency"; "Gold"; "Epic"; "GM").
struct ThrowbackKitDeal {
    int32_t Amount = 0;
    std::string Type;
    std::optional<std::string> Currency;
    std::optional<std::string> SubType;
    std::optional<std::string> Rarity;
};
ENGINE_RECORD(ThrowbackKitDeal, Amount, Type, Currency, SubType, Rarity);

// One throwback kit of the title data: a retro outfit sold on one day only.
struct ThrowbackKitDefinition {
    static constexpr const char* CLOTH_PREFIX = "Cloth";

    // The kit's catalog id; without its first three characters, the kit id.
    std::string ItemId;
    std::string MinVersion;
    // An ISO-8601 UTC date-time: the day (at midnight) the kit is sold.
    std::string ActiveDate;
    // Shown as it stands.
    std::string DisplayName;
    std::optional<ThrowbackKitDeal> Deal;
    // Empty: the kit has no avatar.
    std::string AvatarId;
    // Empty: "Cloth" + the piece + the kit id ("ClothShirt" + kit id), stored once asked for.
    // Filled in by the reading of a piece, so mutable.
    mutable std::string ShoesId;
    mutable std::string ShirtId;
    mutable std::string ShortId;
    mutable std::string LogoId;

    // Empty for an ItemId of fewer than three characters, which has no kit id to give.
    const std::string& GetKitIdWithoutPrefix() const;
    // The piece, when it exists in the collection and is offered; none for a kit without that piece.
    std::optional<ThrowbackKitPiece> GetPiece(ThrowbackKitPieceKind kind) const;
    // The rarity most of the pieces share (the higher one between groups of equal size); Common (0)
    // without any.
    int32_t GetRarity() const;

private:
    // The piece's catalog id, its default filled in when empty or blank.
    const std::string& PieceId(ThrowbackKitPieceKind kind) const;

    mutable std::optional<std::string> _kitIdWithoutPrefix;
};
ENGINE_RECORD(ThrowbackKitDefinition, ItemId, MinVersion, ActiveDate, DisplayName, Deal, AvatarId, ShoesId,
              ShirtId, ShortId, LogoId);

}  // namespace courtrover
