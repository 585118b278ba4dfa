#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "ShopContent.h"
#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

// What the player's shops are made from: the shops' rules, the economy that prices their offers, and the card
// packs whose rules the "CardPacks" shop shows.
struct ShopSources {
    const ShopContent& shops;
    const EconomyContent& economy;
    const CardPackContent& cardPacks;
};

// The player's shops, the read-only "Shops" the client reads: one record per kind the content has, each with
// its offers (item, the back end's price, purchases left), the offers taken, when they were made and when
// they are replaced, and the "CardPacks" shop with what each pack sub-type holds ("CardPacksDetails", the
// rules the back end draws by). Only the back end writes it; everything it shows is renewed on the store
// clock, in the call's transaction, before the call answers. Kinds the content does not name are left as
// they are.
class PlayerShops {
public:
    PlayerShops(StoreTransaction& store, const ShopSources& sources, std::string playerId);

    // Renews the kinds whose refresh time has come (with `force`, every kind now) and makes those the player
    // has none of; answers their names. A renewed kind has no offer taken and its limits count afresh. The
    // card-pack details are renewed whenever they are not the content's.
    std::vector<std::string> Renew(bool force);

    // The whole set as the client reads it.
    const Json& All() const { return record_; }
    // Only the kinds of these names, for the reply key that replaces them.
    Json Kinds(const std::vector<std::string>& names) const;

    struct Offer {
        const ShopRules* shop = nullptr;
        const ShopOfferRules* rules = nullptr;
    };
    // The offer of the UID as one of the player's shops shows it now; nothing when none does (or its shop is
    // switched off).
    std::optional<Offer> Find(std::string_view uid) const;
    // What the offer's purchases are counted under: its UID, and in a shop that renews the time it renewed,
    // so that every renewal counts from 0.
    std::string CountKey(const Offer& offer) const;
    // After a purchase: the purchases left that the offer shows; with none left (and not unlimited) it is
    // taken.
    void Bought(const Offer& offer, std::optional<int64_t> purchasesLeft);

    // Writes the record when something changed; throws when the store fails.
    void Save();

private:
    bool Due(const ShopRules& shop, const Json* kind) const;
    Json BaseKind(const std::string& name, const std::string& store, bool disabled) const;
    bool RenewCardPacksDetails();
    Json MakeKind(const ShopRules& shop, bool force);
    Json OfferRecord(const ShopOfferRules& offer, const std::string& countKey);
    std::vector<const ShopOfferRules*> OffersShown(const ShopRules& shop) const;

    StoreTransaction& store_;
    const ShopContent& shops_;
    const EconomyContent& economy_;
    const CardPackContent& cardPacks_;
    std::string playerId_;
    Json record_;
    bool changed_ = false;
};

}  // namespace courtrover::backend
