#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace courtrover {

class Team;
struct PlayerAccountPlayerStats;

// What the account asks of the layers above it (feature managers, platform services, the match): the
// account never includes them; the game hands these over once, before the first engine runs. A hook that is
// not set answers as the absent service would. Records of those layers travel as JSON (see
// docs/account.md).
struct PlayerAccountHooks {
    // The managers' title-data steps, in order (stadiums, trophies, seasons), run after the rank table is
    // rebuilt each time new title data is stored.
    std::vector<std::function<void()>> titleDataReceived;
    // The Facebook service is initialised and signed in.
    std::function<bool()> isFacebookLoggedIn;
    // The platform's game service is signed in with a player of that (non-empty) name.
    std::function<std::optional<std::string>()> gameServicePlayerName;
    // Hands the targeted-ads consent to the ads service.
    std::function<void(bool consent)> setAdsConsent;
    // The last match was won (the current-match record).
    std::function<bool()> isLastMatchWin;
    // Automated play answers every picture cache read as a miss.
    std::function<bool()> simulateCacheMiss;
    // The local player's stats from the managers: the own team, its configuration, the owned players and
    // clothes.
    std::function<void(PlayerAccountPlayerStats& stats)> fillLocalPlayerStats;
    // Another player's team, built from the configurations of a "GetPlayerStats" reply.
    std::function<std::shared_ptr<Team>(const engine::Json& teamConfiguration,
                                        const engine::Json& playerConfigurations)>
        createTeam;

    static const PlayerAccountHooks& Current() { return Storage(); }
    static void Set(PlayerAccountHooks hooks) { Storage() = std::move(hooks); }

private:
    static PlayerAccountHooks& Storage() {
        static PlayerAccountHooks hooks;
        return hooks;
    }
};

}  // namespace courtrover
