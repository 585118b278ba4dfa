#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A session tier's tournament fees and leader points; its members join with the tournaments.
struct TitleDataTournamentSessionTier {};
ENGINE_RECORD(TitleDataTournamentSessionTier);

}  // namespace courtrover
