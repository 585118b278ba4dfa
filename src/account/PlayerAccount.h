#pragma once

#include <functional>
#include <string>

#include "account/GameEnginePlayerAccount.h"

namespace courtrover {

// The game's account: every login, server call and economy operation goes through it.
class PlayerAccount : public GameEnginePlayerAccount<PlayerAccount> {
public:
    // The card pack's UID.
    static inline engine::Event<const std::string&> onCardPacksChanged;
    static inline engine::Event<const std::string&> onCardsRedeemed;

    static void OnCardPacksChanged(const std::string& uid) { onCardPacksChanged.Raise(uid); }
    static void OnCardsRedeemed(const std::string& uid) { onCardsRedeemed.Raise(uid); }

    // The general keys, then the game's; onDone once all are applied.
    void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                               const engine::Json& responseData,
                                               std::function<void()> onDone) override;
};

}  // namespace courtrover
