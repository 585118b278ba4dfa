#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/GameEnginePlayerAccountPlayerSegment.h"
#include "account/PlayerAccountUserReadOnlyData.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "sdk/playfab/PlayFabModels.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// The client's picture of one player: identity and linked accounts, name and picture, balances,
// inventory, two statistics stores, user and read-only data, segments. The account holds the signed-in
// player's for the whole run; other players' are built on demand.
class GameEnginePlayerAccountProfile {
public:
    using TextMap = engine::OrderedMap<std::string, std::string>;

    // Fixed at creation.
    bool isLocalUser = false;
    // The name shown (see GetDisplayUserName); empty after a reset.
    std::string userDisplayName;
    std::string userPlayerAccountID;
    std::shared_ptr<engine::Sprite> userProfilePicture;
    // The entity token of the last sign-in, sent with every server-function call; empty when none.
    std::string entityToken;
    std::optional<playfab::EntityKey> entityKey;
    // When that token expires; absent when the sign-in did not say.
    std::optional<engine::DateTime> entityTokenExpire;
    // The experiment treatment of the sign-in, when the service gave one.
    std::optional<playfab::TreatmentAssignment> treatmentAssignment;
    // The version the player first installed, from the "PlayerLogin" reply; absent while unknown.
    std::optional<std::string> installVersion;
    playfab::UserAccountInfo userAccountInfo;
    // Balances by currency code and their recharge times, as the back end last delivered them whole.
    engine::OrderedMap<std::string, int32_t> userVirtualCurrency;
    engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime> userVirtualCurrencyRechargeTimes;
    // The back end's player statistics ("XP", "League", "SP", "Tier" and others), merged entry by entry.
    engine::OrderedMap<std::string, int32_t> userStatistics;
    std::vector<playfab::ItemInstance> userInventory;
    // Total spent in US cents, as the back end reports it.
    std::optional<uint32_t> userTotalValue;
    // The game's own statistics ("GamesWon", "GamesLost" and others) from the read-only key "Statistics".
    engine::OrderedMap<std::string, int32_t> playerStatistics;
    PlayerAccountUserData userData;
    PlayerAccountUserReadOnlyData userReadOnlyData;
    // The back end's segments the player belongs to, in the order the last reply listed them.
    std::vector<GameEnginePlayerAccountPlayerSegment> playerSegments;
    std::optional<engine::DateTime> userLastLogin;

    // installVersion stays absent until the back end names it; then Reset.
    explicit GameEnginePlayerAccountProfile(bool isLocalUser);
    virtual ~GameEnginePlayerAccountProfile() = default;
    GameEnginePlayerAccountProfile(const GameEnginePlayerAccountProfile&) = default;
    GameEnginePlayerAccountProfile& operator=(const GameEnginePlayerAccountProfile&) = default;

    // Back to a player with nothing delivered: empty name, lists, maps and records, the default picture (the
    // local player's own cached picture over it). Keeps who the player is: isLocalUser, the player id,
    // the entity token, the treatment, installVersion, userTotalValue and userLastLogin.
    virtual void Reset();
    // The read-only key "Statistics" replaces playerStatistics whole.
    void OnUserDataReceived(const std::optional<TextMap>& userData,
                            const std::optional<TextMap>& userReadOnlyData);
    // Adds or overwrites each entry; the others stay.
    void UpdatePlayerStatistics(const std::optional<engine::OrderedMap<std::string, int32_t>>& statistics);

    // The linked identities. The Facebook, Google Play and Game Center ids only for the local player, and
    // only when not empty and not "0".
    std::optional<std::string> FacebookID() const;
    std::optional<std::string> GooglePlayID() const;
    std::optional<std::string> GameCenterID() const;
    bool IsFacebookAccount() const { return FacebookID().has_value(); }
    bool IsGooglePlayAccount() const { return GooglePlayID().has_value(); }
    bool IsGameCenterAccount() const { return GameCenterID().has_value(); }
    // Not for a guest; a Facebook id and the Facebook service signed in.
    bool IsFacebookAccountAndLoggedIn() const;
    bool IsAppleAccount() const;
    // Registered with an e-mail address (and not through Facebook).
    bool IsFerncastleAccount() const;
    bool IsRegisteredAccount() const;
    // No registered identity.
    bool IsGuest() const { return !IsRegisteredAccount(); }

    // The name to show: for the local player the platform's name (Facebook, else the game service's), cut
    // to 19 characters at 20 or more and then before its last blank; otherwise, or without one, the title
    // display name, else the user name, else "Guest_" and six characters of the id (the automated-play id
    // for the local player). White space runs become one blank, both ends trimmed.
    std::string GetDisplayUserName() const;

    // The platform services of the layer above, which the game hands over at boot, for the engine run;
    // without them nobody is signed in. Whether Facebook is initialised and signed in; the game service's
    // signed-in player's name.
    static void SetFacebookSignIn(std::function<bool()> isLoggedIn) {
        ThisRun().isFacebookLoggedIn = std::move(isLoggedIn);
    }
    static void SetGameServicePlayerName(std::function<std::optional<std::string>()> playerName) {
        ThisRun().gameServicePlayerName = std::move(playerName);
    }

private:
    std::optional<std::string> PlatformName() const;

    struct HandOvers {
        std::function<bool()> isFacebookLoggedIn;
        std::function<std::optional<std::string>()> gameServicePlayerName;
    };
    static HandOvers& ThisRun();
};

}  // namespace courtrover
