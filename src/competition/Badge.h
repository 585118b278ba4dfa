#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace courtrover {

// A count bubble on a button or tab: the count followed by a suffix, hidden when there is nothing to count.
class Badge : public engine::Component {
public:
    engine::Ref<engine::Text> labelValue;

    // With `singleDigit` a count of 10 or more shows as "9", the suffix and "+". The text is written even
    // when the badge hides.
    void Set(int32_t value, const std::string& preffix, bool singleDigit);
    // What the badge reads: empty while it is hidden.
    std::string Shown() const;
};

}  // namespace courtrover
