#pragma once

#include <functional>
#include <string>

#include "account/GameEnginePlayerAccount.h"

namespace courtrover {

struct GameEnginePlayerAccountBackendUpdateProfileRequest;

// The game's account: every login, server call and economy operation goes through it.
class PlayerAccount : public GameEnginePlayerAccount<PlayerAccount> {
public:
    // The card pack's UID.
    static inline engine::Event<const std::string&> onCardPacksChanged;
    static inline engine::Event<const std::string&> onCardsRedeemed;

    static void OnCardPacksChanged(const std::string& uid) { onCardPacksChanged.Raise(uid); }
    static void OnCardsRedeemed(const std::string& uid) { onCardsRedeemed.Raise(uid); }

    // The general keys, then the game's, each handed to its manager; onDone once all are applied, through
    // the profile update when the reply asks for one.
    void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                               const engine::Json& responseData,
                                               std::function<void()> onDone) override;

    using GameEnginePlayerAccount<PlayerAccount>::OnUserDataReceived;
    // The profile's records, then, for the local player, every manager that keeps per-player state, and last
    // the profile's own keys.
    void OnUserDataReceived(PlayerAccountProfile& profile, const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData) override;

    // The item registry's catalog hook, the catalog applied, then every manager that builds its lists from
    // the item definitions, in the game's order.
    void OnCatalogItemsReceived() override;

    // Brings the local profile up to date as a reply asks; calls onDone exactly once, when it is done.
    void UpdateProfile(GameEnginePlayerAccountExecuteRequest& request, const engine::Json& responseData,
                       const GameEnginePlayerAccountBackendUpdateProfileRequest& updateProfileRequest,
                       std::function<void()> onDone);
};

}  // namespace courtrover
