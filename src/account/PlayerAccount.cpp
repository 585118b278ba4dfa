#include "account/PlayerAccount.h"

#include "account/GameEnginePlayerAccountExecuteRequest.h"

namespace courtrover {

void PlayerAccount::ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                                          const engine::Json& responseData,
                                                          std::function<void()> onDone) {
    GameEnginePlayerAccount<PlayerAccount>::ExecuteBackgroundParseResultArguments(request, responseData,
                                                                                  onDone);
    if (onDone) onDone();
}

}  // namespace courtrover
