#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPackContent.h"
#include "shop/CardPackContentExchange.h"
#include "shop/CardPackContext.h"

namespace courtrover {

struct PlayerAccountTitleDataRepeatedPrizeCurrencyItem;

// One card pack. The back end decides everything about it; the client shows and opens it. The list that
// holds a pack decides its kind (a victory pack, a hoop pack, ...), and a pack keeps its kind wherever it is
// handed on: through CardPackList, never by copying it into a plain CardPack.
struct CardPack {
    std::string UID;
    std::string DisplayName;
    std::string SeasonId;
    std::string Type;
    std::string SuperType;
    std::string SuperID;
    std::string SubType;
    std::string ItemInstanceID;
    int32_t Tier = 0;
    bool SkipOpen = false;
    std::optional<CardPackContext> Context;
    std::vector<CardPackContent> Content;

    CardPack() = default;
    // A pack showing one prize.
    explicit CardPack(CardPackContent content) { Content.push_back(std::move(content)); }
    explicit CardPack(std::vector<CardPackContent> contents) : Content(std::move(contents)) {}
    CardPack(const CardPack&) = default;
    CardPack& operator=(const CardPack&) = default;
    CardPack(CardPack&&) = default;
    CardPack& operator=(CardPack&&) = default;
    virtual ~CardPack() = default;

    // The pack type analytics name it by ("gold_3"); none without a tier.
    virtual std::optional<std::string> ToString() const;
    virtual void Initialize() {}
    // Takes over what a pushed copy of this pack changed; a plain pack takes nothing.
    virtual void UpdateCardPack(const CardPack& cardPack) { (void)cardPack; }

    std::optional<std::string> RefId() const;
    bool HasSeasonId() const { return !SeasonId.empty(); }
    bool HasSubType() const { return !SubType.empty(); }
    bool HasContent() const { return !Content.empty(); }
    bool IsSingleItem() const { return Content.size() == 1; }
    const CardPackContent* GetFirstCard() const { return Content.empty() ? nullptr : &Content.front(); }
    const CardPackContent* GetLastCard() const { return Content.empty() ? nullptr : &Content.back(); }
    bool IsLastCardBonus() const { return !Content.empty() && Content.back().IsBonus; }
    // The player, cloth and avatar cards, by their amounts.
    int32_t CountCards(bool includeBonusCard) const;
    int32_t CountDifferentCards(bool includeBonusCard) const;
    bool IsCreatedFromVideo() const;
    // At least one prize this client can show.
    bool HasAvailableItems() const;
    bool IsSingleCurrencyItem() const { return IsSingleItem() && Content.front().Type == "Currency"; }
    bool IsOpenablePack() const;
    // The pack opens from a box.
    bool IsBoxed() const { return !SubType.empty() || !SuperType.empty(); }
    const CardPackContent* GetContentByItemID(const std::string& itemID) const;
    const CardPackContent* GetContentByType(const std::string& type) const;
    std::string GetContentType() const;

    // Duplicates of a pack bought with gems or real money, or under the season pass's perk, pay gems.
    bool IsEligibleForGemExchange() const;
    // What a duplicate prize of this pack is exchanged for; none without the title data's table or for a
    // prize that is not a player, cloth or avatar card.
    std::optional<CardPackContentExchange> GetContentExchange(const CardPackContent& content) const;
    // The title data's exchange rows for a prize type; none for a type that is not exchanged.
    static const std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem>* GetExchangeTable(
        const std::string& prizeType);
};
ENGINE_RECORD(CardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID, Tier,
              SkipOpen, Context, Content);

// A list of packs of any kinds, each keeping its own.
using CardPackList = std::vector<std::shared_ptr<CardPack>>;

// Copies of the packs, each of its own kind.
template <class T>
CardPackList KeepingKind(const std::vector<T>& cardPacks) {
    CardPackList list;
    list.reserve(cardPacks.size());
    for (const T& cardPack : cardPacks)
        list.push_back(std::make_shared<T>(cardPack));
    return list;
}

}  // namespace courtrover
