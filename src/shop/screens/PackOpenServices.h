#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/CardPackContent.h"
#include "shop/Rarity.h"

namespace engine {
class AudioClip;
struct Template;
}  // namespace engine

namespace courtrover {

struct CardPack;

// Everything the pack-opening screen and its steps ask of the rest of the game, in one place: the piggy
// bank, the rank's unlocks, the ads pack, the build, automated play and the catalogue. Current() answers
// from the game's managers; a test replaces single answers.
struct PackOpenServices {
    // The piggy bank admits the player.
    std::function<bool()> piggyBankEligible;
    // The piggy-bank points a pack adds; 0 when the bank is full (if asked) or not eligible (if asked).
    std::function<int32_t(const CardPack& pack, bool zeroOnFullBank, bool zeroOnNonEligible)> piggyPackPoints;
    std::function<int32_t()> piggyPoints;
    std::function<int32_t()> piggyPointsRequired;
    std::function<bool()> piggyCanRedeem;
    // The bank could be redeemed once this pack's points are in.
    std::function<bool(const CardPack& pack)> piggyCanRedeemIncluding;
    // The formations and features that unlock at exactly this rank, as prizes to show ("Formation" with its
    // id, then "Tournaments", "WinStreak", "CommunityChallenges", "PiggyBank").
    std::function<std::vector<CardPackContent>(int32_t rank)> unlockedAtRank;
    // The box look of a mission pack.
    std::function<std::string(const CardPack& pack)> missionBoxLook;
    // The ads pack a video on this pack still advances; none when it would not.
    std::function<std::optional<std::string>(const CardPack& pack)> adsPackUidFor;
    // The build may show rewarded videos.
    std::function<bool()> videosSupported;
    // Automated play runs.
    std::function<bool()> automatedPlay;
    // A production build (the card delay differs).
    std::function<bool()> productionBuild;
    // The debug option that offers the jump to the result.
    std::function<bool()> debugJumpToResult;
    // Catalogue look-ups; none when missing.
    std::function<const engine::Template*(const std::string& identifier)> findTemplate;
    std::function<std::shared_ptr<engine::AudioClip>(const std::string& identifier)> findSound;

    // The running engine's services; without an engine, the process's own.
    static PackOpenServices& Current();
    // The line under a prize's card, with its exclamation mark; none for a prize the screen does not
    // describe.
    static std::optional<std::string> DescribePrize(const CardPackContent& prize, Rarity rarity);

    // Fills every answer from the game's managers.
    static PackOpenServices FromManagers();
};

}  // namespace courtrover
