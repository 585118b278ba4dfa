// The account's profile operations: statistics, other players' profiles and stats, the profile widgets, and
// the profile update a reply asks for.

#include <utility>

#include "account/GameEnginePlayerAccountBackendUpdateProfileRequest.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountPlayerStats.h"
#include "account/ServerFunctionRequests.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

// Counts code points, not bytes, so a character of several bytes is never cut in half. A text of
// at most count code points comes back unchanged.
std::string FirstCharacters(const std::string& text, size_t count) {
    const std::u32string codePoints = engine::Utf8ToCodePoints(text);
    if (codePoints.size() <= count) return text;
    return engine::CodePointsToUtf8(std::u32string_view(codePoints).substr(0, count));
}

// The default stands in for a missing key only; a stored 0 comes back as 0.
int32_t Find(const engine::OrderedMap<std::string, int32_t>& values, const std::string& key,
             int32_t defaultValue) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : defaultValue;
}

// Merges into the profile: a listed statistic is added or overwritten, and one the list does not
// name keeps its value.
void WriteStatistics(PlayerAccountProfile& profile, const std::vector<playfab::StatisticValue>& statistics) {
    for (const playfab::StatisticValue& statistic : statistics)
        profile.userStatistics.insert_or_assign(statistic.StatisticName, statistic.Value);
}

// Values the object form hands on as texts: a text as it stands, anything else as its JSON.
std::optional<PlayerAccount::UserDataTexts> Texts(const std::optional<PlayerAccount::JsonValues>& values) {
    // Absent stays absent instead of turning into an empty map.
    if (!values) return std::nullopt;
    PlayerAccount::UserDataTexts texts;
    // The text abc stays abc, without the quotes dump() would put around it, and the number 5
    // becomes the text "5".
    for (const auto& [key, value] : *values)
        texts.insert_or_assign(key, value.is_string() ? value.get<std::string>() : value.dump());
    return texts;
}

// The first writer of a key in the result wins.
template <class Values, class ValueOf>
void AddMissing(ExecuteResult& result, const std::optional<Values>& values, ValueOf valueOf) {
    if (!values) return;
    for (const auto& [key, value] : *values)
        result.AddIfMissing(key, valueOf(value));
}

// Null when the GameProfile is not awake, so callers must be ready for no flag.
std::shared_ptr<engine::Sprite> FlagOfCountry(const std::string& countryCode) {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile ? profile->countryFlags->GetFlagWithIsoCode(countryCode) : nullptr;
}

}  // namespace

// Reads userStatistics, while GetPlayerStatisticValue reads the separate playerStatistics. A null
// profile means the account's own in both.
int32_t PlayerAccount::GetUserStatisticValue(const std::string& key, int32_t defaultValue,
                                             const PlayerAccountProfile* profile) const {
    return Find((profile ? *profile : userProfile).userStatistics, key, defaultValue);
}

int32_t PlayerAccount::GetPlayerStatisticValue(const std::string& key, int32_t defaultValue,
                                               const PlayerAccountProfile* profile) const {
    const PlayerAccountProfile& player = profile ? *profile : userProfile;
    // The total is a sum and not a stored statistic: 3 lost and 5 won give 8. A missing part
    // counts as 0, so defaultValue plays no role for this key. Passing &player on keeps both
    // lookups on the same profile.
    if (key == "GamesTotal")
        return GetPlayerStatisticValue("GamesLost", 0, &player) +
               GetPlayerStatisticValue("GamesWon", 0, &player);
    return Find(player.playerStatistics, key, defaultValue);
}

// Gives at most 12 characters: the 6 of "Guest_" and up to 6 of the id. NormalizeGuestName relies
// on that length.
std::string PlayerAccount::GetGuestName(const std::string& playerID) {
    return "Guest_" + FirstCharacters(playerID, 6);
}

std::string PlayerAccount::NormalizeGuestName(const std::string& playerName) {
    if (playerName.empty() || !playerName.starts_with("Guest_")) return playerName;
    // 12 is the length GetGuestName produces, so "Guest_ABCDEF1234" becomes "Guest_ABCDEF". A
    // guest name that is already short enough stays as it is.
    return FirstCharacters(playerName, 12);
}

// Fills a new profile for each call and hands it over once the answer is in; the callbacks share
// its ownership. The account itself must still exist when a failure arrives, as the error path
// formats it through this.
void PlayerAccount::GetPlayerProfile(const std::string& playerID, ProfileCallback result,
                                     AccountErrorCallback error) {
    auto profile = std::make_shared<PlayerAccountProfile>(false);
    profile->userPlayerAccountID = playerID;
    playfab::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = playerID;
    request.InfoRequestParameters.GetUserAccountInfo = true;
    request.InfoRequestParameters.GetPlayerStatistics = true;
    Client().GetPlayerCombinedInfo(
        request,
        [profile, result = std::move(result)](const playfab::GetPlayerCombinedInfoResult& answer) {
            // An answer without a payload still counts as a success: the caller then gets a
            // profile with little more than its id.
            if (answer.InfoResultPayload) {
                const auto& payload = *answer.InfoResultPayload;
                if (payload.AccountInfo) profile->userAccountInfo = *payload.AccountInfo;
                if (payload.PlayerStatistics) WriteStatistics(*profile, *payload.PlayerStatistics);
            }
            // The request asks for neither the total value nor the last login, so both get neutral
            // values.
            profile->userTotalValue = 0;
            profile->userLastLogin = engine::DateTime::MinValue();
            profile->userDisplayName = profile->GetDisplayUserName();
            if (result) result(profile);
        },
        [this, error = std::move(error)](const playfab::PlayFabError& failure) {
            const GameEnginePlayerAccountError formatted = FormatError(failure);
            if (error) error(formatted);
        });
}

// Without an id the stats come from the account itself, and onSuccess runs before this method
// returns. With an id two requests follow each other, first the profile and then the server
// function, and a failure of either one ends in onError. The stats passed to onSuccess are a local
// object, so a receiver must copy or move out what it wants to keep.
void PlayerAccount::GetPlayerStats(const std::optional<std::string>& playerID,
                                   std::function<void(PlayerAccountPlayerStats&)> onSuccess,
                                   std::function<void()> onError) {
    if (!playerID) {
        PlayerAccountPlayerStats stats;
        if (const LocalPlayerStats& fill = HandOver().localPlayerStats) fill(stats);
        // Set after the fill step, so the account's own history replaces whatever that step put
        // there.
        stats.GameHistory = userProfile.userReadOnlyData.GameHistory;
        // The account's own profile, not owned by the stats.
        stats.profile = std::shared_ptr<PlayerAccountProfile>(std::shared_ptr<void>(), &userProfile);
        // The profile pointer in the stats owns nothing: a kept copy does not extend the account's
        // life.
        if (onSuccess) onSuccess(stats);
        return;
    }
    // Both error paths need onError, so it is wrapped once and copied into each of them.
    const auto failed = [onError] {
        if (onError) onError();
    };
    // The id is copied into the callback because playerID is the caller's reference and may be
    // gone when the profile arrives.
    GetPlayerProfile(
        *playerID,
        [this, id = *playerID, onSuccess = std::move(onSuccess),
         failed](std::shared_ptr<PlayerAccountProfile> profile) {
            ExecuteTyped(
                ServerFunctions::GetPlayerStats, GetPlayerStatsRequest{id},
                [profile, onSuccess](const PlayerAccountPlayerStats& reply) {
                    // The reply is const; the copy can take the team and the profile.
                    PlayerAccountPlayerStats stats = reply;
                    if (const TeamBuilder& build = HandOver().teamBuilder)
                        stats.team = build(stats.TeamConfiguration, stats.PlayerConfigurations);
                    stats.profile = profile;
                    // The profile request brought only account info and statistics. Copying these
                    // two from the reply lets GetPlayerStatisticValue and countryCode() work on
                    // the fetched profile too.
                    profile->playerStatistics = stats.PlayerStatistics;
                    profile->userReadOnlyData.Location = stats.Location;
                    if (onSuccess) onSuccess(stats);
                },
                [failed](const GameEnginePlayerAccountErrorExecute&) { failed(); });
        },
        [failed](const GameEnginePlayerAccountError&) { failed(); });
}

// Shows at once what the profile already holds and swaps in the avatar when it arrives. The label
// and picture are required, while the callbacks and the country image may be left out.
void PlayerAccount::SetProfile(const PlayerAccountProfile& profile, engine::Text& labelName,
                               engine::Image& imageProfile, RankStatusCallback rankStatus,
                               engine::Image* imageCountry, XPBarCallback xpBar, bool refreshAvatar) {
    labelName.SetText(engine::ToUpperInvariant(profile.userDisplayName));
    imageProfile.SetSprite(profile.userProfilePicture);
    if (const auto& title = profile.userAccountInfo.TitleInfo) {
        // An absent URL is treated as an empty one, here and in the comparison below, so the two
        // count as equal.
        const std::string url = title->AvatarUrl.value_or("");
        // The local player's avatar can change while its picture is on its way; another player's profile is
        // read only now, as a fetch makes a new profile.
        const bool local = &profile == &userProfile;
        const engine::Ref<engine::Image> image = &imageProfile;
        // Asked when a picture arrives. If the local player's avatar went from URL A to URL B in
        // the meantime, the late picture of A is dropped. For another player it is enough that the
        // image still exists.
        const auto stillWanted = [this, image, url, local] {
            if (!image) return false;
            if (!local) return true;
            const auto& current = userProfile.userAccountInfo.TitleInfo;
            return current && current->AvatarUrl.value_or("") == url;
        };
        GameEngineCache::Request request = GameEngineCache::Request::DefaultGetAvatar();
        GetAvatarFromURL(
            profile.userPlayerAccountID, url,
            [this, id = profile.userPlayerAccountID, url, image, stillWanted, refreshAvatar](
                std::shared_ptr<engine::Sprite> sprite, GameEngineCache::Result result) {
                if (!sprite || !stillWanted()) return;
                image->SetSprite(sprite);
                // A second request is made only when the caller wants a refresh, the picture came
                // from the cache and the URL is a Facebook one. The cached picture is thus visible
                // while a newer one is fetched, and a picture just downloaded is not requested
                // twice.
                if (!refreshAvatar || !result.WasCached() || !IsFacebookAvatarURL(url)) return;
                GameEngineCache::Request fresh = GameEngineCache::Request::DefaultUpdateAvatar();
                GetAvatarFromURL(
                    id, url,
                    [image, stillWanted](std::shared_ptr<engine::Sprite> fresher, GameEngineCache::Result) {
                        // Without a newer picture the cached one stays on screen.
                        if (fresher && stillWanted()) image->SetSprite(std::move(fresher));
                    },
                    fresh);
            },
            request);
    }
    // Worked out once, so the rank status and the XP bar show the same state.
    const RankInfo rankInfo = RankDefinition::GetRankInfo(profile.xp());
    if (rankStatus) rankStatus(rankInfo, profile.league());
    if (xpBar) xpBar(rankInfo);
    if (imageCountry) {
        std::shared_ptr<engine::Sprite> flag = FlagOfCountry(profile.countryCode());
        // Without a flag the image's whole owner is switched off, so no earlier player's flag
        // remains visible. It is switched on again as soon as a flag is found.
        imageCountry->Owner().SetActive(flag != nullptr);
        if (flag) imageCountry->SetSprite(std::move(flag));
    }
}

// The profile receives the values as texts, while the request's result keeps the original JSON.
void PlayerAccount::UpdateProfileUserData(GameEnginePlayerAccountExecuteRequest& request,
                                          const std::optional<JsonValues>& userData,
                                          const std::optional<JsonValues>& userReadOnlyData) {
    OnUserDataReceived(userProfile, Texts(userData), Texts(userReadOnlyData));
    const auto itself = [](const engine::Json& value) { return value; };
    // User data goes first. As the first writer wins, a key found in both maps keeps its user data
    // value in the result.
    AddMissing(request.resultArguments, userData, itself);
    AddMissing(request.resultArguments, userReadOnlyData, itself);
}

// The same two steps for records as PlayFab delivers them. The order of the two AddMissing calls
// decides here as well which value a shared key keeps.
void PlayerAccount::UpdateProfileUserData(GameEnginePlayerAccountExecuteRequest& request,
                                          const std::optional<UserDataRecords>& userData,
                                          const std::optional<UserDataRecords>& userReadOnlyData) {
    OnUserDataReceived(userProfile, userData, userReadOnlyData);
    // The record's value is wrapped without being parsed.
    const auto recordValue = [](const playfab::UserDataRecord& record) { return engine::Json(record.Value); };
    AddMissing(request.resultArguments, userData, recordValue);
    AddMissing(request.resultArguments, userReadOnlyData, recordValue);
}

// Works in two stages: it applies what the reply carries, then fetches what the reply asks for.
// The first stage stays applied even if the fetch fails. onDone runs at the end of each path,
// whether nothing was asked for, the fetch succeeded or it failed.
void PlayerAccount::UpdateProfile(GameEnginePlayerAccountExecuteRequest& request, const ExecuteResult&,
                                  const GameEnginePlayerAccountBackendUpdateProfileRequest& update,
                                  std::function<void()> onDone) {
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    if (update.UserInventory) {
        UpdateLocalEconomy(update.UserInventory->Inventory, update.UserInventory->VirtualCurrency,
                           update.UserInventory->VirtualCurrencyRechargeTimes);
    }
    // Comes after the inventory, so when the reply has both, these balances are applied last.
    if (update.VirtualCurrency) UpdateLocalEconomy(std::nullopt, update.VirtualCurrency, std::nullopt);
    UpdateProfileUserData(request, update.UserData, update.UserReadOnlyData);
    // An empty list counts as no change and triggers no notification.
    const bool wroteStatistics = update.Statistics && !update.Statistics->empty();
    if (wroteStatistics) WriteStatistics(userProfile, *update.Statistics);
    if (update.PlayerStatistics && !update.PlayerStatistics->empty())
        userProfile.UpdatePlayerStatistics(update.PlayerStatistics);
    // Both kinds of statistics are written before this point, so listeners are told once and find
    // both up to date.
    if (wroteStatistics || (update.PlayerStatistics && !update.PlayerStatistics->empty())) {
        OnAccountInfoUpdated();
        OnStatisticsUpdated();
    }

    playfab::GetPlayerCombinedInfoRequest fetch;
    fetch.PlayFabId = userProfile.userPlayerAccountID;
    auto& asked = fetch.InfoRequestParameters;
    // An empty list asks for everything: {} becomes nullopt, which leaves the request without a
    // key filter, while {"A"} limits it to A.
    const auto keysOrAll = [](const std::vector<std::string>& keys) {
        return keys.empty() ? std::nullopt : std::optional<std::vector<std::string>>(keys);
    };
    if (update.GetUserReadOnlyData) {
        asked.GetUserReadOnlyData = true;
        asked.UserReadOnlyDataKeys = keysOrAll(*update.GetUserReadOnlyData);
    }
    if (update.GetUserData) {
        asked.GetUserData = true;
        asked.UserDataKeys = keysOrAll(*update.GetUserData);
    }
    asked.GetUserInventory = update.GetUserInventory;
    asked.GetUserVirtualCurrency = update.GetUserVirtualCurrency;
    if (update.GetStatistics) {
        asked.GetPlayerStatistics = true;
        asked.PlayerStatisticNames = keysOrAll(*update.GetStatistics);
    }
    if (update.GetPlayerProfile) {
        asked.GetPlayerProfile = true;
        // The constraints must exist before their flags can be set. They name the two values the
        // answer is read for below.
        asked.ProfileConstraints.emplace();
        asked.ProfileConstraints->ShowTotalValueToDateInUsd = true;
        asked.ProfileConstraints->ShowLastLogin = true;
    }
    const bool anything = asked.GetUserReadOnlyData || asked.GetUserData || asked.GetUserInventory ||
                          asked.GetUserVirtualCurrency || asked.GetPlayerStatistics || asked.GetPlayerProfile;
    // With nothing to fetch, onDone runs before this method returns, so a caller cannot count on
    // it coming later.
    if (!anything) return done();
    // The call's request lives until onDone runs.
    Client().GetPlayerCombinedInfo(
        fetch,
        [this, &request, done](const playfab::GetPlayerCombinedInfoResult& answer) {
            if (answer.InfoResultPayload) {
                const auto& payload = *answer.InfoResultPayload;
                // One update carries all three parts; a part the answer lacks is passed on as
                // absent.
                if (payload.UserInventory || payload.UserVirtualCurrency ||
                    payload.UserVirtualCurrencyRechargeTimes)
                    UpdateLocalEconomy(payload.UserInventory, payload.UserVirtualCurrency,
                                       payload.UserVirtualCurrencyRechargeTimes);
                // Keys the reply already put into the request's result keep that first value; the
                // fetch only adds missing ones there.
                if (payload.UserReadOnlyData || payload.UserData)
                    UpdateProfileUserData(request, payload.UserData, payload.UserReadOnlyData);
                if (payload.PlayerProfile) {
                    userProfile.userTotalValue = payload.PlayerProfile->TotalValueToDateInUSD;
                    userProfile.userLastLogin = playfab::ParsePlayFabDate(payload.PlayerProfile->LastLogin);
                }
                // This is a second notification if the reply itself brought statistics too.
                if (payload.PlayerStatistics && !payload.PlayerStatistics->empty()) {
                    WriteStatistics(userProfile, *payload.PlayerStatistics);
                    OnAccountInfoUpdated();
                    OnStatisticsUpdated();
                }
            }
            // Last, so that onDone finds the fetched data applied. It also runs for an answer
            // without a payload.
            done();
        },
        [this, done](const playfab::PlayFabError& failure) {
            // The error is shown, yet onDone still runs, so whoever waits for the update can go
            // on.
            ShowErrorMessage("UpdateProfile", failure);
            done();
        });
}

}  // namespace courtrover
