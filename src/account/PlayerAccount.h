#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "account/GameEngineCache.h"
#include "account/GameEnginePlayerAccount.h"
#include "account/Leaderboard.h"
#include "account/PlayerAccountPlayerStats.h"
#include "account/RankDefinition.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

struct GameEnginePlayerAccountBackendUpdateProfileRequest;

// One of the game's update keys: its name in a reply, and what reads its value and hands it to the manager
// that keeps it. Applying throws, naming the key, when the value cannot be read.
struct PlayerAccountUpdateKey {
    const char* key;
    void (*apply)(const ExecuteResult& responseData, const char* key);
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

    // The game's update keys, in the order they are applied after the account's own. The game hands them
    // over as it starts each engine run: the managers that keep them belong to layers above the account.
    // Without them a reply applies only the account's own keys.
    static void SetGameUpdateKeys(std::span<const PlayerAccountUpdateKey> keys);

    // The general keys, then the game's, each handed to its manager; onDone once all are applied, through
    // the profile update when the reply asks for one.
    void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                               const ExecuteResult& responseData,
                                               std::function<void()> onDone) override;

    // The rank the profile's XP reaches.
    int32_t CurrentRank() const override { return userProfile.rank(); }

    // A manager that keeps per-player state: it hears of the local player's user data and read-only data.
    using UserDataReceiver = void (*)(const std::optional<UserDataTexts>& userData,
                                      const std::optional<UserDataTexts>& userReadOnlyData);
    // The managers that hear of the local player's user data, in their order. The game hands them over as it
    // does its update keys: most of them belong to layers above the account. Without the game only the
    // segments mirror hears of the data.
    static void SetUserDataReceivers(std::span<const UserDataReceiver> receivers);

    using GameEnginePlayerAccount<PlayerAccount>::OnUserDataReceived;
    // The profile's records, then, for the local player, every manager that keeps per-player state, and last
    // the profile's own keys.
    void OnUserDataReceived(PlayerAccountProfile& profile, const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData) override;

    // The item registry's catalog hook, the catalog applied, then every manager that builds its lists from
    // the item definitions, in the game's order.
    void OnCatalogItemsReceived() override;

    // The local notifications rebuilt by the game's schedule (PlayerAccountLoginHooks).
    void RescheduleLocalPushNotifications() override;
    // Pausing also rebuilds the local notifications.
    void OnApplicationPause(bool paused) override;

    // ---- profiles and statistics ----
    using ProfileCallback = std::function<void(std::shared_ptr<PlayerAccountProfile>)>;
    using RankStatusCallback = std::function<void(const RankInfo& rankInfo, int32_t league)>;
    using XPBarCallback = std::function<void(const RankInfo& rankInfo)>;
    using JsonValues = engine::OrderedMap<std::string, engine::Json>;

    // The statistic of the profile (the local one when none is given), or the default. The player statistic
    // "GamesTotal" is "GamesLost" plus "GamesWon".
    virtual int32_t GetUserStatisticValue(const std::string& key, int32_t defaultValue,
                                          const PlayerAccountProfile* profile = nullptr) const;
    virtual int32_t GetPlayerStatisticValue(const std::string& key, int32_t defaultValue,
                                            const PlayerAccountProfile* profile = nullptr) const;
    // Another player's profile with its account info and statistics; it belongs to the callback.
    virtual void GetPlayerProfile(const std::string& playerID, ProfileCallback result,
                                  AccountErrorCallback error);
    // The standard profile widgets: the name in upper case and the picture (refreshed from the avatar URL),
    // the rank badge and XP bar when given, the country flag when an image is given (hidden without a flag).
    // The label and picture must be given.
    virtual void SetProfile(const PlayerAccountProfile& profile, engine::Text& labelName,
                            engine::Image& imageProfile, RankStatusCallback rankStatus,
                            engine::Image* imageCountry, XPBarCallback xpBar, bool refreshAvatar);
    // "Guest_" and the first six characters of the id.
    static std::string GetGuestName(const std::string& playerID);
    // A name that begins with "Guest_" cut to 12 characters; others unchanged.
    static std::string NormalizeGuestName(const std::string& playerName);
    // The reply's user data into the local profile, then each of its keys that the result does not hold yet
    // into the result (the first writer wins). Values as objects, or as the back end's records.
    virtual void UpdateProfileUserData(GameEnginePlayerAccountExecuteRequest& request,
                                       const std::optional<JsonValues>& userData,
                                       const std::optional<JsonValues>& userReadOnlyData);
    virtual void UpdateProfileUserData(GameEnginePlayerAccountExecuteRequest& request,
                                       const std::optional<UserDataRecords>& userData,
                                       const std::optional<UserDataRecords>& userReadOnlyData);
    // Brings the local profile up to date as a reply asks: applies what it carries, then fetches what it asks
    // for. Calls onDone exactly once, when it is done, also when the fetch fails.
    virtual void UpdateProfile(GameEnginePlayerAccountExecuteRequest& request,
                               const ExecuteResult& responseData,
                               const GameEnginePlayerAccountBackendUpdateProfileRequest& updateProfileRequest,
                               std::function<void()> onDone);
    // A player's stats for the profile screen: the local player's at once from the managers when no id is
    // given; another player's from the back end, with the team built from the reply.
    void GetPlayerStats(const std::optional<std::string>& playerID,
                        std::function<void(PlayerAccountPlayerStats&)> onSuccess,
                        std::function<void()> onError);
    // The best player of each category among the configurations with a career result; the earlier player
    // keeps a tie.
    template <class Configuration>
    static PlayerAccountTopPlayers<Configuration> GetTopPlayers(
        const std::vector<Configuration>& playerConfigurations);
    // The managers and the team of the layers above, which the game hands over for the run: the local
    // player's own
    // team, its configuration, owned players and clothes; another player's team from a reply's
    // configurations. Without them stats carry no team.
    using LocalPlayerStats = std::function<void(PlayerAccountPlayerStats& stats)>;
    using TeamBuilder = std::function<std::shared_ptr<Team>(const engine::Json& teamConfiguration,
                                                            const engine::Json& playerConfigurations)>;
    static void SetLocalPlayerStats(LocalPlayerStats fill);
    static void SetTeamBuilder(TeamBuilder createTeam);

    // ---- avatars ----
    // The build's picture, shown whenever no avatar is known.
    std::shared_ptr<engine::Sprite> userDefaultProfilePicture;
    // Pictures downloaded in this run, by cache name; never evicted.
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> avatarCache;
    // Read by nothing; they only ever grow.
    int32_t avatarsRequested = 0;
    int32_t avatarsCacheServed = 0;
    int32_t avatarsDownloaded = 0;
    int32_t avatarsDownloadFailed = 0;
    int32_t avatarsCached = 0;

    using AvatarCallback = std::function<void(std::shared_ptr<engine::Sprite>, GameEngineCache::Result)>;

    void InitializeAvatarCache();
    // The Facebook profile picture of a Facebook account; nothing otherwise.
    std::optional<std::string> GetDefaultAvatarURL() const;
    bool IsFacebookAvatarURL(const std::string& url) const;
    // The stored avatar URL when not empty, else the default one.
    std::optional<std::string> GetAvatarURL() const;
    // Writes the default avatar URL to the back end unless the player has one already.
    void UpdateDefaultAvatarURL();
    void SetAvatarURL(std::function<void()> onDone, const std::string& avatarURL);
    void RemoveAvatarURL(std::function<void()> onDone);
    // Deletes the own picture's file and shows the default picture.
    void ClearAvatar();
    // Fetches the own picture from the avatar URL, keeps it as the profile's picture and in its file.
    void UpdateAvatar(std::function<void(std::shared_ptr<engine::Sprite>)> onDone);
    std::shared_ptr<engine::Sprite> GetAvatarFromCache(const std::string& url) const;
    // A player's picture from the run's pictures or through the image cache; the request's CacheKey becomes
    // the avatar's cache name.
    void GetAvatarFromURL(const std::string& playerID, const std::string& url, AvatarCallback result,
                          GameEngineCache::Request& request);
    // The own picture's file, when there is one, becomes the profile's picture.
    void GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile);
    // The cache name of a player's avatar URL.
    std::string GetAvatarCacheName(const std::string& playerID, const std::string& url) const;
    // The file of the own picture.
    static std::string ProfileImageFileName(const std::string& playerID);
    // The sign-in hook also brings the own picture.
    void OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult& loginResult) override;

    // ---- friends (PlayerAccountFriends.cpp) ----
    // A friend of the player and the picture the queue fetches for it.
    struct GameEnginePlayerAccountFriend {
        std::string playerID;
        std::string userDisplayName;
        std::string facebookID;
        std::string avatarURL;
        std::shared_ptr<engine::Sprite> avatarSprite;
        int32_t rank = 0;
        std::string countryCode;
        bool isDownloadingAvatar = false;

        bool IsOnline() const { return false; }
    };
    using FriendPtr = std::shared_ptr<GameEnginePlayerAccountFriend>;
    using FriendsListCallback = std::function<void(const std::vector<playfab::FriendInfo>& friends)>;

    // At most this many friends' pictures are fetched at once; the queue takes one each tick.
    static constexpr int32_t kMaxFriendsAvatarDownloads = 3;
    static constexpr float kFriendsAvatarsTick = 0.1f;
    static constexpr const char* kUpdateFriendsAvatars = "UpdateFriendsAvatars";

    // By the upper-case player id.
    std::unordered_map<std::string, FriendPtr> friends;
    std::vector<FriendPtr> _friendsList;
    // The friends whose pictures are still to be fetched, by name.
    std::vector<FriendPtr> friendsAvatars;
    bool isDownloadingAvatar = false;
    bool requestSort = false;
    bool requestAvatarsForOfflineFriends = false;
    int32_t downloadingAvatarCount = 0;

    void InitializeFriends();
    void RequestSortFriendsAvatarList() { requestSort = true; }
    void RequestAvatarsForOfflineFriends() {
        requestSort = true;
        requestAvatarsForOfflineFriends = true;
    }
    void BuildFriendsAvatarList();
    // The timer's tick: one fetch starts, as long as fewer than three run and none waits for the others.
    void UpdateFriendsAvatars();
    // The back end's friends list (with Facebook friends when asked); a refused Facebook link of a Facebook
    // player is linked again once and the list asked for again.
    void GetFriendsList(FriendsListCallback result, PlayFabErrorCallback error,
                        bool reauthenticateFacebookIfRequired, bool includeFacebookFriends);
    FriendPtr GetFriendByPlayerID(const std::string& playerID) const;
    int32_t GetLastFriendsCount() const { return static_cast<int32_t>(friends.size()); }
    bool IsFriend(const std::string& playerID) const { return friends.contains(playerID); }
    // The local player's own picture, else the friend's; the default picture (and false) otherwise.
    bool GetAvatarForFriendID(const std::string& playerID,
                              std::shared_ptr<engine::Sprite>& avatarSprite) const;

    // ---- leaderboards ----
    using LeaderboardCallback = std::function<void(const Leaderboard&)>;
    using LeaderboardResponseCallback = std::function<void(LeaderboardResponse&)>;

    std::unordered_map<std::string, Leaderboard> leaderboardCache;

    virtual void InitializeLeaderboard();
    virtual void InvalidateLeadeboards();
    // A finished board: from the cache for a world or older-version board, else fetched, built and (unless
    // it is a friends board) cached.
    virtual void GetLeaderboard(const LeaderboardRequest& request, LeaderboardCallback result,
                                AccountErrorCallback error);
    // The versions, the own entry and the board, one call after the other.
    virtual void UpdateLeaderboard(const LeaderboardRequest& request, LeaderboardResponseCallback result,
                                   AccountErrorCallback error);
    virtual void UpdateLeaderboardProcess(const LeaderboardRequest& request, LeaderboardResponse& response,
                                          const LeaderboardResponseCallback& result,
                                          const AccountErrorCallback& error);
    Leaderboard BuildLeaderboard(const LeaderboardRequest& request,
                                 const LeaderboardResponse& response) const;
    virtual LeaderboardEntry BuildLeaderboardEntry(const playfab::PlayerLeaderboardEntry& entry) const;
    virtual LeaderboardEntry BuildLeaderboardEntry(const playfab::FriendInfo& entry) const;
    // "Country" for every statistic whose name begins with it.
    static std::string NormalizeLeaderboardName(const std::string& leaderboardName);
    static std::string GetCacheLeaderboardKey(const LeaderboardRequest& request);
    void CacheLeaderboard(const LeaderboardRequest& request, Leaderboard leaderboard);
    // The board when it has not expired; an expired one is dropped.
    const Leaderboard* GetLeaderboardCached(const LeaderboardRequest& request);

    void Awake() override;

private:
    // Without the game's receivers, only the segments mirror.
    static std::span<const UserDataReceiver> SegmentsOnly();
    // What the game hands over through the setters above. It belongs to the running engine, so every run
    // starts without it.
    struct GameHandOver {
        std::span<const PlayerAccountUpdateKey> updateKeys;
        std::span<const UserDataReceiver> userDataReceivers = SegmentsOnly();
        LocalPlayerStats localPlayerStats;
        TeamBuilder teamBuilder;
    };
    static GameHandOver& HandOver();
};

template <class Configuration>
PlayerAccountTopPlayers<Configuration> PlayerAccount::GetTopPlayers(
    const std::vector<Configuration>& playerConfigurations) {
    using Top = PlayerAccountTopPlayers<Configuration>;
    using Result = std::remove_cvref_t<decltype(*std::declval<const Configuration&>().PlayerResult)>;
    using Holder = const Configuration* Top::*;
    // In the order the categories are looked at.
    static constexpr std::pair<Holder, int32_t Result::*> kCategories[] = {
        {&Top::topPlayerPoints, &Result::points},
        {&Top::topPlayerPasses, &Result::passes},
        {&Top::topPlayerSteals, &Result::steals},
        {&Top::topPlayerBlocks, &Result::blocks},
        {&Top::topPlayerFouls, &Result::fouls},
        {&Top::topPlayerMatches, &Result::matches},
        {&Top::topPlayerAssists, &Result::assists},
        {&Top::topPlayerThreePointers, &Result::threepointers},
        {&Top::topPlayerFreeThrows, &Result::freethrows},
    };
    Top top;
    for (const Configuration& configuration : playerConfigurations) {
        if (!configuration.PlayerResult) continue;
        for (const auto& [holder, field] : kCategories) {
            const Configuration*& best = top.*holder;
            const int32_t value = (*configuration.PlayerResult).*field;
            if (value > 0 && (!best || (*best->PlayerResult).*field < value)) best = &configuration;
        }
    }
    return top;
}

}  // namespace courtrover
