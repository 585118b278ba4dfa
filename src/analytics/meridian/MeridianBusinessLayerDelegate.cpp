/*
 * Fills event records from the player's account when the session layer asks for them, and passes
 * the answer to "client_init" on as experiment values. The init and session reports are skipped
 * while there is no account; the client init report goes out regardless. A match takes two steps:
 * SetupMatch prepares the record, and ReportMatchEvent sends it once the layer reports the same
 * match id.
 */
#include "analytics/meridian/MeridianBusinessLayerDelegate.h"

#include <exception>
#include <map>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/MeridianEvents.h"
#include "analytics/meridian/ServerContent.h"
#include "engine/core/Log.h"
#include "framework/GameEngineCobalt.h"

namespace courtrover {

namespace {

namespace Events = Tallpine::MeridianEvents;

const PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// The records of this delegate never let a failure reach the session layer.
template <class Record>
void QueueSwallowing(Record& record) {
    // Only exceptions derived from std::exception are caught; they are logged and the record is
    // given up.
    try {
        record.Queue();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("MeridianBusinessLayerDelegate: ") + e.what());
    }
}

// The level and wallets that "init" and "session" both carry.
template <class Record>
void SetLevelAndWallets(Record& record, const PlayerAccount& account) {
    record.SetLevel(account.userProfile.rank());
    record.SetWalletCoin(int64_t{account.GetVirtualCurrencyBalance("CN")});
    record.SetWalletGem(int64_t{account.GetVirtualCurrencyBalance("GM")});
    record.SetWalletTicket(int64_t{account.GetVirtualCurrencyBalance("RT")});
}

// The whole avatar address when the title data asks for it, else its last path element without extension.
std::optional<std::string> AvatarId(const PlayerAccount& account) {
    const std::optional<std::string> url = account.GetAvatarURL();
    // No address means no avatar id, and the caller then leaves the field unset.
    if (!url || url->empty()) return std::nullopt;
    const GameSettings* settings = GameSettings::Loaded();
    // Without loaded settings the short form is used.
    if (settings && settings->AnalyticsSendAvatarURL) return *url;
    std::string name =
        url->substr(url->find_last_of('/') == std::string::npos ? 0 : url->find_last_of('/') + 1);
    // Cuts at the last dot only: "avatars/hero.v2.png" gives "hero.v2". An address ending in a
    // slash leaves nothing and yields no id.
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

Events::List TextList(const std::vector<std::string>& texts) {
    auto list = std::make_shared<Tallpine::Core::JsonValue::List>();
    for (const std::string& text : texts)
        list->emplace_back(text);
    return list;
}

}  // namespace

MeridianBusinessLayerDelegate::MeridianBusinessLayerDelegate() = default;
MeridianBusinessLayerDelegate::~MeridianBusinessLayerDelegate() = default;

void MeridianBusinessLayerDelegate::ReportInitEvent() {
    const PlayerAccount* account = Account();
    if (!account) return;
    Events::Init init;
    std::vector<std::string> connected;
    const auto& profile = account->userProfile;
    if (profile.IsFacebookAccountAndLoggedIn()) connected.push_back("facebook");
    if (profile.IsAppleAccount()) connected.push_back("apple");
    if (profile.IsGooglePlayAccount()) connected.push_back("google_gamer");
    // With no linked account the field stays unset instead of carrying an empty list.
    if (!connected.empty()) init.SetConnectedAccounts(TextList(connected));
    SetLevelAndWallets(init, *account);
    if (const std::optional<std::string> avatar = AvatarId(*account)) init.SetAvatar(*avatar);
    QueueSwallowing(init);
}

void MeridianBusinessLayerDelegate::ReportClientInitEvent() {
    Events::ClientInit clientInit;
    // The answer may come after this run's delegate is gone: it then changes nothing.
    std::weak_ptr<MeridianBusinessLayerDelegate> self = weak_from_this();
    // Sent directly rather than queued, because its answer is needed; the extended record below
    // expects none and is queued.
    clientInit.TransmitWithResponse([self](const Tallpine::Meridian::TransmitResponse& response) {
        if (auto delegate = self.lock()) delegate->OnTransmitEventResponse(response);
    });
    Events::ClientInitExtended extended;
    extended.SetPushNotificationsEnabled(false);
    const auto& notifications = MeridianGameHooks::Current().localNotificationsEnabled;
    // The hook may be unset, which counts as notifications being off; calling an empty function
    // would throw.
    extended.SetLocalNotificationsEnabled(notifications && notifications());
    QueueSwallowing(extended);
}

void MeridianBusinessLayerDelegate::OnTransmitEventResponse(
    const Tallpine::Meridian::TransmitResponse& response) {
    if (response.error != Tallpine::Meridian::TransmitResponseError::None || !response.response) return;
    const PlayerAccount* account = Account();
    // The player may have changed accounts while the request was under way. An answer for another
    // user is dropped, so its experiment values do not reach the current one.
    if (!account || response.response->userId != account->userProfile.userPlayerAccountID) return;
    GameEngineCobalt::Values values;
    for (const auto& content : response.response->contents) {
        // The answer can hold other kinds of content; only active user properties become values.
        const auto* property = dynamic_cast<const Tallpine::UserProperty*>(content.get());
        if (!property || !property->Active()) continue;
        // The first active property of a name wins and later duplicates are ignored. A property
        // without a value is passed on as an empty text.
        const bool known = GameEngineCobalt::Find(values, property->Name()) != nullptr;
        if (!known) values.emplace_back(property->Name(), property->Value().value_or(""));
    }
    // Called even when no property qualified, so the service then receives an empty set.
    if (GameEngineCobalt* cobalt = GameEngineCobalt::Instance()) cobalt->ReceivedValues(values);
}

void MeridianBusinessLayerDelegate::ReportSessionEvent(int64_t durationInSeconds) {
    const PlayerAccount* account = Account();
    if (!account) return;
    Events::Session session;
    session.SetSessionLength(durationInSeconds);
    SetLevelAndWallets(session, *account);
    QueueSwallowing(session);
}

void MeridianBusinessLayerDelegate::SetupMatch(const std::optional<CurrencyPrice>& matchWalletPre,
                                               const std::optional<CurrencyPrice>& matchFee) {
    // Replaces a record that was prepared earlier but never sent.
    match = std::make_unique<Events::Match>();
    const auto& describe = MeridianGameHooks::Current().describeMatch;
    // The hook fills in the record and its result says whether the match was won; without a hook
    // the match counts as not won.
    const bool won = describe && describe(*match);
    if (matchWalletPre) match->SetWalletPreMatch(matchWalletPre->Amount);
    // The balance after the match is known only if wallet and prize share a currency. With 500
    // before and a prize of 200 it is 700 after a win and 500 after a loss.
    if (matchWalletPre && matchFee && matchWalletPre->Currency == matchFee->Currency)
        match->SetWalletPostMatch(matchWalletPre->Amount +
                                  (won && matchFee->Amount > 0 ? matchFee->Amount : 0));
}

void MeridianBusinessLayerDelegate::ReportMatchEvent(const engine::Guid& matchId, int64_t durationInSeconds,
                                                     double /*durationInSecondsWithDecimals*/) {
    // A match timed across a pause is reported at the pause too; only the record prepared for this very
    // match at its end goes out, ids compared as GUIDs.
    if (!match) return;
    const std::optional<engine::Guid> prepared =
        match->IsMatchIdSet() ? engine::Guid::Parse(match->MatchId()) : std::nullopt;
    // A missing or unreadable id, or that of another match, sends nothing and keeps the prepared
    // record for a later call.
    if (!prepared || *prepared != matchId) return;
    // The layer's duration counts from the last start of its match timer, so after a pause it
    // covers only the part since the return.
    match->SetDuration(durationInSeconds);
    QueueSwallowing(*match);
    // Dropped even if queuing failed, so a match goes out at most once.
    match.reset();
}

}  // namespace courtrover
