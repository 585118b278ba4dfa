#pragma once

#include <string>

#include "competition/SeasonsConfiguration.h"

namespace courtrover {

// How the pass describes one of its perks to the player: one instance per perk key, found by the key the
// title data names it by.
class SeasonPassPerk {
public:
    virtual ~SeasonPassPerk() = default;

    // The perk key it describes.
    virtual std::string Name() const = 0;
    // The line that tells the player what the perk gives, its value put in after translation.
    virtual std::string GetDescription(const SeasonPerk& perk) const = 0;

    // The instance describing that key; none for a key no perk answers to.
    static const SeasonPassPerk* FindByName(const std::string& name);

    static const SeasonPassPerk& GoldenFrame();
    static const SeasonPassPerk& CardPackBonus();
    static const SeasonPassPerk& PremiumIcon();
    static const SeasonPassPerk& HoopPackHoops();
    static const SeasonPassPerk& VictoryPackUnlockSpeedUp();
    static const SeasonPassPerk& DuplicatesToGemsExchange();

protected:
    static std::string Translate(const std::string& text);
};

// A percentage as a factor in its shortest decimal form: 200 reads "2", 150 "1.5".
std::string PerkFactorText(int32_t percent);

}  // namespace courtrover
