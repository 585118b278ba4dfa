#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data's switches for diagnostic player events; all off unless the title data says otherwise.
struct PlayerAccountTitleDataDebugging {
    // A server-function reply reports an error.
    bool SendEventOnAzureResponseError = false;
    // A server-function reply arrives; with IncludeJSON the event carries the reply.
    bool SendEventOnAzureResponseFinished = false;
    bool SendEventOnAzureResponseFinishedIncludeJSON = false;
    // The error event of an HTTP 400 reply also carries the request headers.
    bool SendRequestHeaderOnAzureResponseError = false;
    bool SendEventOnClientError = false;
    bool SendEventOnClientAnalyticsError = false;
    bool SendEventOnPackOpen = false;
    bool SendEventOnInvalidPacks = false;
    bool SendEventOnFinishMatch = false;
    bool SendEventOnStartMatch = false;
    // "player_match_menus_debug" at the match screens' navigation steps.
    bool SendEventOnMatchMenuChange = false;
    bool SendEventOnConversion = false;
    bool SendEventOnSlamDunkResult = false;
    bool SendEventOnAchievements = false;
};
ENGINE_RECORD(PlayerAccountTitleDataDebugging, SendEventOnAzureResponseError,
              SendEventOnAzureResponseFinished, SendEventOnAzureResponseFinishedIncludeJSON,
              SendRequestHeaderOnAzureResponseError, SendEventOnClientError, SendEventOnClientAnalyticsError,
              SendEventOnPackOpen, SendEventOnInvalidPacks, SendEventOnFinishMatch, SendEventOnStartMatch,
              SendEventOnMatchMenuChange, SendEventOnConversion, SendEventOnSlamDunkResult,
              SendEventOnAchievements);

}  // namespace courtrover
