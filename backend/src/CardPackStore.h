#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

// Where a held pack shows: the read-only key of the record that lists it.
inline constexpr std::string_view kPurchasePacks = "Purchases";
inline constexpr std::string_view kVictoryPacks = "VictoryPacks";
inline constexpr std::string_view kHoopPacks = "HoopPack";
inline constexpr std::string_view kWinStreakPacks = "WinStreak";
// The joined season's record, whose "CardPacks" lists the rewards of the road collected and not opened.
inline constexpr std::string_view kSeasonPacks = "Season";

// A pack the player holds and has not opened.
struct HeldPack {
    std::string uid;
    std::string kind;
    std::string itemInstanceId;
    // The record as the client reads it.
    Json pack;
    // The positions in the pack's content of the prizes its purchase credited already: shown, never
    // granted again.
    std::vector<int64_t> credited;
};

// The player's unopened packs by UID through the call's store transaction. A failed step fails the
// transaction.
class HeldPacks {
public:
    explicit HeldPacks(StoreTransaction& store) : store_(store) {}

    bool Hold(std::string_view playerId, const HeldPack& pack);
    // The player's pack of that UID; nothing when he holds none.
    std::optional<HeldPack> Find(std::string_view playerId, std::string_view uid);
    // The player's packs of a kind, oldest first.
    std::vector<HeldPack> OfKind(std::string_view playerId, std::string_view kind);
    // Replaces the record of the player's pack of that UID (what its purchase credited stays).
    bool Rewrite(std::string_view playerId, std::string_view uid, const Json& pack);
    bool Remove(std::string_view playerId, std::string_view uid);
    // Counts one more pack opened, or victory pack won, by the player: the count with it; nothing when a
    // step failed.
    enum class Counter { Opened, VictoryPacks };
    std::optional<int64_t> Count(std::string_view playerId, Counter counter);

    // The item id, price currency and price of the player's inventory instance, when he has it.
    struct Instance {
        std::string instanceId;
        std::string itemId;
        std::optional<std::string> bundleParent;
        std::string unitCurrency;
        int64_t unitPrice = 0;
    };
    std::optional<Instance> FindInstance(std::string_view playerId, std::string_view instanceId);

private:
    StoreTransaction& store_;
};

}  // namespace courtrover::backend
