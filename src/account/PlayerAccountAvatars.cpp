// The account's avatars: which URL the player's picture comes from, writing it to the back end, and the
// pictures themselves through the image cache, in memory by cache name and the own picture as a file.

#include <utility>

#include "account/GameEngineDownload.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

// Google's user-content picture host.
constexpr std::string_view kGoogleAvatarHost = "googleusercontent.com";

std::optional<std::string> NonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

}  // namespace

void PlayerAccount::InitializeAvatarCache() {
    avatarCache.clear();
}

std::optional<std::string> PlayerAccount::GetDefaultAvatarURL() const {
    const auto facebookID = userProfile.FacebookID();
    // Needs both a Facebook id and the title data's Facebook section, so a Facebook player has no
    // default URL either while the title data is absent.
    if (!facebookID || !titleData || !titleData->Facebook) return std::nullopt;
    return titleData->Facebook->GetProfileImageURL(*facebookID);
}

bool PlayerAccount::IsFacebookAvatarURL(const std::string& url) const {
    return titleData && titleData->Facebook && titleData->Facebook->IsFacebookAvatarURL(url);
}

std::optional<std::string> PlayerAccount::GetAvatarURL() const {
    const auto& title = userProfile.userAccountInfo.TitleInfo;
    if (auto stored = title ? NonEmpty(title->AvatarUrl) : std::nullopt) return stored;
    return GetDefaultAvatarURL();
}

void PlayerAccount::UpdateDefaultAvatarURL() {
    const std::optional<std::string> defaultURL = NonEmpty(GetDefaultAvatarURL());
    if (!defaultURL) return;
    const auto& title = userProfile.userAccountInfo.TitleInfo;
    // Missing title info and an unset URL both become "", which cannot equal defaultURL because
    // NonEmpty has ruled out an empty one. A player with nothing stored therefore goes on to the
    // write.
    const std::string stored = title ? title->AvatarUrl.value_or("") : std::string();
    // A player who has an avatar URL keeps it.
    if ((!stored.empty() && IsFacebookAvatarURL(*defaultURL)) || stored == *defaultURL) return;
    Client().UpdateAvatarUrl(
        {*defaultURL},
        [this, url = *defaultURL](const playfab::EmptyResponse&) {
            auto& info = userProfile.userAccountInfo.TitleInfo;
            // The profile may have no title info yet, and the URL the back end accepted needs a
            // place in it.
            if (!info) info.emplace();
            info->AvatarUrl = url;
        },
        [](const playfab::PlayFabError&) { engine::Log::Warning("UpdateDefaultAvatarURL: failed"); });
}

void PlayerAccount::SetAvatarURL(std::function<void()> onDone, const std::string& avatarURL) {
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    const auto& title = userProfile.userAccountInfo.TitleInfo;
    // An empty URL, a profile without title info or a URL that is already stored sends nothing;
    // onDone then runs before this method returns.
    if (avatarURL.empty() || !title || title->AvatarUrl.value_or("") == avatarURL) return done();
    Client().UpdateAvatarUrl(
        {avatarURL},
        [this, avatarURL, done](const playfab::EmptyResponse&) {
            if (auto& info = userProfile.userAccountInfo.TitleInfo) info->AvatarUrl = avatarURL;
            // onDone waits for the picture as well as the URL. UpdateAvatar reports a failed fetch
            // as a null picture, which is ignored here, so the call still ends.
            UpdateAvatar([done](std::shared_ptr<engine::Sprite>) { done(); });
        },
        [done](const playfab::PlayFabError&) { done(); });
}

void PlayerAccount::RemoveAvatarURL(std::function<void()> onDone) {
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    ExecuteTyped(
        ServerFunctions::ClearPlayerAvatar, NoArguments{},
        [this, done](const engine::Json&) {
            if (auto& info = userProfile.userAccountInfo.TitleInfo) {
                // Reset before ClearAvatar, so that whatever its OnAccountInfoUpdated sets off
                // already finds the URL gone.
                info->AvatarUrl.reset();
                ClearAvatar();
            }
            done();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); });
}

// Saving, loading and removing the own picture all use this name, so a change to its form leaves
// pictures saved earlier unfound. Player "A1" gives "profileImage_A1.png".
std::string PlayerAccount::ProfileImageFileName(const std::string& playerID) {
    return "profileImage_" + playerID + ".png";
}

void PlayerAccount::ClearAvatar() {
    GameEngineCache::Remove(ProfileImageFileName(userProfile.userPlayerAccountID));
    userProfile.userProfilePicture = userDefaultProfilePicture;
    OnAccountInfoUpdated();
}

void PlayerAccount::UpdateAvatar(std::function<void(std::shared_ptr<engine::Sprite>)> onDone) {
    const std::string url = GetAvatarURL().value_or("");
    GameEngineCache::Request request = IsFacebookAvatarURL(url)
                                           ? GameEngineCache::Request::DefaultUpdateAvatar()
                                           : GameEngineCache::Request::DefaultGetAvatar();
    GetAvatarFromURL(
        userProfile.userPlayerAccountID, url,
        [this, onDone = std::move(onDone)](std::shared_ptr<engine::Sprite> picture, GameEngineCache::Result) {
            // A failed fetch leaves the current picture and its file in place, and onDone gets
            // null.
            if (picture && picture->texture) {
                GameEngineCache::SaveTexture(*picture->texture,
                                             ProfileImageFileName(userProfile.userPlayerAccountID));
                userProfile.userProfilePicture = picture;
                OnAccountInfoUpdated();
            }
            if (onDone) onDone(std::move(picture));
        },
        request);
}

// Facebook and Google names hold the player's id and not the URL, so a new URL of the same kind
// for that player meets the same entry. Other pictures are named by what follows the last slash:
// "pics/cat.png" gives "avatar_web_cat.png", and a text without a slash is used whole.
std::string PlayerAccount::GetAvatarCacheName(const std::string& playerID, const std::string& url) const {
    if (IsFacebookAvatarURL(url)) return "avatar_facebook_" + playerID + ".png";
    if (url.find(kGoogleAvatarHost) != std::string::npos) return "avatar_google_" + playerID + ".png";
    const size_t slash = url.rfind('/');
    return "avatar_web_" + (slash == std::string::npos ? url : url.substr(slash + 1));
}

std::shared_ptr<engine::Sprite> PlayerAccount::GetAvatarFromCache(const std::string& url) const {
    // A simulated miss hides the pictures in memory here just as it does in GetAvatarFromURL.
    if (GameEngineCache::SimulatingCacheMiss()) return nullptr;
    const auto found = avatarCache.find(url);
    return found != avatarCache.end() ? found->second : nullptr;
}

// Tries the pictures in memory, then the download. Callers must expect result to run before this
// method returns: that happens for an empty URL, a picture found in memory and a missing download
// service.
void PlayerAccount::GetAvatarFromURL(const std::string& playerID, const std::string& url,
                                     AvatarCallback result, GameEngineCache::Request& request) {
    if (url.empty()) {
        if (result) result(nullptr, GameEngineCache::Result::None());
        return;
    }
    const std::string cacheName = GetAvatarCacheName(playerID, url);
    // Counted after the empty-URL exit and before the lookup, so a picture served from memory
    // raises both avatarsRequested and avatarsCacheServed by one.
    ++avatarsRequested;
    if (request.ReadFromMemory && !GameEngineCache::SimulatingCacheMiss()) {
        if (const auto found = avatarCache.find(cacheName); found != avatarCache.end()) {
            ++avatarsCacheServed;
            GameEngineCache::Result served;
            served.WasMemoryCached = true;
            if (result) result(found->second, served);
            return;
        }
    }
    // This changes the caller's own request, and only on the way to a download; a picture found in
    // memory leaves its key alone.
    request.CacheKey = cacheName;
    GameEngineDownload* download = GameEngineDownload::Instance();
    if (!download) {
        if (result) result(nullptr, GameEngineCache::Result::None());
        return;
    }
    // Copied because request is the caller's object, a local in UpdateAvatar, and may be gone when
    // the download answers.
    const bool writeToMemory = request.WriteToMemory;
    download->DownloadImage(
        url,
        [this, cacheName, writeToMemory, result = std::move(result)](
            std::shared_ptr<engine::Texture2D> texture, GameEngineCache::Result downloaded) {
            if (!texture) {
                ++avatarsDownloadFailed;
                if (result) result(nullptr, GameEngineCache::Result::None());
                return;
            }
            ++avatarsDownloaded;
            std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(std::move(texture));
            // A sprite that is not kept in memory still goes to result. An entry of the same name
            // is replaced, while holders of the old sprite keep it alive through their shared_ptr.
            if (sprite && writeToMemory) {
                avatarCache.insert_or_assign(cacheName, sprite);
                ++avatarsCached;
            }
            if (result) result(std::move(sprite), downloaded);
        },
        request);
}

void PlayerAccount::GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile) {
    std::shared_ptr<engine::Texture2D> texture =
        GameEngineCache::LoadTexture(ProfileImageFileName(profile.userPlayerAccountID));
    if (!texture) return;
    // The size is read before the texture is moved into the sprite, since the pointer is empty
    // after the move.
    const engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
    profile.userProfilePicture = engine::Sprite::Create(std::move(texture), whole, {0, 0});
}

void PlayerAccount::OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult& loginResult) {
    GameEnginePlayerAccount<PlayerAccount>::OnPlayerLoggedIn(loginResult);
    // Runs after the base class has handled the login; the empty callback is allowed because
    // UpdateAvatar tests it.
    UpdateAvatar({});
}

}  // namespace courtrover
