// The player's friends: the back end's friends list with its Facebook re-authentication, and the queue that
// fetches the friends' pictures, one start per tick and at most three at once.

#include <algorithm>
#include <cctype>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

// Keeps a queue of friends whose pictures are still to be fetched, and asks the back end for the
// friends list. The state is emptied here and the repeating UpdateFriendsAvatars tick is bound
// before it is started. When requestSort is set, the tick rebuilds friendsAvatars from
// _friendsList, then takes one friend off the front and starts a download whose callback stores
// the sprite on that friend. The lookups read the friends map and those sprites. GetFriendsList
// only hands its list to the caller's callback and fills none of these containers.
void PlayerAccount::InitializeFriends() {
    requestAvatarsForOfflineFriends = false;
    isDownloadingAvatar = false;
    pauseFriendsAvatarDownloading = false;
    friendsDirty = true;
    downloadingAvatarCount = 0;
    friends.clear();
    friendsAvatars.clear();
    _friendsList.clear();
    BindInvoke(kUpdateFriendsAvatars, [this] { UpdateFriendsAvatars(); });
    InvokeRepeating(kUpdateFriendsAvatars, kFriendsAvatarsTick, kFriendsAvatarsTick);
}

void PlayerAccount::BuildFriendsAvatarList() {
    // While paused, the queue keeps its old content instead of being emptied.
    if (pauseFriendsAvatarDownloading) return;
    friendsAvatars.clear();
    for (const FriendPtr& friendOf : _friendsList) {
        // A friend whose download gave no sprite passes this test again, so it is the next rebuild
        // that queues it once more, not the download callback.
        if (!friendOf || friendOf->isDownloadingAvatar || friendOf->avatarSprite ||
            friendOf->avatarURL.empty())
            continue;
        if (friendOf->IsOnline() || requestAvatarsForOfflineFriends) friendsAvatars.push_back(friendOf);
    }
    std::stable_sort(
        friendsAvatars.begin(), friendsAvatars.end(),
        [](const FriendPtr& a, const FriendPtr& b) { return a->userDisplayName < b->userDisplayName; });
}

void PlayerAccount::UpdateFriendsAvatars() {
    if (requestSort) BuildFriendsAvatarList();
    requestSort = false;
    if (pauseFriendsAvatarDownloading || friendsAvatars.empty() || isDownloadingAvatar) return;
    FriendPtr next = friendsAvatars.front();
    friendsAvatars.erase(friendsAvatars.begin());
    // The count and the friend's flag are set before the call, so a callback that runs inside
    // GetAvatarFromURL finds them to undo, and a rebuild during the download skips this friend.
    ++downloadingAvatarCount;
    next->isDownloadingAvatar = true;
    GameEngineCache::Request request = GameEngineCache::Request::DefaultGetFriendsAvatar();
    GetAvatarFromURL(
        next->playerID, next->avatarURL,
        [this, next](std::shared_ptr<engine::Sprite> sprite, GameEngineCache::Result) {
            next->isDownloadingAvatar = false;
            --downloadingAvatarCount;
            // After the third start no new one starts until all three have finished.
            if (downloadingAvatarCount == 0) isDownloadingAvatar = false;
            if (sprite) next->avatarSprite = std::move(sprite);
        },
        request);
    // Checked after the call, so a download answered at once no longer counts: with two others
    // running, the count goes to 3, back to 2, and the queue stays open.
    if (downloadingAvatarCount >= kMaxFriendsAvatarDownloads) isDownloadingAvatar = true;
}

// For a Facebook account with both flags set, one call can send three requests: a refusal leads to
// a new link and a second request without re-authentication, and if that is refused too, a third
// goes out without Facebook friends. Refusals that lead to another request are not reported to
// error.
void PlayerAccount::GetFriendsList(FriendsListCallback result, PlayFabErrorCallback error,
                                   bool reauthenticateFacebookIfRequired, bool includeFacebookFriends) {
    const engine::Json request = {
        {"IncludeFacebookFriends", includeFacebookFriends},
        {"ProfileConstraints", {{"ShowStatistics", true}, {"ShowAvatarUrl", true}, {"ShowLocations", true}}}};
    Client().CallApi(
        "GetFriendsList", request, true,
        [result](const engine::Json& data) {
            std::vector<playfab::FriendInfo> list;
            // A reply without "Friends" counts as a success with an empty list.
            if (data.is_object() && data.contains("Friends"))
                list = engine::FromJson<std::vector<playfab::FriendInfo>>(data["Friends"]);
            if (result) result(list);
        },
        [this, result, error, reauthenticateFacebookIfRequired,
         includeFacebookFriends](const playfab::PlayFabError& failure) {
            const bool facebookRefused = failure.Error == playfab::PlayFabErrorCode::FacebookAPIError ||
                                         failure.Error == playfab::PlayFabErrorCode::InvalidFacebookToken;
            // A list asked for without Facebook friends is not asked for again: that would never end.
            if (facebookRefused && userProfile.IsFacebookAccount() && includeFacebookFriends) {
                if (!reauthenticateFacebookIfRequired) return GetFriendsList(result, error, false, false);
                // A new link renews the token the back end holds; without it the list goes without Facebook.
                return LinkWithFacebook(
                    true, [this, result, error](bool) { GetFriendsList(result, error, false, true); },
                    [this, result, error](const GameEnginePlayerAccountError&) {
                        GetFriendsList(result, error, false, false);
                    },
                    false);
            }
            if (error) error(failure);
            ShowErrorMessage("GetFriendsList", failure);
        });
}

PlayerAccount::FriendPtr PlayerAccount::GetFriendByPlayerID(const std::string& playerID) const {
    // Only the searched ID is put in upper case, so the keys of friends have to be stored that
    // way: "ab12" finds "AB12".
    std::string key = playerID;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto found = friends.find(key);
    return found == friends.end() ? nullptr : found->second;
}

// The out parameter is written on every path; false means it holds the default picture. The
// player's own ID is compared as it stands, without the upper-casing of the friends lookup.
bool PlayerAccount::GetAvatarForFriendID(const std::string& playerID,
                                         std::shared_ptr<engine::Sprite>& avatarSprite) const {
    if (playerID == userProfile.userPlayerAccountID && userProfile.userProfilePicture) {
        avatarSprite = userProfile.userProfilePicture;
        return true;
    }
    if (const FriendPtr friendOf = GetFriendByPlayerID(playerID); friendOf && friendOf->avatarSprite) {
        avatarSprite = friendOf->avatarSprite;
        return true;
    }
    avatarSprite = userDefaultProfilePicture;
    return false;
}

}  // namespace courtrover
