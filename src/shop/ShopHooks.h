#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/CardPack.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

namespace courtrover {

struct Shop;

// What a rewarded video ended with.
enum class RewardedVideoResult : int32_t { Aborted = 0, Error = 1, NoVideo = 2, Finished = 3, NoConsent = 4 };

// A piece of a throwback kit as the collection knows it: owned or not, its rarity when it has one, and its
// picture (the cloth's preview, the avatar's picture).
struct ThrowbackKitPiece {
    bool owned = false;
    std::optional<int32_t> rarity;
    std::shared_ptr<engine::Sprite> picture;
};
enum class ThrowbackKitPieceKind { Avatar, Shirt, Short, Shoes, Logo };

// What the shop reaches of the features above it (seasons, collection, ads, the pack-opening screen). The
// game fills them as it starts the run; every run starts with none, and an empty one means the feature is
// not there.
struct ShopHooks {
    // The joined season, when there is one and it is not premium yet: a season promotion may be offered.
    std::function<bool()> seasonPromoOffered;
    // The active season's id; none without one.
    std::function<std::optional<std::string>()> activeSeasonId;
    // A player card of that item id exists in the collection.
    std::function<bool(const std::string& itemId)> playerExists;
    // A kit piece of that catalog id that exists and is offered; none otherwise.
    std::function<std::optional<ThrowbackKitPiece>(ThrowbackKitPieceKind kind, const std::string& itemId)>
        throwbackKitPiece;
    // The piggy bank and the ads pack each light the shop badge when they can be taken.
    std::function<bool()> piggyBankBadge;
    std::function<bool()> adsPackBadge;
    // The active promotion sold through that store, for a purchase whose shop is a promotion; none without.
    std::function<Shop*(const std::string& store)> promotionWithStore;
    // Plays a rewarded video of the placement behind the screen's spinner; onDone once with its result.
    std::function<void(engine::Component* menu, const std::string& placement, const std::string& refId,
                       std::function<void(RewardedVideoResult)> onDone)>
        showRewardedVideo;
    // Credits the watch currency through the back end; onDone(whether it was credited) on its reply and its
    // error alike.
    std::function<void(const std::string& currency, int32_t amount, std::function<void(bool)> onDone)>
        giveRewardedVideoWatchCurrency;
    // Opens the pack-opening screen; onFinished(false) when it did not open.
    std::function<void(std::vector<CardPack> packs, bool showOpenAnimation,
                       std::function<void(bool)> onFinished)>
        showPopupPackOpen;

    // The running engine's hooks; without an engine, the process's own.
    static ShopHooks& Current();
};

}  // namespace courtrover
