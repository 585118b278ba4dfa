#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {
class GameEngineStoreItem;
}

namespace courtrover {

// What the shop's tiles and popups write on themselves, read from the account and the build's pictures.
namespace shoptext {

// What a price paid by watching a video ("RV" or "LV") reads as, on the shop's buttons and elsewhere.
inline constexpr const char* kWatchVideo = "WATCH VIDEO";
bool IsVideoCurrency(std::string_view currency);

// The store's price text of a real-money product; empty until the store lists it.
std::string StorePrice(const std::string& productId);
// The player's balance of the currency; 0 without an account.
int32_t Balance(const std::string& currency);
// The amount with the currency's icon after it (single icon, no prefix or suffix).
std::string Currency(const std::string& currency, int32_t amount);
// The most coins and gems a pack holds: "UP TO" each amount with its icon (coins "+ " gems), one of them, or
// "NO COINS OR GEMS".
std::string PrizesUpTo(int32_t coins, int32_t gems);
// "TIER {0}" translated, with the player's tier.
std::string Tier();
// The picture at a "collection/item" path (the placeholder for a missing item); none for no collection.
std::shared_ptr<engine::Sprite> Sprite(std::string_view path);
// "NEXT IN 1M, 5S" while a free pack waits for its currency to recharge; none once it can be had.
std::optional<std::string> RechargeText(const GameEngineStoreItem& storeItem);
// Shows or hides a part a template may lack.
void Show(engine::RectTransform* part, bool shown);
// Writes a label a template may lack.
void Write(engine::Text* label, const std::string& text);
// The amount grouped in thousands.
std::string Thousands(int32_t amount);

}  // namespace shoptext
}  // namespace courtrover
