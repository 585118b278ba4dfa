#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Watches whether the link to the back end can still be trusted. For now it holds the flags that the
// error handling and the server-function replies set; the once-a-second monitoring comes later.
class GameEngineConnectivity : public GameEngineSingleton<GameEngineConnectivity> {
public:
    // Every server-function call is refused with 1153 until the next login clears it.
    bool sessionExpired = false;
    // The server asked for a resynchronisation.
    bool syncPlayerAccountRequired = false;
    bool hasConnectivity = true;

    void SetSessionExpired() { sessionExpired = true; }
};

}  // namespace courtrover
