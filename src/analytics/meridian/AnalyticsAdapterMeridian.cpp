/*
 * Connects the hub to the Meridian client and its session layer, and turns game codes into the
 * identifiers that analytics records carry. The first successful login creates
 * _businessLayerDelegate and sets up the session layer; later logins only switch the user if the
 * account differs. MatchConfigured stores prize and wallet balance, and MatchEnded hands both to
 * the delegate before it ends the match, so the expected order is configure, start, end. Match
 * facts come through MeridianGameHooks, whose functions may be unset and are therefore tested
 * before they are called.
 */
#include "analytics/meridian/AnalyticsAdapterMeridian.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/PlayerAccount.h"
#include "analytics/meridian/EnvironmentsDefinition.h"
#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianBusinessLayer.h"
#include "analytics/meridian/MeridianBusinessLayerDelegate.h"
#include "analytics/meridian/MeridianLogger.h"
#include "competition/StadiumManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/text/Ascii.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameProfile.h"
#include "goals/Mission.h"

namespace courtrover {

namespace {

using BuildType = GameEngineBuildSettings::BuildType;

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// Empty when no account is awake; HasUserIdChanged compares that empty text like any other id.
std::string AccountID() {
    const PlayerAccount* account = Account();
    return account ? account->userProfile.userPlayerAccountID : std::string();
}

// Matches anywhere in the text and minds the case, so the store id checks below do not depend on a
// prefix.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The flag rule of a mission id: the letter when the optional flag is present and true.
void AppendFlag(std::string& id, const std::optional<bool>& flag, const char* letter) {
    if (flag.value_or(false)) id += letter;
}

}  // namespace

MeridianGameHooks& MeridianGameHooks::Current() {
    return engine::RunService<MeridianGameHooks>();
}

AnalyticsAdapterMeridian::AnalyticsAdapterMeridian() = default;
AnalyticsAdapterMeridian::~AnalyticsAdapterMeridian() = default;

// ---- login, ready and the match hand-over ----

void AnalyticsAdapterMeridian::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    GameEngineAnalyticsAdapter::OnPlayerLogin(result);
    const PlayerAccount* account = Account();
    // The account and the login result must both report success; a failed login neither sets up
    // the session layer nor changes its user.
    if (!account || !account->IsUserLoggedIn() || !result.Succeeded()) return;
    const std::string accountID = AccountID();
    // The delegate doubles as the mark that the set-up has been done. The member keeps it alive,
    // because Setup receives only the raw pointer.
    if (!_businessLayerDelegate) {
        _businessLayerDelegate = std::make_shared<MeridianBusinessLayerDelegate>();
        // Has to come before Setup, as the hook points the client at this run's back end and files
        // ahead of its first use.
        if (const auto& prepare = MeridianGameHooks::Current().prepareClient) prepare();
        Tallpine::MeridianBusinessLayer::Instance().Setup(GetEnvironmentProperties(),
                                                          _businessLayerDelegate.get(), accountID);
        if (GameEngineCobalt* cobalt = GameEngineCobalt::Instance()) cobalt->SubscribeToMeridian();
        // Setup has already received the account id, so the user check below is for later logins.
        return;
    }
    // A repeated login of the same account changes nothing. For another account Cobalt is reset
    // first, and then the session layer gets the new id.
    if (HasUserIdChanged()) {
        if (GameEngineCobalt* cobalt = GameEngineCobalt::Instance()) cobalt->Reset();
        Tallpine::MeridianBusinessLayer::Instance().SetUserId(accountID);
    }
}

std::optional<Tallpine::Meridian::EnvironmentProperties>
AnalyticsAdapterMeridian::GetEnvironmentProperties() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    const BuildType type = settings ? settings->buildType : BuildType::Development;
    switch (type) {
        case BuildType::Development:
        case BuildType::Staging:
            return Tallpine::MeridianEvents::EnvironmentsDefinition::GetEnvironmentProperties("staging");
        case BuildType::Production:
            return Tallpine::MeridianEvents::EnvironmentsDefinition::GetEnvironmentProperties("production");
    }
    // Reached only with a value outside the three enumerators; each of those returns in the
    // switch.
    return std::nullopt;
}

bool AnalyticsAdapterMeridian::HasUserIdChanged() const {
    return Tallpine::Meridian::Singleton::client().UserId() != AccountID();
}

void AnalyticsAdapterMeridian::OnPlayerReady() {
    if (_isInitialized) return;
    // This class overrides Initialize with an empty body, so the base version is called by its
    // qualified name here. That moves the real initialization to the moment the player is ready,
    // and _isInitialized keeps a second call from repeating it.
    GameEngineAnalyticsAdapter::Initialize();
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    EnableLogger(profile && profile->debugAnalytics);
    _isInitialized = true;
}

void AnalyticsAdapterMeridian::EnableLogger(bool enable) {
    Tallpine::MeridianLogger& logger = Tallpine::Meridian::Singleton::instance().Logger();
    logger.LogInfo = enable;
    logger.LogWarnings = enable;
    logger.LogErrors = enable;
}

void AnalyticsAdapterMeridian::MatchConfigured(const std::string& matchID, const std::string& stadiumID) {
    const MeridianGameHooks& hooks = MeridianGameHooks::Current();
    // Without the hook, or for a match that charges no arena fee, neither prize nor wallet is
    // recorded.
    if (!hooks.hasMatchFee || !hooks.hasMatchFee(matchID)) return;
    std::optional<StadiumCurrencyAmount> prize;
    if (const StadiumManager* stadiums = StadiumManager::InstanceIfAwake())
        prize = StadiumManager::GetStadiumPrize(stadiums->GetStadium(stadiumID).get());
    // The stored prize is in "CN" in either case: a prize of 500 CN is kept as it is, while one of
    // 20 GM, or none at all, becomes 0 CN.
    _matchPrize = prize && prize->Currency == "CN" ? CurrencyPrice{prize->Currency, prize->Amount}
                                                   : CurrencyPrice{"CN", 0};
    const PlayerAccount* account = Account();
    // Read at set-up time and in the prize's currency, so that balance and prize can be compared
    // directly.
    _matchWalletPre = {_matchPrize.Currency,
                       account ? account->GetVirtualCurrencyBalance(_matchPrize.Currency) : 0};
}

void AnalyticsAdapterMeridian::MatchStarted(const std::string& matchID) {
    if (matchID.empty()) return;
    // The session layer times matches by GUID; an id of another form cannot be handed over.
    const std::optional<engine::Guid> guid = engine::Guid::Parse(matchID);
    if (!guid) {
        engine::Log::Warning("AnalyticsAdapterMeridian: match id " + matchID +
                             " is no GUID, the match is not timed");
        return;
    }
    Tallpine::MeridianBusinessLayer::Instance().OnMatchStart(guid);
}

void AnalyticsAdapterMeridian::MatchEnded() {
    const MeridianGameHooks& hooks = MeridianGameHooks::Current();
    if (!hooks.currentMatchID || !hooks.currentMatchID()) return;
    // The delegate has to hold wallet and prize by the time OnMatchEnd runs, hence this order.
    if (_businessLayerDelegate) _businessLayerDelegate->SetupMatch(_matchWalletPre, _matchPrize);
    Tallpine::MeridianBusinessLayer::Instance().OnMatchEnd();
}

// ---- identifiers ----

std::string AnalyticsAdapterMeridian::GetCurrencyId(const std::optional<std::string>& currencyName) {
    if (!currencyName) return "";
    // The codes are compared with their case. Two pairs share one name each, so "SD" and "GD"
    // cannot be told apart afterwards. An unlisted code is passed on in lower case: "AB" becomes
    // "ab".
    const std::string& code = *currencyName;
    if (code == "CN") return "coin";
    if (code == "GM") return "gem";
    if (code == "SD" || code == "GD") return "lucky_dunk";
    if (code == "LT" || code == "RT") return "rover_ticket";
    return engine::ToLowerAscii(code);
}

bool AnalyticsAdapterMeridian::IsVirtualCurrency(const std::optional<std::string>& currency, bool moneyOnly) {
    if (!currency) return false;
    if (*currency == "GM" || *currency == "CN") return true;
    // With moneyOnly the slam dunk codes "SD" and "GD" are left out and just "GM" and "CN" count.
    return !moneyOnly && (*currency == "SD" || *currency == "GD");
}

// Limits a league index to the leagues in the title data. With 10 configured leagues, 12 becomes 9
// and -1 becomes 0; without an account, title data or a readable list the count stays 0 and the
// result is 0.
int32_t AnalyticsAdapterMeridian::ClampLeague(int32_t league) {
    int32_t count = 0;
    const PlayerAccount* account = Account();
    if (account && account->titleData && account->titleData->Leagues) {
        const engine::Json& leagues = *account->titleData->Leagues;
        if (const auto found = leagues.find("LeagueConfigurations");
            found != leagues.end() && found->is_array())
            count = static_cast<int32_t>(found->size());
    }
    // The inner max keeps the upper bound from falling to -1 when there are no leagues, since
    // std::clamp requires a lower bound that is not above the upper one.
    return std::clamp(league, 0, std::max(0, count - 1));
}

std::string AnalyticsAdapterMeridian::GetLeagueID(int32_t league) {
    // The position in this table is the league index, so names may only be appended, not
    // reordered.
    static constexpr const char* kLeagues[] = {"brass", "iron",    "copper",   "bronze",    "silver",
                                               "gold",  "diamond", "champion", "legendary", "all_stars"};
    const int32_t clamped = ClampLeague(league);
    // The fallback needs more configured leagues than names. With 12 leagues, index 15 is clamped
    // to 11, finds no name and gives "unknown[15]", showing the value that was asked for and not
    // the clamped one.
    if (clamped < static_cast<int32_t>(std::size(kLeagues))) return kLeagues[clamped];
    return "unknown[" + std::to_string(league) + "]";
}

std::string AnalyticsAdapterMeridian::GetMissionID(const Mission& mission) {
    // Builds the id from the parts that are present, in a fixed order. Type "WinMatch" with no sub
    // type, stadium "Harbor", the tutorial flag set and a requested value of 3 gives
    // "winmatch_harbor_t_3".
    std::string id = engine::ToLowerAscii(mission.Type) + "_";
    if (!mission.SubType.empty()) id += engine::ToLowerAscii(mission.SubType) + "_";
    if (!mission.Stadium.empty()) id += engine::ToLowerAscii(mission.Stadium) + "_";
    AppendFlag(id, mission.Tutorial, "t_");
    AppendFlag(id, mission.League, "l_");
    AppendFlag(id, mission.Consecutive, "c_");
    return id + std::to_string(mission.RequestedValue);
}

std::string AnalyticsAdapterMeridian::GetMissionRarityString(const Mission& /*mission*/) {
    // The back end's missions carry no rarity, so every one counts as common; an epic mission would be
    // "epic" and a rare one "rare".
    return "common";
}

std::string AnalyticsAdapterMeridian::GetIAPProductFamily(const std::optional<std::string>& storeID) {
    if (!storeID) return "Standard Shop";
    // The promotion check stands first, so an id that also contains one of the feature parts still
    // counts as a promotion.
    if (Contains(*storeID, "iap.promo")) return "Promotion";
    if (Contains(*storeID, "iap.slamdunkgolden") || Contains(*storeID, "iap.seasonpass.premium"))
        return "Feature";
    return "Standard Shop";
}

std::string AnalyticsAdapterMeridian::GetIAPProductSubFamily(
    const std::optional<std::string>& storeID) const {
    if (!storeID) return "";
    // A promotion without a remembered sub family falls through to the table and is judged by the
    // rest of its id.
    if (Contains(*storeID, "iap.promo") && lastPurchasedPromo) return *lastPurchasedPromo;
    static constexpr std::pair<const char*, const char*> kRows[] = {
        {"iap.slamdunkgolden", "luck_dunk"},
        {"iap.seasonpass.premium", "Season Pass Premium"},
        {"iap.gems", "Gems"},
        {"iap.coins", "Coins"},
        {"iap.legendarydailydeal", "Legendary Daily Deal"},
        {"iap.piggybank", "Piggy Bank"},
        {"RoverTickets", "rover_tickets"},
        {"iap.seasonal", "Seasonal Pack"},
        {"iap.throwbackkit", "Throwback Kit"},
    };
    // The first matching row wins, so a more specific part would have to stand above a general
    // one.
    for (const auto& [part, subFamily] : kRows)
        if (Contains(*storeID, part)) return subFamily;
    return "";
}

std::string AnalyticsAdapterMeridian::GetIAPProductID(const std::optional<std::string>& storeID) const {
    if (!storeID) return "";
    // A promotion is named by the metadata stored before the purchase, so this must be called
    // before that metadata is reset.
    if (Contains(*storeID, "iap.promo") && lastPurchaseMetaData && lastPurchaseMetaData->Valid)
        return lastPurchaseMetaData->GetProductSubFamily();
    static constexpr std::string_view kPrefix = "courtrover.iap.";
    std::string id = *storeID;
    // Removes each occurrence of the prefix and searches on from the cut:
    // "courtrover.iap.gems.small" becomes "gems.small". An id without the prefix is returned
    // unchanged.
    for (size_t at = id.find(kPrefix); at != std::string::npos; at = id.find(kPrefix, at))
        id.erase(at, kPrefix.size());
    return id;
}

Tallpine::MeridianEvents::List AnalyticsAdapterMeridian::RecordList(
    const std::vector<engine::Json>& entries) {
    // Empty input still gives a list, never a null pointer, so callers may ask it for empty()
    // directly.
    auto list = std::make_shared<Tallpine::Core::JsonValue::List>();
    list->reserve(entries.size());
    for (const engine::Json& entry : entries)
        list->push_back(Tallpine::Core::JsonValue::Tree(entry));
    return list;
}

void AnalyticsAdapterMeridian::LogEventException(const std::string& evt, const std::exception* e) {
    // The exception is only read during this call, which lets Send pass the address of the one it
    // has just caught.
    if (!e) return;
    engine::Log::Error(std::string("AnalyticsAdapterMeridian: ") + e->what());
    PlayerAccount* account = Account();
    // The error log above is written in any case; the back end's event needs an account and the
    // title data's consent.
    if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnClientAnalyticsError)
        return;
    account->WriteClientErrorEvent(e->what(), engine::Json{{"Event", evt}, {"Exception", e->what()}});
}

}  // namespace courtrover
