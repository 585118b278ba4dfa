#pragma once

#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The gates every item's custom data may carry: the game versions that may show it, and whether production
// builds hide it. Definition classes read further keys of their own.
struct GameEngineItemDefinitionCustomData {
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    bool HideProduction = false;
};
ENGINE_RECORD(GameEngineItemDefinitionCustomData, MinVersion, MaxVersion, HideProduction);

// A float range made empty: min is the largest float, max the lowest.
struct GameEngineItemAttributeMinMax {
    float min = 3.4028235e38f;
    float max = -3.4028235e38f;
};

}  // namespace courtrover

namespace courtrover {

// Whether this build may show an item with these gates: its game version not below minVersion nor above
// maxVersion, and not a production build when hideProduction is set. A version that cannot be compared
// closes no gate.
bool PassesBuildGates(const std::optional<std::string>& minVersion,
                      const std::optional<std::string>& maxVersion, bool hideProduction);

}  // namespace courtrover
