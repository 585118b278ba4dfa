#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The reward of the first Facebook sign-in: the pack, and the picture and badge of the tile that offers it.
struct FacebookLoginRewardedCardPack {
    std::string UID;
    std::string Sprite;
    std::string Badge;
    courtrover::CardPack CardPack;
};
ENGINE_RECORD(FacebookLoginRewardedCardPack, UID, Sprite, Badge, CardPack);

// The state of the rewarded Facebook sign-in offer.
struct FacebookLogin {
    int32_t WonGamesSinceLastShow = 0;
    int32_t IncentivisedShowCount = 0;
    bool Shown = false;
    bool Rewarded = false;
    bool OmitIncentivizedPopup = false;
    std::optional<FacebookLoginRewardedCardPack> RewardCardPack;
};
ENGINE_RECORD(FacebookLogin, WonGamesSinceLastShow, IncentivisedShowCount, Shown, Rewarded,
              OmitIncentivizedPopup, RewardCardPack);

// The player's offer as his copy of the read-only data holds it; none while it holds none.
inline std::optional<FacebookLogin> FacebookLoginOf(const PlayerAccount& account) {
    const auto& facebook = account.userProfile.userReadOnlyData.Facebook;
    if (!facebook || !facebook->FacebookLogin.is_object() || facebook->FacebookLogin.empty())
        return std::nullopt;
    return engine::FromJson<FacebookLogin>(facebook->FacebookLogin);
}

}  // namespace courtrover
