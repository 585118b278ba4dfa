#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One of the back end's player segments, as a reply's "PlayerSegments" lists them.
struct GameEnginePlayerAccountPlayerSegment {
    std::string Id;
    std::string Name;
};
ENGINE_RECORD(GameEnginePlayerAccountPlayerSegment, Id, Name);

// The payload of "PlayerSegments".
struct GameEnginePlayerAccountPlayerSegmentsResult {
    std::optional<std::vector<GameEnginePlayerAccountPlayerSegment>> Segments;
};
ENGINE_RECORD(GameEnginePlayerAccountPlayerSegmentsResult, Segments);

}  // namespace courtrover
