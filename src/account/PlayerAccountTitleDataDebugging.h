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
};
ENGINE_RECORD(PlayerAccountTitleDataDebugging, SendEventOnAzureResponseError,
              SendRequestHeaderOnAzureResponseError, SendEventOnAzureResponseFinished,
              SendEventOnAzureResponseFinishedIncludeJSON, SendEventOnClientError);

}  // namespace courtrover
