#include "CardPackDraw.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace courtrover::backend {

namespace {

struct DrawnCard {
    CardKind kind = CardKind::Player;
    int64_t rarity = 0;
    std::string itemId;
    int64_t amount = 1;
};

// An index of `weights` drawn by weight, among the indexes from `first` on; `first` itself when they all
// weigh nothing.
size_t Weighted(const std::array<int64_t, kRarityCount>& weights, size_t first, GameDraws& draws) {
    const int64_t total =
        std::accumulate(weights.begin() + static_cast<long>(first), weights.end(), int64_t{0});
    if (total <= 0) return first;
    int64_t drawn = static_cast<int64_t>(draws.Index(static_cast<size_t>(total)));
    for (size_t index = first; index < weights.size(); ++index) {
        drawn -= weights[index];
        if (drawn < 0) return index;
    }
    return first;
}

std::string PickItem(const CardPackContent& content, CardKind kind, int64_t rarity, GameDraws& draws) {
    const std::vector<std::string>& items = content.ItemsOf(kind, rarity);
    return items[draws.Index(items.size())];
}

// A player card of at least the rarity, drawn by the rule's weights above it.
DrawnCard PlayerCard(const PackRule& rule, const CardPackContent& content, int64_t atLeast,
                     GameDraws& draws) {
    // The content's check makes sure a player of every rarity the weights or guarantees reach exists;
    // a weighted rarity above that without players falls back to the least one.
    int64_t rarity = static_cast<int64_t>(Weighted(rule.rarityWeights, static_cast<size_t>(atLeast), draws));
    if (content.ItemsOf(CardKind::Player, rarity).empty()) rarity = atLeast;
    return {CardKind::Player, rarity, PickItem(content, CardKind::Player, rarity, draws)};
}

// A card of the rule's kinds and weights. A cloth is owned once: a cloth of a rarity the catalog has none
// of, or one the pack holds already, makes a player card of that rarity instead.
DrawnCard AnyCard(const PackRule& rule, const CardPackContent& content, const std::vector<DrawnCard>& held,
                  GameDraws& draws) {
    const bool cloth =
        static_cast<int64_t>(draws.Index(static_cast<size_t>(rule.playerWeight + rule.clothWeight))) >=
        rule.playerWeight;
    const int64_t rarity = static_cast<int64_t>(Weighted(rule.rarityWeights, 0, draws));
    if (cloth && !content.ItemsOf(CardKind::Cloth, rarity).empty()) {
        std::string itemId = PickItem(content, CardKind::Cloth, rarity, draws);
        const bool inPack = std::any_of(held.begin(), held.end(),
                                        [&itemId](const DrawnCard& card) { return card.itemId == itemId; });
        if (!inPack) return {CardKind::Cloth, rarity, std::move(itemId)};
    }
    if (content.ItemsOf(CardKind::Player, rarity).empty()) return PlayerCard(rule, content, 0, draws);
    return {CardKind::Player, rarity, PickItem(content, CardKind::Player, rarity, draws)};
}

Json CardJson(const DrawnCard& card) {
    return {{"Type", card.kind == CardKind::Player ? "Player" : "Cloth"},
            {"ItemID", card.itemId},
            {"Amount", card.amount}};
}

}  // namespace

Json DrawPackContent(const PackRule& rule, const CardPackContent& content, GameDraws& draws) {
    Json prizes = Json::array();
    for (const CurrencyRange& range : rule.currencies) {
        const int64_t amount =
            range.min + static_cast<int64_t>(draws.Index(static_cast<size_t>(range.max - range.min + 1)));
        if (amount > 0)
            prizes.push_back({{"Type", "Currency"}, {"Currency", range.currency}, {"Amount", amount}});
    }
    std::vector<DrawnCard> cards;
    // The guarantees first, the rarest first, each card apart from the others.
    for (size_t rarity = kRarityCount - 1; rarity > 0; --rarity)
        for (int64_t i = 0; i < rule.guaranteed[rarity]; ++i)
            cards.push_back(PlayerCard(rule, content, static_cast<int64_t>(rarity), draws));
    while (static_cast<int64_t>(cards.size()) < rule.totalCards)
        cards.push_back(AnyCard(rule, content, cards, draws));

    // One content per item, its amount the cards of it; the commonest first.
    std::vector<DrawnCard> merged;
    for (const DrawnCard& card : cards) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&card](const DrawnCard& other) {
            return other.itemId == card.itemId;
        });
        if (same != merged.end()) {
            ++same->amount;
        } else {
            merged.push_back(card);
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const DrawnCard& a, const DrawnCard& b) { return a.rarity < b.rarity; });
    for (const DrawnCard& card : merged)
        prizes.push_back(CardJson(card));
    if (rule.bonusCard) {
        Json bonus = CardJson(PlayerCard(rule, content, 0, draws));
        bonus["IsBonus"] = true;
        prizes.push_back(std::move(bonus));
    }
    return prizes;
}

}  // namespace courtrover::backend
