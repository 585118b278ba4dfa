#pragma once

// A victory pack as a match win leaves it in the back end's record "VictoryPacks": locked, a gold pack of 60
// coins, three hours to unlock unless told otherwise, 15 minutes off per video.

#include <string>

#include "backend/Json.h"

namespace testkit {

inline courtrover::backend::Json LockedVictoryPack(const std::string& uid, int slot,
                                                   int unlockSeconds = 10800, int secondsPerGem = 0) {
    using courtrover::backend::Json;
    return {{"UID", uid},
            {"Type", "VictoryCardPack"},
            {"SubType", "Gold"},
            {"Tier", 3},
            {"State", "Locked"},
            {"SlotIndex", slot},
            {"UnlockTime", unlockSeconds},
            {"ReduceTime", 900},
            {"TimePerCost", secondsPerGem},
            {"IsFree", false},
            {"Content", Json::array({{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 60}}})}};
}

}  // namespace testkit
