// The hidden help: how far a side may lead before the help stops, the bot's sure misses in the player's
// first match, and the debug upgrade levels.

#include <algorithm>

#include "collection/CharacterDefinition.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/Stick.h"

namespace courtrover {

// The player's side, outside a demo, gets the smaller limit, with 5.9 as the upper bound against
// 8.9 for others. The cast cuts off the fraction, so a scaled 5.9 gives 5 points. A missing
// character counts with win factor 0.
int32_t Game::NeedsHelpScoreDifference(int32_t who) const {
    const Stick* character = StickAt(who);
    const float w = character ? character->CalcWinFactor() : 0;
    const bool demo = GameProfile::IsAwake() && GameProfile::Instance()->demo;
    if (character && character->teamSide == TeamSide::Team1 && !demo)
        return static_cast<int32_t>(ScaleValue(true, w, 0, 3, 0, 5.9f));
    return static_cast<int32_t>(ScaleValue(true, w, 0, 5, 0, 8.9f));
}

// True when a basket would leave the player's side level or behind. At 10:8 with a 3-point shot,
// 10 <= 11 holds and the bot must miss; at 12:8 its basket cannot catch up, so the shot is left to
// the usual rules.
bool Game::EnsureBotMisses(int32_t shootingTeam) const {
    if (isTutor || isSlamDunk || shootingTeam == static_cast<int32_t>(TeamSide::Team1)) return false;
    const MatchManager* matches = MatchManager::Instance();
    if (!matches || !matches->IsFirstMatch()) return false;
    return TeamScore(TeamSide::Team1) <= TeamScore(TeamSide::Team2) + shotPoints;
}

void Game::TestApplyUpgradeLevel() {
    const GameProfile* profile = GameProfile::Instance();
    if (!profile) return;
    for (const auto& character : stick) {
        if (!character || !character->player) continue;
        Player& player = *character->player;
        const float testLevel = character->teamSide == TeamSide::Team1
                                    ? profile->prototypeOwnUpgradeLevel
                                    : profile->prototypeOpponentUpgradeLevel;
        // Whole levels only: a prototype level of 4.7 is used as 4.
        const auto v = static_cast<float>(static_cast<int32_t>(testLevel));
        // Levels count from 0, so five levels give a top of 4.
        const int32_t top =
            player.characterDefinition
                ? std::max(0, player.characterDefinition->characterConfiguration.UpgradeLevelsMax() - 1)
                : 0;
        if (top > 0) {
            player.upgradeLevel =
                static_cast<int32_t>(ScaleValue(true, v, 0, 10.5f, 0, static_cast<float>(top)));
            player.UpdateAttributes();
            continue;
        }
        // Reached without a definition or with at most one level: all six attributes get the same
        // value instead.
        const float attribute = ScaleValue(true, v, 0, 10, 10, 100);
        player.attributesBoosted = {attribute, attribute, attribute, attribute, attribute, attribute};
    }
}

}  // namespace courtrover
