#pragma once

#include <functional>
#include <span>
#include <string>

#include "account/GameEnginePlayerAccount.h"

namespace courtrover {

struct GameEnginePlayerAccountBackendUpdateProfileRequest;

// One of the game's update keys: its name in a reply, and what reads its value and hands it to the manager
// that keeps it. Applying throws, naming the key, when the value cannot be read.
struct PlayerAccountUpdateKey {
    const char* key;
    void (*apply)(const engine::Json& responseData, const char* key);
};

// The game's account: every login, server call and economy operation goes through it.
class PlayerAccount : public GameEnginePlayerAccount<PlayerAccount> {
public:
    // The card pack's UID.
    static inline engine::Event<PlayerAccount, const std::string&> onCardPacksChanged;
    static inline engine::Event<PlayerAccount, const std::string&> onCardsRedeemed;

    // Set while a match scene is entered: friends' profile pictures wait.
    bool pauseFriendsAvatarDownloading = false;

    static void OnCardPacksChanged(const std::string& uid) { onCardPacksChanged.Raise(uid); }
    static void OnCardsRedeemed(const std::string& uid) { onCardsRedeemed.Raise(uid); }

    // The game's update keys of every account of this process, in the order they are applied after the
    // account's own. The game hands them over once, before the first engine runs: the managers that keep
    // them belong to layers above the account. Without them a reply applies only the account's own keys.
    static void SetGameUpdateKeys(std::span<const PlayerAccountUpdateKey> keys) { gameUpdateKeys_ = keys; }

    // The general keys, then the game's, each handed to its manager; onDone once all are applied, through
    // the profile update when the reply asks for one.
    void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                               const engine::Json& responseData,
                                               std::function<void()> onDone) override;

    // The rank the profile's XP reaches.
    int32_t CurrentRank() const override { return userProfile.rank(); }

    using GameEnginePlayerAccount<PlayerAccount>::OnUserDataReceived;
    // The profile's records, then, for the local player, every manager that keeps per-player state, and last
    // the profile's own keys.
    void OnUserDataReceived(PlayerAccountProfile& profile, const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData) override;

    // Brings the local profile up to date as a reply asks; calls onDone exactly once, when it is done.
    void UpdateProfile(GameEnginePlayerAccountExecuteRequest& request, const engine::Json& responseData,
                       const GameEnginePlayerAccountBackendUpdateProfileRequest& updateProfileRequest,
                       std::function<void()> onDone);

private:
    static inline std::span<const PlayerAccountUpdateKey> gameUpdateKeys_;
};

}  // namespace courtrover
