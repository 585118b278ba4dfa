/*
 * Asks for the analytics singleton on waking, so that it exists early.
 */
#include "services/GameEngineAppTrackingTransparency.h"

#include "analytics/GameEngineAnalytics.h"

namespace courtrover {

void GameEngineAppTrackingTransparency::Awake() {
    GameEngineAnalytics::Instance();
}

}  // namespace courtrover
