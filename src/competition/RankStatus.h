#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace courtrover {

struct RankInfo;

// A rank badge: the player's rank and league. It has no pictures; it shows the rank's number and keeps what
// it was asked to show; a rank of 0 or less reads as 1.
class RankStatus : public engine::Component {
public:
    engine::Ref<engine::Text> labelRank;
    int32_t rank = 0;
    int32_t league = 0;

    void SetRank(const RankInfo& rankInfo, int32_t playerLeague);
    void SetRank(int32_t playerRank, int32_t playerLeague);
};

}  // namespace courtrover
