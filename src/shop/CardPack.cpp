/*
 * Answers questions about a pack from its own fields and works out what a duplicate prize is
 * worth. For an exchange, the prize's type picks a table, its rarity picks the row, and the way
 * the pack was paid for picks the currency. The tables come from the account's title data, so
 * without an awake account or that data there is no exchange. Lookups return pointers to existing
 * entries, not copies.
 */
#include "shop/CardPack.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleDataCardPacks.h"
#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "shop/CardPackHooks.h"

namespace courtrover {

namespace {

bool IsCardType(const std::string& type) {
    return type == "Player" || type == "Cloth" || type == "Avatar";
}

// Each link is checked because any of them may be absent. The result refers to the account's own
// data, so use it at once and don't store it.
const PlayerAccountTitleDataRepeatedPrizeCurrencyExchange* ExchangeTitleData() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->CardPacks) return nullptr;
    const auto& exchange = account->titleData->CardPacks->RepeatedPrizeCurrencyExchange;
    return exchange ? &*exchange : nullptr;
}

}  // namespace

std::optional<std::string> CardPack::ToString() const {
    if (Tier == 0) return std::nullopt;
    // A tier is enough to get a name: with an empty SubType, tier 3 gives "_3".
    return engine::ToLowerInvariant(SubType) + "_" + std::to_string(Tier);
}

std::optional<std::string> CardPack::RefId() const {
    if (!Context) return std::nullopt;
    return Context->EventUID;
}

// A Player entry of amount 3 and a bonus Cloth entry of amount 1 count as 4 with the bonus and 3
// without. Entries of other types, such as currency, add nothing whatever their amount.
int32_t CardPack::CountCards(bool includeBonusCard) const {
    int32_t count = 0;
    for (const CardPackContent& content : Content)
        if (IsCardType(content.Type) && (includeBonusCard || !content.IsBonus)) count += content.Amount;
    return count;
}

// Counts entries of every type and ignores amounts. The bonus is looked for in the last entry
// alone, so three entries ending in a bonus give 2 without it.
int32_t CardPack::CountDifferentCards(bool includeBonusCard) const {
    const auto count = static_cast<int32_t>(Content.size());
    return !includeBonusCard && IsLastCardBonus() ? count - 1 : count;
}

bool CardPack::IsCreatedFromVideo() const {
    return Context && (Context->PriceCurrency == "RV" || Context->PriceCurrency == "LV");
}

bool CardPack::HasAvailableItems() const {
    // Asked outside display mode, so a pack inside this pack counts as available.
    return std::any_of(Content.begin(), Content.end(),
                       [](const CardPackContent& content) { return content.IsAvailable(false); });
}

bool CardPack::IsOpenablePack() const {
    // One prize is enough to rule a pack out, even with a SubType. A pack with no content is not a
    // single item and passes this test if its SubType is set.
    if (IsSingleItem() || SubType.empty()) return false;
    return SubType != "Compound";
}

// The first match wins. The pointer leads into Content and is invalid once that vector is
// reallocated or the entry removed.
const CardPackContent* CardPack::GetContentByItemID(const std::string& itemID) const {
    const auto found = std::find_if(Content.begin(), Content.end(),
                                    [&](const CardPackContent& content) { return content.ItemID == itemID; });
    return found == Content.end() ? nullptr : &*found;
}

const CardPackContent* CardPack::GetContentByType(const std::string& type) const {
    const auto found = std::find_if(Content.begin(), Content.end(),
                                    [&](const CardPackContent& content) { return content.Type == type; });
    return found == Content.end() ? nullptr : &*found;
}

std::string CardPack::GetContentType() const {
    if (!IsSingleItem()) return "CardPack";
    // front() needs an entry, which the single item check above guarantees.
    const std::string& type = Content.front().Type;
    if (type == "Avatar" || type == "CardPack" || type == "Player" || type == "Cloth" || type == "Currency")
        return type;
    // A single prize of another type, such as "Season", is also reported as a card pack.
    return "CardPack";
}

bool CardPack::IsEligibleForGemExchange() const {
    // Comes before the perk: a pack without a context pays coins even while the perk is active.
    if (!Context) return false;
    if (Context->PriceCurrency == "GM" || Context->PriceCurrency == "RM") return true;
    return CardPackHooks::IsPerkActive("DuplicatesToGemsExchange");
}

const std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem>* CardPack::GetExchangeTable(
    const std::string& prizeType) {
    const PlayerAccountTitleDataRepeatedPrizeCurrencyExchange* exchange = ExchangeTitleData();
    if (!exchange) return nullptr;
    if (prizeType == "Player") return &exchange->PlayerCards;
    if (prizeType == "Cloth") return &exchange->Gear;
    if (prizeType == "Avatar") return &exchange->Avatars;
    return nullptr;
}

std::optional<CardPackContentExchange> CardPack::GetContentExchange(const CardPackContent& content) const {
    const auto* rows = GetExchangeTable(content.Type);
    if (!rows) return std::nullopt;
    const Rarity rarity = content.Rarity();
    const auto index = static_cast<size_t>(rarity);
    // This only logs. The lookup below still runs, and ItemForRarity decides which row, if any,
    // stands in for the missing rarity.
    if (index >= rows->size())
        engine::Log::Error("CardPack: Prize exchange table missing rarity entry for " +
                           std::string(engine::EnumToName(rarity).value_or("")));
    // A table without rows exchanges nothing: the duplicate stays as it is.
    const PlayerAccountTitleDataRepeatedPrizeCurrencyItem* row =
        PlayerAccountTitleDataRepeatedPrizeCurrencyExchange::ItemForRarity(*rows,
                                                                           static_cast<int32_t>(rarity));
    if (!row) return std::nullopt;
    // Gems are paid as the row states them, whatever the amount. Coins are per card: a row of 50
    // and an amount of 3 give 150.
    if (IsEligibleForGemExchange())
        return CardPackContentExchange{CardPackContentExchange::Currency::GM, row->GM};
    return CardPackContentExchange{CardPackContentExchange::Currency::CN, row->CN * content.Amount};
}

}  // namespace courtrover
