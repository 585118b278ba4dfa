// The account's leaderboards: a statistic's versions, the player's own entry and the top 100 (world or
// friends), the title data's prizes for the board, and a small in-memory cache of finished boards.

#include <algorithm>
#include <utility>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "engine/core/Time.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

// Answers a leaderboard request from memory or through three back-end calls made one after
// another. GetLeaderboard tries the cache first; otherwise UpdateLeaderboard asks for the
// statistic's versions, then the player's own entry, then the world or friends board, collecting
// the replies in one shared response. UpdateLeaderboardProcess adds the country and the prizes
// from titleData, and BuildLeaderboard turns the whole into the entries to show. The finished
// board is cached unless the request brought its own friends list, and an account reset empties
// the cache.
constexpr int32_t kBoardSize = 100;

playfab::PlayerProfileViewConstraints EntryConstraints() {
    playfab::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    constraints.ShowStatistics = true;
    constraints.ShowLocations = true;
    return constraints;
}

// The country of a profile's first location that has one.
std::optional<std::string> FirstCountry(const std::optional<playfab::PlayerProfileModel>& profile) {
    if (!profile || !profile->Locations) return std::nullopt;
    for (const playfab::LocationModel& location : *profile->Locations)
        if (location.CountryCode) return location.CountryCode;
    return std::nullopt;
}

// The profile's country, avatar, rank and league; the rest is the entry's own.
void ReadProfile(const PlayerAccount& account, const std::optional<playfab::PlayerProfileModel>& profile,
                 LeaderboardEntry& entry) {
    // Only the first location counts here, unlike in FirstCountry: if it has no code, the country
    // is empty even when a later location has one.
    if (profile && profile->Locations && !profile->Locations->empty())
        entry.Country = profile->Locations->front().CountryCode.value_or("");
    if (profile) entry.Avatar = profile->AvatarUrl.value_or("");
    // For the player's own entry a non-empty avatar from the account info replaces the profile's.
    if (entry.PlayFabId == account.userProfile.userPlayerAccountID) {
        const auto& title = account.userProfile.userAccountInfo.TitleInfo;
        if (title && title->AvatarUrl && !title->AvatarUrl->empty()) entry.Avatar = *title->AvatarUrl;
    }
    if (!profile || !profile->Statistics) return;
    bool rankFound = false;
    bool leagueFound = false;
    for (const playfab::StatisticModel& statistic : *profile->Statistics) {
        // The first statistic of each name wins, and the loop ends once both are found. A profile
        // without them leaves the entry's Rank and League at their initial values.
        if (!rankFound && statistic.Name == "XP") {
            entry.Rank = RankDefinition::xpToRank(statistic.Value);
            rankFound = true;
        } else if (!leagueFound && statistic.Name == "League") {
            entry.League = statistic.Value;
            leagueFound = true;
        }
        if (rankFound && leagueFound) break;
    }
}

// A name that is empty after normalisation is replaced by the guest name made from the player's
// ID, so an entry without a display name still gets one.
std::string DisplayNameOr(const std::string& name, const std::string& playFabId) {
    const std::string normalized = PlayerAccount::NormalizeGuestName(name);
    return normalized.empty() ? PlayerAccount::GetGuestName(playFabId) : normalized;
}

}  // namespace

// InitializeLeaderboard and InitializeFriends empty their containers, so a step that fills these
// has to come after them.
void PlayerAccount::Awake() {
    GameEnginePlayerAccount<PlayerAccount>::Awake();
    InitializeAvatarCache();
    InitializeLeaderboard();
    InitializeFriends();
    SessionAwake();
}

void PlayerAccount::InitializeLeaderboard() {
    leaderboardCache.clear();
    // The cache keys hold no player ID while the boards hold the player's own entry, so boards of
    // the previous account would otherwise still be found after a reset.
    onResetPlayerAccount.Subscribe(*this, [this] { InvalidateLeadeboards(); });
}

void PlayerAccount::InvalidateLeadeboards() {
    leaderboardCache.clear();
}

// A friends request for version 4 of "XP" gives "XP_Friends_4", the world board without a version
// just "XP". The current version asked for by number and without one therefore takes two cache
// entries. The request's Friends list is not part of the key, so boards built with it must stay
// out of the cache.
std::string PlayerAccount::GetCacheLeaderboardKey(const LeaderboardRequest& request) {
    std::string key = request.StatisticName;
    if (request.GetFriendsLeaderboard) key += "_Friends";
    if (request.Version) key += "_" + std::to_string(*request.Version);
    return key;
}

void PlayerAccount::CacheLeaderboard(const LeaderboardRequest& request, Leaderboard leaderboard) {
    const GameSettings* settings = GameSettings::Loaded();
    // Without loaded settings the board lives 0 seconds, so the next read already finds it
    // expired.
    engine::DateTime expiry = engine::Time::UtcNow() +
                              engine::TimeSpan::FromSeconds(settings ? settings->LeaderboardCacheSeconds : 0);
    // A board must not outlive its version: stored at 12:00 for 300 seconds with a reset at 12:02,
    // it expires at 12:02 and not at 12:05.
    if (leaderboard.nextReset && expiry > *leaderboard.nextReset) expiry = *leaderboard.nextReset;
    leaderboard.cacheExpireTime = expiry;
    leaderboardCache.insert_or_assign(GetCacheLeaderboardKey(request), std::move(leaderboard));
}

// The pointer leads into leaderboardCache and is good only until that entry is replaced or erased
// or the cache is cleared. An expired entry is removed when it is read; one without an expiry time
// counts as expired.
const Leaderboard* PlayerAccount::GetLeaderboardCached(const LeaderboardRequest& request) {
    const auto found = leaderboardCache.find(GetCacheLeaderboardKey(request));
    if (found == leaderboardCache.end()) return nullptr;
    const auto& expiry = found->second.cacheExpireTime;
    if (expiry && *expiry > engine::Time::UtcNow()) return &found->second;
    leaderboardCache.erase(found);
    return nullptr;
}

void PlayerAccount::GetLeaderboard(const LeaderboardRequest& request, LeaderboardCallback result,
                                   AccountErrorCallback error) {
    // Friends boards are never answered from the cache.
    if (const Leaderboard* cached = GetLeaderboardCached(request); cached && !request.Friends) {
        if (result) result(*cached);
        return;
    }
    // This comes after the cache lookup, so a cached board is delivered even in a state in which
    // no request may be sent.
    if (ErrorOnInvalidState("GetLeaderboard", error)) return;
    UpdateLeaderboard(
        request,
        [this, request, result = std::move(result)](LeaderboardResponse& response) {
            Leaderboard board = BuildLeaderboard(request, response);
            if (!request.Friends) CacheLeaderboard(request, board);
            if (result) result(board);
        },
        std::move(error));
}

// Each request goes out from the success callback of the one before, and the shared response lives
// as long as the callbacks that hold it. A failure at any step goes to error, and result is then
// not called.
void PlayerAccount::UpdateLeaderboard(const LeaderboardRequest& request, LeaderboardResponseCallback result,
                                      AccountErrorCallback error) {
    auto response = std::make_shared<LeaderboardResponse>();
    const auto failed = [this, error](const playfab::PlayFabError& failure) {
        const GameEnginePlayerAccountError formatted = FormatError(failure);
        if (error) error(formatted);
    };
    playfab::GetPlayerStatisticVersionsRequest versionsRequest;
    versionsRequest.StatisticName = request.StatisticName;
    Client().GetPlayerStatisticVersions(
        versionsRequest,
        [this, request, response, result, error,
         failed](const playfab::GetPlayerStatisticVersionsResult& answer) {
            playfab::GetPlayerStatisticVersionsResult versions = answer;
            auto& list = versions.StatisticVersions;
            // The previous and the current version, oldest first.
            if (list && list->size() > 2) list->erase(list->begin(), list->end() - 2);
            const int32_t last = list && !list->empty() ? static_cast<int32_t>(list->back().Version) : 0;
            if (request.Version) {
                // With 6 as the last version, 5 and 6 can be asked for and 4 ends in
                // VersionUnavailable before another request is sent. With 0 as the last there is
                // no previous version, so the oldest is 0 too.
                const int32_t oldest = last > 0 ? last - 1 : last;
                if (*request.Version < oldest) {
                    if (error)
                        error(FormatError("The leaderboard version is no longer available",
                                          playfab::PlayFabErrorCode::VersionUnavailable));
                    return;
                }
            }
            // Both following requests name this version, so the player's entry and the board
            // belong together even if the statistic resets between the two calls.
            const int32_t version = request.Version.value_or(last);
            response->StatisticVersions = std::move(versions);
            playfab::GetLeaderboardAroundPlayerRequest own;
            own.StatisticName = request.StatisticName;
            own.Version = version;
            // One result around the player is the player's own entry alone; BuildLeaderboard
            // accepts the reply only if it holds exactly one.
            own.MaxResultsCount = 1;
            own.ProfileConstraints = EntryConstraints();
            Client().GetLeaderboardAroundPlayer(
                own,
                [this, request, response, result, error, failed,
                 version](const playfab::GetLeaderboardAroundPlayerResult& playerEntry) {
                    response->PlayerEntry = playerEntry;
                    // The friends and the world request answer with the same result type, so both
                    // branches end in this one callback.
                    const auto board = [this, request, response, result,
                                        error](const playfab::GetLeaderboardResult& leaderboard) {
                        response->Leaderboard = leaderboard;
                        UpdateLeaderboardProcess(request, *response, result, error);
                    };
                    if (request.GetFriendsLeaderboard) {
                        playfab::GetFriendLeaderboardRequest friends;
                        friends.StatisticName = request.StatisticName;
                        friends.Version = version;
                        friends.StartPosition = 0;
                        friends.MaxResultsCount = kBoardSize;
                        friends.IncludeFacebookFriends = true;
                        friends.ProfileConstraints = EntryConstraints();
                        Client().GetFriendLeaderboard(friends, board, failed);
                    } else {
                        playfab::GetLeaderboardRequest world;
                        world.StatisticName = request.StatisticName;
                        world.Version = version;
                        world.StartPosition = 0;
                        world.MaxResultsCount = kBoardSize;
                        world.ProfileConstraints = EntryConstraints();
                        Client().GetLeaderboard(world, board, failed);
                    }
                },
                failed);
        },
        failed);
}

void PlayerAccount::UpdateLeaderboardProcess(const LeaderboardRequest& request, LeaderboardResponse& response,
                                             const LeaderboardResponseCallback& result,
                                             const AccountErrorCallback&) {
    response.Location.reset();
    if (response.PlayerEntry && response.PlayerEntry->Leaderboard) {
        for (const playfab::PlayerLeaderboardEntry& entry : *response.PlayerEntry->Leaderboard) {
            if (auto country = FirstCountry(entry.Profile)) {
                response.Location = std::move(country);
                break;
            }
        }
    }
    // The title data is searched by the normalised name, so one "Country" definition serves the
    // boards of all countries.
    const std::string name = NormalizeLeaderboardName(request.StatisticName);
    if (titleData && titleData->Leaderboard) {
        for (const auto& definition : titleData->Leaderboard->Definitions) {
            for (const std::string& leaderboard : definition.Leaderboards) {
                // The search goes on after a match: if several definitions name the board, the
                // ranks of all of them are added in their order.
                if (leaderboard != name) continue;
                for (const auto& rank : definition.Ranks) {
                    LeaderboardPrizesRank prize;
                    prize.RankMin = rank.RankMin;
                    prize.RankMax = rank.RankMax;
                    // A prize without content has no currency and no amount.
                    if (!rank.CardPack.Content.empty()) {
                        prize.Currency = rank.CardPack.Content.front().Currency;
                        prize.Amount = rank.CardPack.Content.front().Amount;
                    }
                    // Prizes is created with the first rank found, so a board without any prize
                    // rank leaves it absent rather than empty.
                    if (!response.Prizes) response.Prizes.emplace();
                    response.Prizes->Ranks.push_back(std::move(prize));
                }
            }
        }
    }
    if (result) result(response);
}

// "CountryFR" becomes "Country" and "XP" stays as it is; the prefix is compared with its case.
std::string PlayerAccount::NormalizeLeaderboardName(const std::string& leaderboardName) {
    return leaderboardName.starts_with("Country") ? "Country" : leaderboardName;
}

LeaderboardEntry PlayerAccount::BuildLeaderboardEntry(const playfab::PlayerLeaderboardEntry& entry) const {
    LeaderboardEntry built;
    built.PlayFabId = entry.PlayFabId.value_or("");
    built.DisplayName = DisplayNameOr(entry.DisplayName.value_or(""), built.PlayFabId);
    // The back end counts positions from 0, the shown board from 1: position 0 becomes 1.
    built.Position = entry.Position + 1;
    built.Score = entry.StatValue;
    ReadProfile(*this, entry.Profile, built);
    return built;
}

LeaderboardEntry PlayerAccount::BuildLeaderboardEntry(const playfab::FriendInfo& entry) const {
    LeaderboardEntry built;
    built.PlayFabId = entry.FriendPlayFabId.value_or("");
    built.DisplayName = DisplayNameOr(entry.TitleDisplayName.value_or(""), built.PlayFabId);
    // The position is only a placeholder, which BuildLeaderboard overwrites when it appends
    // friends without a score.
    built.Position = 1;
    built.Score = 0;
    ReadProfile(*this, entry.Profile, built);
    return built;
}

Leaderboard PlayerAccount::BuildLeaderboard(const LeaderboardRequest& request,
                                            const LeaderboardResponse& response) const {
    Leaderboard board;
    board.Prizes = response.Prizes;
    board.StatisticVersions = response.StatisticVersions;
    if (board.StatisticVersions && board.StatisticVersions->StatisticVersions) {
        const auto& versions = *board.StatisticVersions->StatisticVersions;
        if (!versions.empty()) board.StatisticVersionCurrent = versions.back();
        // With a single version the previous one stays unset.
        if (versions.size() >= 2) board.StatisticVersionPrevious = versions[versions.size() - 2];
    }
    // The reset time comes with the player's own entry; CacheLeaderboard uses it to limit the
    // board's life.
    if (response.PlayerEntry) board.nextReset = playfab::ParsePlayFabDate(response.PlayerEntry->NextReset);

    // A copy, because friends found among the scored entries are struck off it; those left at the
    // end have no score.
    std::optional<std::vector<playfab::FriendInfo>> friends = request.Friends;
    // This is the player's position counted from 0 as the back end sends it, with -1 for not on
    // the board, whereas highest holds a shown position counted from 1.
    int32_t position = -1;
    int32_t highest = 0;
    if (response.Leaderboard && response.Leaderboard->Leaderboard) {
        const auto& list = *response.Leaderboard->Leaderboard;
        board.entries.reserve(list.size());
        for (const playfab::PlayerLeaderboardEntry& entry : list) {
            // An entry dropped here does not strike its friend off the list, so that friend is
            // appended below with a score of 0.
            if (entry.StatValue <= 0) continue;
            LeaderboardEntry built = BuildLeaderboardEntry(entry);
            if (built.PlayFabId == userProfile.userPlayerAccountID) position = entry.Position;
            highest = std::max(highest, built.Position);
            if (friends) {
                const auto found =
                    std::find_if(friends->begin(), friends->end(), [&](const auto& friendInfo) {
                        return friendInfo.FriendPlayFabId.value_or("") == built.PlayFabId;
                    });
                if (found != friends->end()) friends->erase(found);
            }
            board.entries.push_back(std::move(built));
        }
    }
    if (friends) {
        // Friends without a score follow the scored entries; the player without one follows them.
        for (const playfab::FriendInfo& friendInfo : *friends) {
            // Scored and unscored entries together stay within the board size of 100; the player's
            // separate entry is not counted.
            if (board.entries.size() >= static_cast<size_t>(kBoardSize)) break;
            LeaderboardEntry built = BuildLeaderboardEntry(friendInfo);
            // After scored entries at 1, 2 and 3, two friends without a score get 4 and 5, and a
            // player without one then gets 6.
            built.Position = ++highest;
            board.entries.push_back(std::move(built));
        }
    }
    const auto* own = response.PlayerEntry && response.PlayerEntry->Leaderboard
                          ? &*response.PlayerEntry->Leaderboard
                          : nullptr;
    // A player without a score gets an entry of their own only when the request brought a friends
    // list.
    if (own && own->size() == 1 && (own->front().StatValue > 0 || request.Friends)) {
        LeaderboardEntry entry = BuildLeaderboardEntry(own->front());
        // The own entry was fetched by its place among all players, which is wrong for a friends
        // board: a player at 5000 in the world but at index 2 of the friends has to show 3. On a
        // world board, a player outside the fetched entries keeps the place from the own reply.
        if (position >= 0) {
            entry.Position = position + 1;
        } else if (request.Friends) {
            entry.Position = highest + 1;
        }
        board.playerEntry = std::move(entry);
    }
    return board;
}

}  // namespace courtrover
