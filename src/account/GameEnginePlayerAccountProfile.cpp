/*
 * Keeps the client's copy of one player and answers questions about it: which accounts are linked,
 * whether the player is a guest and what name to show. The identity checks build on each other,
 * from linked id to platform test to registered to guest, and read userAccountInfo afresh, so a
 * new account info shows at the next call. Facebook's sign-in state and the game service's player
 * name come through two callbacks held per engine run, which are tested for being set before use.
 * Reset needs the account singleton only for pictures, so it also works while none is awake.
 */
#include "account/GameEnginePlayerAccountProfile.h"

#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/Utf.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {

// An id that names a linked account: present, not empty and not "0".
std::optional<std::string> LinkedId(bool isLocalUser, const std::string* id) {
    // Another player's profile yields no id here even when its account info carries one.
    if (!isLocalUser || !id || id->empty() || *id == "0") return std::nullopt;
    return *id;
}

bool NotEmpty(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// The first `count` characters (code points) of the text.
std::string FirstCharacters(std::string_view text, size_t count) {
    // Counts and cuts in code points, because a cut at a byte offset could split a multi-byte
    // UTF-8 character.
    const std::u32string codePoints = engine::Utf8ToCodePoints(text);
    if (codePoints.size() <= count) return std::string(text);
    return engine::CodePointsToUtf8(std::u32string_view(codePoints).substr(0, count));
}

}  // namespace

GameEnginePlayerAccountProfile::GameEnginePlayerAccountProfile(bool isLocalUser) : isLocalUser(isLocalUser) {
    // Reset is virtual; a derived class is not there yet, so the base's runs, which is all there is to do.
    GameEnginePlayerAccountProfile::Reset();
}

void GameEnginePlayerAccountProfile::Reset() {
    playerSegments.clear();
    userDisplayName.clear();
    userProfilePicture.reset();
    userAccountInfo = playfab::UserAccountInfo{};
    userVirtualCurrency.clear();
    userVirtualCurrencyRechargeTimes.clear();
    userStatistics.clear();
    userData = PlayerAccountUserData{};
    userReadOnlyData = PlayerAccountUserReadOnlyData{};
    userInventory.clear();
    playerStatistics.clear();
    // Without an awake account the picture stays null, as cleared above.
    if (!PlayerAccount::IsAwake()) return;
    PlayerAccount& account = *PlayerAccount::Instance();
    // The default goes in before the cache is asked, so that a cached picture replaces it and not
    // the reverse.
    userProfilePicture = account.userDefaultProfilePicture;
    if (isLocalUser) account.GetCachedProfilePicture(*this);
}

void GameEnginePlayerAccountProfile::OnUserDataReceived(const std::optional<TextMap>&,
                                                        const std::optional<TextMap>& userReadOnlyData) {
    // A delivery without read-only data, or without the key, says nothing about the statistics, so
    // they stay.
    if (!userReadOnlyData) return;
    const auto statistics = userReadOnlyData->find("Statistics");
    if (statistics == userReadOnlyData->end()) return;
    engine::MappingProblems problems;
    // The map's value is itself a JSON text. One entry with a mapping problem rejects the whole
    // delivery, even if the rest could be read.
    auto read = engine::FromJsonText<engine::OrderedMap<std::string, int32_t>>(statistics->second, &problems);
    if (!read || !problems.empty()) {
        // A damaged delivery keeps the statistics the player had rather than wiping them.
        engine::Log::Warning(
            "PlayerAccountProfile: read-only \"Statistics\" cannot be read, kept as they were");
        return;
    }
    // Names the delivery lacks disappear: GamesWon 3 and GamesLost 1, followed by a delivery of
    // GamesWon 4 alone, leave just GamesWon 4. The same input to UpdatePlayerStatistics would keep
    // GamesLost 1.
    playerStatistics = std::move(*read);
}

void GameEnginePlayerAccountProfile::UpdatePlayerStatistics(
    const std::optional<engine::OrderedMap<std::string, int32_t>>& statistics) {
    if (!statistics) return;
    for (const auto& [name, value] : *statistics)
        playerStatistics.insert_or_assign(name, value);
}

std::optional<std::string> GameEnginePlayerAccountProfile::FacebookID() const {
    const auto& info = userAccountInfo.FacebookInfo;
    return LinkedId(isLocalUser, info ? &info->FacebookId : nullptr);
}

std::optional<std::string> GameEnginePlayerAccountProfile::GooglePlayID() const {
    const auto& info = userAccountInfo.GoogleInfo;
    return LinkedId(isLocalUser, info ? &info->GoogleId : nullptr);
}

std::optional<std::string> GameEnginePlayerAccountProfile::GameCenterID() const {
    const auto& info = userAccountInfo.GameCenterInfo;
    return LinkedId(isLocalUser, info ? &info->GameCenterId : nullptr);
}

GameEnginePlayerAccountProfile::HandOvers& GameEnginePlayerAccountProfile::ThisRun() {
    return engine::RunService<HandOvers>();
}

bool GameEnginePlayerAccountProfile::IsFacebookAccountAndLoggedIn() const {
    if (IsGuest() || !IsFacebookAccount()) return false;
    const auto& isLoggedIn = ThisRun().isFacebookLoggedIn;
    return isLoggedIn && isLoggedIn();
}

bool GameEnginePlayerAccountProfile::IsAppleAccount() const {
    const auto& info = userAccountInfo.AppleAccountInfo;
    // Tests for emptiness alone; the "0" rule of LinkedId does not apply to this id.
    return isLocalUser && info && !info->AppleSubjectId.empty();
}

bool GameEnginePlayerAccountProfile::IsFerncastleAccount() const {
    // A linked Facebook id wins over an e-mail address. The local-user condition is not repeated
    // here, so another player's profile with an e-mail address counts as registered.
    if (IsFacebookAccount()) return false;
    const auto& info = userAccountInfo.PrivateInfo;
    return info && NotEmpty(info->Email);
}

bool GameEnginePlayerAccountProfile::IsRegisteredAccount() const {
    return IsAppleAccount() || IsFacebookAccount() || IsFerncastleAccount() || IsGooglePlayAccount() ||
           IsGameCenterAccount();
}

std::optional<std::string> GameEnginePlayerAccountProfile::PlatformName() const {
    const auto& facebook = userAccountInfo.FacebookInfo;
    if (facebook && NotEmpty(facebook->FullName)) return facebook->FullName;
    const auto& google = userAccountInfo.GoogleInfo;
    const auto& gameCenter = userAccountInfo.GameCenterInfo;
    // The game service's name is asked for only when a Google or Game Center id is linked.
    const bool linked =
        (google && !google->GoogleId.empty()) || (gameCenter && !gameCenter->GameCenterId.empty());
    const auto& playerName = ThisRun().gameServicePlayerName;
    if (!linked || !playerName) return std::nullopt;
    std::optional<std::string> name = playerName();
    // An empty name becomes no name, so that GetDisplayUserName falls back to the title name.
    if (!NotEmpty(name)) return std::nullopt;
    return name;
}

std::string GameEnginePlayerAccountProfile::GetDisplayUserName() const {
    // The weakest choice is set first and stronger ones overwrite it. The automated-play id
    // replaces just the guest name; a platform, title or user name still beats it.
    std::string name = PlayerAccount::GetGuestName(userAccountInfo.PlayFabId);
    std::optional<std::string> platformName;
    if (isLocalUser) {
        if (PlayerAccount::IsAwake() && !PlayerAccount::Instance()->autoPlayClientID.empty())
            name = PlayerAccount::Instance()->autoPlayClientID;
        platformName = PlatformName();
    }
    if (platformName) {
        // "Maximiliana Featherstone" has 24 characters, is cut to "Maximiliana Feather" and ends
        // as "Maximiliana". The blank rule also applies to short names: "Anna Maria Lopez" becomes
        // "Anna Maria".
        name =
            engine::CodePointCount(*platformName) >= 20 ? FirstCharacters(*platformName, 19) : *platformName;
        // A first and a last name become the first name.
        if (const size_t blank = name.rfind(' '); blank != std::string::npos) name.resize(blank);
    } else {
        const auto& title = userAccountInfo.TitleInfo;
        if (title && NotEmpty(title->DisplayName)) {
            name = *title->DisplayName;
        } else if (NotEmpty(userAccountInfo.Username)) {
            name = *userAccountInfo.Username;
        }
    }
    return GameEngineMisc::RemoveLeadingAndTailingWhitespaces(
        GameEngineMisc::RemoveMultipleWhitespaces(name));
}

}  // namespace courtrover
