#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CardPackContent.h"
#include "GameDraws.h"
#include "ShopContent.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// One ads-pack cycle of adspacks.json: the videos it needs and the pack it opens.
struct AdsPackCycle {
    int64_t adsRequired = 1;
    int64_t tier = 1;
    std::string subType;
};

// adspacks.json, checked at start: the cycles in turn (then the first again), and the wait after a cycle's
// pack is opened before the next one comes.
class AdsPackContent {
public:
    static std::optional<AdsPackContent> Load(const std::string& dataDirectory, const CardPackContent& packs,
                                              std::string* error);
    const AdsPackCycle& Cycle(size_t index) const { return cycles_[index % cycles_.size()]; }
    int64_t CooldownMs() const { return cooldownMs_; }

private:
    std::vector<AdsPackCycle> cycles_;
    int64_t cooldownMs_ = 0;
};

struct AdsPackServices {
    const AdsPackContent& cycles;
    const CardPackContent& packs;
    // The watch currency: a pack bought with it was paid by a video.
    const ShopContent& shops;
    GameDraws& draws;
};

// The player's ads pack lives in his read-only "AdsPacks" ({Uid, AdsRequired, WatchedIds, CardPacks,
// Redeemed, EndTime}), made at "PlayerLogin" (registered before) and, once its pack was opened and its
// EndTime has come, replaced there by the next cycle. A "CardPackRedeem" or "CardPackSpeedUp" (registered
// before) whose "AdsPacksUid" names the current cycle while it has room counts the video the call spent, once
// ("UpdateAdsPacksWatch"); the video that completes the cycle holds its pack for "CardPackRedeem", which
// opens it once: `Redeemed`, and the next cycle after the wait ("UpdateAdsPacks").
void RegisterAdsPackFunctions(FunctionRegistry& functions, const AdsPackServices& services);

}  // namespace courtrover::backend
