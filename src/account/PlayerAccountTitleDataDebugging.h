#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data's switches for diagnostic player events; all off unless the title data says otherwise.
struct PlayerAccountTitleDataDebugging {
    bool SendEventOnAzureResponseError = false;
    bool SendRequestHeaderOnAzureResponseError = false;
    bool SendEventOnAzureResponseFinished = false;
    bool SendEventOnAzureResponseFinishedIncludeJSON = false;
    bool SendEventOnClientError = false;
    // "player_match_menus_debug" at the match screens' navigation steps.
    bool SendEventOnMatchMenuChange = false;
};
ENGINE_RECORD(PlayerAccountTitleDataDebugging, SendEventOnAzureResponseError,
              SendRequestHeaderOnAzureResponseError, SendEventOnAzureResponseFinished,
              SendEventOnAzureResponseFinishedIncludeJSON, SendEventOnClientError,
              SendEventOnMatchMenuChange);

}  // namespace courtrover
