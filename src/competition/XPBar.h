#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

struct RankInfo;

// The player's progress through his rank: a bar filled by the share of the rank's experience he has, and
// the experience against what the rank asks ("40 / 150"; at the highest rank a full bar and the whole
// experience, "12345").
class XPBar : public engine::Component {
public:
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Text> labelXP;

    void Set(const RankInfo& rankInfo);
};

}  // namespace courtrover
