#pragma once

#include <string>

namespace courtrover {

// Field attributes that only change how the editor shows a field; the running game ignores them. They are
// kept so that templates' values can say what their ranges are.
struct GameEngineMinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct GameEngineMinMaxSliderAttribute {
    float min = 0;
    float max = 1;
};

struct ReadOnlyAttribute {};

// Shows an enumeration field as a set of flags, titled enumName when given.
struct EnumFlagAttribute {
    std::string enumName;
};

}  // namespace courtrover
