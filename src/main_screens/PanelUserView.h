#pragma once

#include <cstdint>
#include <string>

#include "account/RankDefinition.h"
#include "engine/math/Color.h"

namespace courtrover {

// What the player's card in the main menu needs beyond the profile widgets the account fills (name,
// picture, rank, experience, flag: PlayerAccount::SetProfile), read from the account and the managers in one
// place, so that the card itself reaches no manager.
struct PanelUserView {
    // Which counts the card's badge adds.
    struct BadgeParts {
        bool achievements = true;
        bool newAvatar = true;
        bool trophies = true;
    };

    // The account holds a signed-in profile and the rank table; nothing else is filled before.
    bool ready = false;
    std::string profileID;
    // The profile is the signed-in player's own.
    bool isLocalUser = false;
    // Golden while the season pass's golden frame is on.
    engine::Color frameColor = engine::Color::White();
    RankInfo rankInfo;
    // The test builds' switch that offers the experience buttons.
    bool debugXpButtons = false;

    // The signed-in player as the account and the managers know him now; rankInfo is his rank's breakdown.
    static PanelUserView Current();
    // The badge's count for the signed-in player: redeemable achievements not seen yet, 1 for new
    // avatars, new trophies, each when asked for.
    static int32_t BadgeCount(const BadgeParts& parts);
};

}  // namespace courtrover
