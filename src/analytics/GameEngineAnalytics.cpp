/*
 * Passes game events on to a list of analytics adapters, calling the matching method on them in
 * list order. The template builder creates the hub and its adapters from build data, and Awake
 * initializes them and then subscribes to the account's events. Most event methods go through
 * FanOut, which asks AllowEvents once and then lets Walk call the adapters; a few use Walk
 * directly with another filter and skip that gate. The hub also keeps the session id, the last
 * seen currency balances, the state of the rewarded video and a queue of play-time milestones. A
 * login fills that queue and Update drains it, one milestone per delay, recording the consumed ids
 * in storage.
 */
#include "analytics/GameEngineAnalytics.h"

#include <algorithm>
#include <cstdint>

#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameSettings.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "analytics/adjust/AnalyticsAdapterAdjust.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "sdk/playfab/PlayFabEconomyModels.h"
#include "shop/CardPack.h"
#include "shop/CardPackHooks.h"
#include "shop/ShopItem.h"

namespace courtrover {

namespace {

using Adapter = GameEngineAnalyticsAdapter;

// Used by FanOut: neither the component's enabled state nor its events switch is looked at, so an
// adapter receives gated events even with both off.
bool EveryAdapter(const Adapter&) {
    return true;
}
// Selects by component state, for initialization and shop updates.
bool EnabledComponent(const Adapter& adapter) {
    return adapter.Enabled();
}
// Selects by the events switch, which is independent of the component's enabled state; used for
// starting, stopping and resetting.
bool TakesPartInEvents(const Adapter& adapter) {
    return adapter.isEnabledEvents;
}

// The leading space belongs to the result, so callers append it without a separator: 50 of "GM"
// gives " 50 GM", and a missing price adds nothing at all.
std::string Price(const std::optional<CurrencyPrice>& price) {
    return price ? " " + std::to_string(price->Amount) + " " + price->Currency : std::string();
}

// Despite the name, bySubType switches the list to SubType values. Two packs with UIDs "a" and "b"
// give "a,b", and an empty list gives empty text.
std::string JoinedUIDs(const std::vector<CardPack>& cardPacks, bool bySubType) {
    std::string joined;
    for (const CardPack& pack : cardPacks)
        joined += (joined.empty() ? "" : ",") + (bySubType ? pack.SubType : pack.UID);
    return joined;
}

// The logged-in profile's account id; none without an account or a login.
std::optional<std::string> LoggedInAccountID() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return std::nullopt;
    return account->userProfile.userPlayerAccountID;
}

// Stricter than having an account object: the account must also report a logged-in user.
bool UserLoggedIn() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->IsUserLoggedIn();
}

// Whether a - b is below 0 in 32-bit arithmetic, as the milestone check compares play time.
bool DifferenceBelowZero(int32_t a, int32_t b) {
    // Subtracting as unsigned wraps instead of overflowing, which signed subtraction must not do.
    // For 60 and 75 the result is -15, so true; for equal values it is 0, so false.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)) < 0;
}

// One adapter of the template: its kind, the component's enabled state and its events switch.
struct AnalyticsAdapterSettings {
    std::string type;
    bool enabled = true;
    bool isEnabledEvents = false;
};

// The hub's editor values in the build data.
struct AnalyticsSettings {
    bool enabledInit = false;
    bool enabledEvents = false;
    // Seconds between two milestone checks, counted down by frame time.
    float sessionEventDelay = 10;
    std::vector<AnalyticsAdapterSettings> analyticsFrameworks;
};

ENGINE_RECORD(AnalyticsAdapterSettings, type, enabled, isEnabledEvents);
ENGINE_RECORD(AnalyticsSettings, enabledInit, enabledEvents, sessionEventDelay, analyticsFrameworks);

// The adapters the game has, by the kind the build data names; an unknown kind leaves its entry empty, and
// every walk passes it over.
Adapter* AddAdapter(engine::SceneObject& root, const std::string& type) {
    // The component is added to the root object and a plain pointer to it is handed back, so the
    // caller must not delete it.
    if (type == "Meridian") return &root.AddComponent<AnalyticsAdapterMeridian>();
    if (type == "Adjust") return &root.AddComponent<AnalyticsAdapterAdjust>();
    return nullptr;
}

}  // namespace

// Registers a builder that puts the hub and its adapters on one root object. Without the build
// data text the hub keeps its own default settings and has no adapters, so every walk does
// nothing.
void GameEngineAnalytics::RegisterTemplate() {
    engine::Templates::Register(std::string(templateAttribute.Name), [](engine::SceneObject& root) {
        GameEngineAnalytics& hub = root.AddComponent<GameEngineAnalytics>();
        const std::optional<std::string> text = engine::Resources::LoadText("GameEngineAnalytics");
        if (!text) return;
        AnalyticsSettings settings;
        engine::MappingProblems problems;
        // Mapping problems are logged as warnings and don't stop the set-up; the settings are used
        // as they stand after the mapping.
        engine::FromJsonText(*text, settings, &problems);
        for (const auto& problem : problems)
            engine::Log::Warning("GameEngineAnalytics: " + problem.ToString());
        hub.enabledInit = settings.enabledInit;
        hub.enabledEvents = settings.enabledEvents;
        hub.sessionEventDelay = settings.sessionEventDelay;
        for (const AnalyticsAdapterSettings& entry : settings.analyticsFrameworks) {
            Adapter* adapter = AddAdapter(root, entry.type);
            if (adapter) {
                // The two switches are stored separately because different walks read them: the
                // first decides whether Awake initializes the adapter, the second whether it gets
                // start, stop and reset calls.
                adapter->SetEnabled(entry.enabled);
                adapter->isEnabledEvents = entry.isEnabledEvents;
            } else {
                engine::Log::Warning("GameEngineAnalytics: no adapter " + entry.type + " in this build");
            }
            // A null entry is added for an unknown kind too, so the list keeps the length and
            // order of the build data.
            hub.analyticsFrameworks.emplace_back(adapter);
        }
    });
}

// Params comes from the adapter method and Args from the call, deduced apart so that an argument
// may convert to the parameter's type. Arguments are passed as const references and never moved,
// because the same values go to several adapters.
template <class Filter, class... Params, class... Args>
void GameEngineAnalytics::Walk(Filter keep, void (Adapter::*operation)(Params...), const Args&... args) {
    // The list never changes after creation; an adapter's failure is the caller's, and ends the walk.
    for (const engine::Ref<Adapter>& entry : analyticsFrameworks) {
        Adapter* adapter = entry.Get();
        if (adapter && keep(*adapter)) (adapter->*operation)(args...);
    }
}

// The usual route for an event. The gate is asked once per event, before the first adapter, so an
// event is either offered to the whole list or to nobody.
template <class... Params, class... Args>
void GameEngineAnalytics::FanOut(void (Adapter::*operation)(Params...), const Args&... args) {
    if (AllowEvents()) Walk(&EveryAdapter, operation, args...);
}

// ---- creation and the frame ----

void GameEngineAnalytics::Awake() {
    // With this off, no adapter is initialized and no account event is subscribed to. AllowEvents
    // checks the same flag, so direct event calls don't reach the adapters through FanOut either.
    if (!enabledInit) return;
    rewardedVideoInfo = RewardedVideoInfo{};
    // Adapters are initialized before the subscriptions below, so no account event arriving
    // through them can reach an adapter ahead of its Initialize.
    Walk(&EnabledComponent, &Adapter::Initialize);
    PlayerAccount::onSessionEnded.Subscribe(*this, [this](bool timeOut) { OnSessionEnded(timeOut); });
    PlayerAccount::onSessionStarted.Subscribe(*this, [this] { OnSessionStarted(); });
    PlayerAccount::onSessionPaused.Subscribe(*this, [this] { OnSessionPaused(); });
    PlayerAccount::onSessionResumed.Subscribe(*this, [this] { OnSessionResumed(); });
    PlayerAccount::onVirtualCurrencyChanged.Subscribe(*this, [this] { OnVirtualCurrencyChanged(); });
    PlayerAccount::onPlayerLoginWithResult.Subscribe(
        *this, [this](const GameEnginePlayerAccountLoginResult& result) { OnPlayerLogin(result); });
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { OnResetPlayerAccount(); });
    PlayerAccount::onAccountInfoUpdated.Subscribe(*this, [this] { OnAccountInfoUpdated(); });
}

void GameEngineAnalytics::Update() {
    UpdateSessionEvents(engine::Time::DeltaTime());
}

// ---- gates and look-ups ----

bool GameEngineAnalytics::AllowEvents() const {
    // This build never runs inside an editor, so the editor's switch has nothing to decide.
    if (const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
        autoplay && !autoplay->IsAnalyticsEnabled)
        return false;
    // Only a known account id can match the list. Before login, or without loaded settings, this
    // check blocks nothing and the decision falls to the flags below.
    if (const GameSettings* settings = GameSettings::Loaded(); settings && settings->AnalyticsDisabledUsers) {
        const std::optional<std::string> accountID = LoggedInAccountID();
        const std::vector<std::string>& disabled = *settings->AnalyticsDisabledUsers;
        if (accountID && std::find(disabled.begin(), disabled.end(), *accountID) != disabled.end())
            return false;
    }
    // A missing profile doesn't block events; only a profile that is awake and has
    // disableAnalytics set does. Both hub switches must be on.
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return enabledInit && enabledEvents && !(profile && profile->disableAnalytics);
}

// Promotion events are allowed unless loaded settings turn them off, so missing settings mean yes.
bool GameEngineAnalytics::AllowPromotionAnalytics() {
    const GameSettings* settings = GameSettings::Loaded();
    return !settings || !settings->DisablePromotionAnalytics;
}

// Production builds always track revenue. Elsewhere the setting must ask for it, so missing
// settings mean no, the reverse of the promotion check.
bool GameEngineAnalytics::AllowRevenueTracking() {
    if (GameEngine::IsProductionBuild()) return true;
    const GameSettings* settings = GameSettings::Loaded();
    return settings && settings->TrackRevenueNonProduction;
}

// Follows the purchase to its item definition and on to its catalog price under "RM". A missing
// link on that path, or a price of 0, gives 0, so callers can't tell an unknown price from a free
// product.
double GameEngineAnalytics::GetRMValueFromPurchaseResult(
    const GameEnginePlayerAccountPurchaseRequest* request) {
    if (!request || !request->result.purchasedProduct) return 0;
    const Items* items = Items::InstanceIfAwake();
    const GameEngineItemDefinition* item =
        items ? items->GetItemDefinitionByID(request->result.purchasedProduct->storeSpecificId) : nullptr;
    if (!item || !item->_catalogItem || !item->_catalogItem->VirtualCurrencyPrices) return 0;
    const auto& prices = *item->_catalogItem->VirtualCurrencyPrices;
    const auto price = prices.find("RM");
    if (price == prices.end() || price->second == 0) return 0;
    // Hundredths divided in double: 499 is 4.99, where a float product would carry 4.9899997711181641 on.
    return static_cast<double>(price->second) / 100.0;
}

// The storage account is part of the key, which keeps a separate list of sent milestones for each
// account. InitSessionEvents and UpdateSessionEvents must both use this key, or sent milestones
// would count as pending again.
std::string GameEngineAnalytics::GetSentEventKey() const {
    const GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    return std::string(kSentEventsKey) + (storage ? storage->storageAccount : std::string());
}

// Starts the record of a new video and clears both of its sent flags. Without a network name it
// returns null and leaves the previous record untouched. The pointer refers to the hub's own
// member, so the caller doesn't own it, and the next call overwrites what it shows.
RewardedVideoInfo* GameEngineAnalytics::RewardedVideoInit(const std::optional<std::string>& networkName,
                                                          const std::string& placementId,
                                                          const std::string& refId) {
    if (!networkName) return nullptr;
    if (!rewardedVideoInfo) rewardedVideoInfo = RewardedVideoInfo{};
    rewardedVideoInfo->Set(*networkName, placementId, refId);
    return &*rewardedVideoInfo;
}

// ---- the account's events ----

void GameEngineAnalytics::OnSessionStarted() {
    // The id starts with the account id, or with a fixed prefix when nobody is logged in. The
    // dereference relies on a logged-in user having an account id.
    std::string id = UserLoggedIn() ? *LoggedInAccountID() : std::string("session_id_");
    // The local clock's seconds since 1970 with their fraction, written with the invariant culture's point
    // whatever the device's language, so that ids read the same everywhere.
    const int64_t ticks = engine::Time::Now().Ticks() - engine::DateTime::UnixEpochTicks;
    // A tick is a ten-millionth of a second, so 17000000005000000 ticks give 1700000000.5. Fifteen
    // significant digits leave five for the fraction beside a ten-digit count of seconds. The id
    // is stored before the gate is asked, so it changes even when the event is not sent.
    sessionId = id + engine::ToString(static_cast<double>(ticks) / 1e7, "G15");
    FanOut(&Adapter::OnSessionStarted, sessionId);
}

void GameEngineAnalytics::OnSessionEnded(bool timeOut) {
    FanOut(&Adapter::OnSessionEnded, timeOut);
}
void GameEngineAnalytics::OnSessionPaused() {
    FanOut(&Adapter::OnSessionPaused);
}
void GameEngineAnalytics::OnSessionResumed() {
    FanOut(&Adapter::OnSessionResumed);
}

// Compares the new balances with the last snapshot and sends one event per currency that changed.
// A balance going from 100 to 80 is reported as -20, and a currency the snapshot lacks counts from
// 0.
void GameEngineAnalytics::OnVirtualCurrencyChanged() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    const engine::OrderedMap<std::string, int32_t>& balances = account->userProfile.userVirtualCurrency;
    // The first call, or the first after an account reset, has nothing to compare with. It only
    // takes the snapshot, so a player's whole starting balance isn't reported as a gain.
    if (virtualCurrencies && !virtualCurrencies->empty()) {
        for (const auto& [currency, balance] : balances) {
            const auto before = virtualCurrencies->find(currency);
            const int32_t previous = before == virtualCurrencies->end() ? 0 : before->second;
            // Unsigned subtraction wraps where a signed one could overflow.
            const auto difference =
                static_cast<int32_t>(static_cast<uint32_t>(balance) - static_cast<uint32_t>(previous));
            if (difference != 0) VirtualCurrencyBalanceChanged(currency, difference);
        }
    }
    // Replaced only after the loop, since each comparison needs the old values.
    virtualCurrencies = balances;
}

void GameEngineAnalytics::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    // Failed logins are ignored, so they neither reach the adapters nor rebuild the milestone
    // queue.
    if (!UserLoggedIn() || result.error) return;
    FanOut(&Adapter::OnPlayerLogin, result);
    // Runs after the login event and outside its gate: the queue is prepared even when events are
    // blocked at this moment.
    InitSessionEvents();
}

void GameEngineAnalytics::OnResetPlayerAccount() {
    // An empty snapshot makes the next balance change a new starting point, so the old account's
    // balances aren't compared with the new one's.
    virtualCurrencies.emplace();
    sessionEvents.reset();
    // Goes past AllowEvents, so adapters that take part in events hear of the reset even while
    // sending is blocked.
    Walk(&TakesPartInEvents, &Adapter::OnPlayerReset);
}

void GameEngineAnalytics::OnAccountInfoUpdated() {
    if (!AllowEvents()) return;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // A total that is absent or 0 is not sent.
    if (!account || !account->userProfile.userTotalValue || *account->userProfile.userTotalValue == 0) return;
    Walk(&EveryAdapter, &Adapter::UserTotalValueUpdated, *account->userProfile.userTotalValue);
}

// ---- play-time milestones ----

void GameEngineAnalytics::InitSessionEvents() {
    // Rebuilds the queue from the configured milestones minus those already recorded for this
    // account. Without configured milestones, queue and account are both cleared, which makes
    // UpdateSessionEvents return at once.
    const GameSettings* settings = GameSettings::Loaded();
    if (!settings || !settings->PlayedSecondsEvents) {
        sessionEvents.reset();
        sessionEventsAccount.reset();
        return;
    }
    const GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    // Without storage the text is empty, so no milestone counts as sent and the full list becomes
    // pending.
    const std::string sentText = storage ? storage->plist.getString(GetSentEventKey()) : std::string();
    std::vector<std::string> sent;
    // Splits at commas and drops empty parts, so "a,,b" gives "a" and "b". Empty text runs the
    // loop once, adds nothing and ends.
    for (size_t start = 0; start <= sentText.size();) {
        const size_t comma = std::min(sentText.find(',', start), sentText.size());
        if (comma > start) sent.push_back(sentText.substr(start, comma - start));
        start = comma + 1;
    }
    std::vector<std::pair<std::string, int32_t>> pending(settings->PlayedSecondsEvents->begin(),
                                                         settings->PlayedSecondsEvents->end());
    // UpdateSessionEvents looks only at the front of the queue, so the shortest time has to come
    // first. Milestones with equal times keep the order they have in the settings.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Matched by id, not by time: with "a" at 60 and "b" at 300 configured and "a" recorded, only
    // "b" stays. Changing a milestone's seconds under the same id therefore doesn't make it
    // pending again.
    std::erase_if(pending, [&](const auto& milestone) {
        return std::find(sent.begin(), sent.end(), milestone.first) != sent.end();
    });
    if (pending.empty()) {
        sessionEvents.reset();
    } else {
        sessionEvents = std::move(pending);
        // A full delay passes before the first check, even if a milestone is already overdue at
        // login.
        timeUntilSessionEvent = sessionEventDelay;
    }
    // Remembered so that the queue is only worked through for the account it was built for.
    sessionEventsAccount = LoggedInAccountID();
}

void GameEngineAnalytics::UpdateSessionEvents(float frameSeconds) {
    if (!sessionEvents || sessionEvents->empty() || !sessionEventsAccount) return;
    // While another account, or none, is logged in, the countdown stands still and the queue is
    // kept. Play time of one account is thus not checked against the milestones of another.
    if (sessionEventsAccount != LoggedInAccountID() || !UserLoggedIn()) return;
    timeUntilSessionEvent -= frameSeconds;
    if (timeUntilSessionEvent > 0) return;
    GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    // Without storage the play time counts as 0, so no milestone with a time of 0 or more comes
    // due.
    const int32_t played = storage ? storage->playedSeconds() : 0;
    // The binding copies the pair. A reference would dangle once the front element is erased
    // below, and the id is still needed for the stored text.
    const auto [id, seconds] = sessionEvents->front();
    // The play time must exceed the milestone: one at 300 seconds is not due at 300 but is at 301.
    if (DifferenceBelowZero(seconds, played)) {
        // The gate covers only the sending. The milestone is taken from the queue and recorded
        // even when events are blocked, so it isn't made up for later.
        if (AllowEvents()) Walk(&EveryAdapter, &Adapter::PlayedSeconds, id, seconds);
        sessionEvents->erase(sessionEvents->begin());
        // Written at once: a milestone consumed is never sent again, even when this run ends next.
        if (storage) {
            const std::string key = GetSentEventKey();
            // The comma is added first and then stripped from the front, which covers an empty
            // list: "" and "a" give "a", while "a" and "b" give "a,b". InitSessionEvents reads
            // this format back, so an id must not contain a comma.
            std::string text = storage->plist.getString(key) + "," + id;
            text.erase(0, text.find_first_not_of(','));
            storage->plist.setString(key, std::move(text));
            storage->Save(true, false);
        }
    }
    // Restarted after each check, due or not, so at most one milestone goes out per delay. With a
    // delay of 10, three overdue ones leave about 10 seconds apart.
    timeUntilSessionEvent = sessionEventDelay;
}

// ---- the event methods ----

void GameEngineAnalytics::OnPlayerReady() {
    // As in the other methods that begin with Report, this call comes before the gate and is made
    // even when the adapters get nothing.
    Report("PlayerReady");
    FanOut(&Adapter::OnPlayerReady);
}
void GameEngineAnalytics::OnShopsUpdated(const std::vector<std::string>& updatedShops) {
    // Not gated by AllowEvents, and chosen by component state, so initialized adapters learn of
    // shop changes while event sending is blocked.
    Walk(&EnabledComponent, &Adapter::OnShopsUpdated, updatedShops);
}
void GameEngineAnalytics::StartSendingEvents() {
    // Ungated like its counterpart below, so adapters can be started or stopped whatever
    // AllowEvents says at the time.
    Walk(&TakesPartInEvents, &Adapter::StartSendingEvents);
}
void GameEngineAnalytics::StopSendingEvents() {
    Walk(&TakesPartInEvents, &Adapter::StopSendingEvents);
}
void GameEngineAnalytics::PurchaseRequest(const std::string& productId) {
    FanOut(&Adapter::PurchaseRequest, productId);
}
void GameEngineAnalytics::PurchaseWithIAPBeforeExecute(
    const AnalyticsInAppPurchaseMetaData& purchaseMetaData) {
    FanOut(&Adapter::PurchaseWithIAPBeforeExecute, purchaseMetaData);
}
void GameEngineAnalytics::PurchaseWithIAPBeforeValidate(
    const GameEnginePlayerAccountPurchaseRequest& purchaseRequest) {
    FanOut(&Adapter::PurchaseWithIAPBeforeValidate, purchaseRequest);
}
void GameEngineAnalytics::IAPPurchaseSucceeded(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest,
                                               const std::string& receipt, const std::string& signature) {
    if (!AllowEvents()) return;
    // Asked once so that all adapters get the same answer. A false value doesn't hold back the
    // event; it goes along as an argument, and the adapters receive the purchase either way.
    const bool trackRevenue = AllowRevenueTracking();
    Walk(&EveryAdapter, &Adapter::IAPPurchaseSucceeded, purchaseRequest, receipt, signature, trackRevenue);
}
void GameEngineAnalytics::IAPPurchaseFailed() {
    FanOut(&Adapter::IAPPurchaseFailed);
}
void GameEngineAnalytics::MatchStarted(const std::string& matchID) {
    Report("MatchStarted " + matchID);
    FanOut(&Adapter::MatchStarted, matchID);
}
void GameEngineAnalytics::MatchEnded() {
    Report("MatchEnded");
    FanOut(&Adapter::MatchEnded);
}
void GameEngineAnalytics::PaidMatchFee(const std::string& matchID, const std::string& stadiumID,
                                       const std::optional<CurrencyPrice>& fee) {
    Report("PaidMatchFee " + matchID + " " + stadiumID + Price(fee));
    FanOut(&Adapter::PaidMatchFee, matchID, stadiumID, fee);
}
void GameEngineAnalytics::MatchConfigured(const std::string& matchID, const std::string& stadiumID) {
    Report("MatchConfigured " + matchID + " " + stadiumID);
    FanOut(&Adapter::MatchConfigured, matchID, stadiumID);
}
void GameEngineAnalytics::RefilledStamina(int32_t costs) {
    Report("RefilledStamina " + std::to_string(costs));
    FanOut(&Adapter::RefilledStamina, costs);
}
void GameEngineAnalytics::PaidKeepWinStreak(const CurrencyPrice& currencyPrice, bool removeLosses,
                                            const std::string& winStreakID) {
    FanOut(&Adapter::PaidKeepWinStreak, currencyPrice, removeLosses, winStreakID);
}
void GameEngineAnalytics::PaidWinStreakFee(const std::optional<CurrencyPrice>& currencyPrice,
                                           const std::string& winStreakID) {
    Report("PaidWinStreakFee " + winStreakID + Price(currencyPrice));
    FanOut(&Adapter::PaidWinStreakFee, currencyPrice, winStreakID);
}
void GameEngineAnalytics::PaidTournamentFee(const Tournament& tournament) {
    FanOut(&Adapter::PaidTournamentFee, tournament);
}
void GameEngineAnalytics::WonMatchPrize(const std::string& matchID, const std::string& stadiumID,
                                        const std::optional<CurrencyPrice>& prize) {
    Report("WonMatchPrize " + matchID + " " + stadiumID + Price(prize));
    FanOut(&Adapter::WonMatchPrize, matchID, stadiumID, prize);
}
void GameEngineAnalytics::SkippedPackTimer(const VictoryCardPack& cardPack) {
    FanOut(&Adapter::SkippedPackTimer, cardPack);
}
void GameEngineAnalytics::CurrencyFlowSourceCardPackOpened(
    const CardPack& cardPack, bool redeemedBonus,
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges) {
    FanOut(&Adapter::CurrencyFlowSourceCardPackOpened, cardPack, redeemedBonus, prizeExchanges);
}
void GameEngineAnalytics::UpgradedPlayer(const CharacterUpgradeConfiguration& upgradeConfiguration) {
    FanOut(&Adapter::UpgradedPlayer, upgradeConfiguration);
}
void GameEngineAnalytics::PurchasedWithVirtualCurrency(const std::vector<CardPack>& cardPacks) {
    Report("PurchasedWithVirtualCurrency [" + JoinedUIDs(cardPacks, false) + "]");
    FanOut(&Adapter::PurchasedWithVirtualCurrency, cardPacks);
}
void GameEngineAnalytics::TutorialStepCompleted(const std::string& step) {
    Report("TutorialStepCompleted " + step);
    FanOut(&Adapter::TutorialStepCompleted, step);
}
void GameEngineAnalytics::GameplayTutorialStepCompleted(const std::string& step, bool repeated) {
    // A repeated step has " explicit" added to the reported text, while the adapters get the flag
    // itself.
    Report("GameplayTutorialStepCompleted " + step + (repeated ? " explicit" : ""));
    FanOut(&Adapter::GameplayTutorialStepCompleted, step, repeated);
}
void GameEngineAnalytics::TutorialCompleted(bool repeated) {
    Report(std::string("TutorialCompleted ") + (repeated ? "true" : "false"));
    FanOut(&Adapter::TutorialCompleted, repeated);
}
void GameEngineAnalytics::FirstMatchEnded() {
    Report("FirstMatchEnded");
    FanOut(&Adapter::FirstMatchEnded);
}
void GameEngineAnalytics::PlayerRankedUp(int32_t rank) {
    FanOut(&Adapter::PlayerRankedUp, rank);
}
void GameEngineAnalytics::PackOpened(int32_t count) {
    // A count of 0 or less is neither reported nor sent.
    if (count < 1) return;
    Report("PackOpened " + std::to_string(count));
    FanOut(&Adapter::PackOpened, count);
}
void GameEngineAnalytics::CardPackOpened(const CardPack& cardPack, bool redeemedBonus,
                                         const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges,
                                         int32_t freeSlots, int32_t piggyPointsPrev) {
    // The text lists the pack's UID, the bonus word, the number of exchanges, the free slots and
    // the earlier piggy points, for example "CardPackOpened p1 bonus 2 3 40".
    Report("CardPackOpened " + cardPack.UID + " " + (redeemedBonus ? "bonus" : "nobonus") + " " +
           std::to_string(prizeExchanges.size()) + " " + std::to_string(freeSlots) + " " +
           std::to_string(piggyPointsPrev));
    FanOut(&Adapter::CardPackOpened, cardPack, redeemedBonus, prizeExchanges, freeSlots, piggyPointsPrev);
}
void GameEngineAnalytics::ModifyCardPackTimer(const CardPack& cardPack,
                                              CardPackTimerModification modification, int32_t freeSlots) {
    // A value outside the three is passed on as its number; the adapters decide what it means.
    static constexpr const char* kModifications[] = {"Start", "SpeedUp", "Skip"};
    // As unsigned, a negative value becomes a very large one, so the single comparison below
    // guards both ends of the table: 2 gives "Skip", while 3 is written as a number.
    const auto index = static_cast<uint32_t>(modification);
    Report(std::string("ModifyCardPackTimer ") + cardPack.UID + " " +
           (index < std::size(kModifications) ? std::string(kModifications[index]) : std::to_string(index)) +
           " " + std::to_string(freeSlots));
    FanOut(&Adapter::ModifyCardPackTimer, cardPack, modification, freeSlots);
}
void GameEngineAnalytics::VictoryCardPackNotCollectable(const std::string& subType,
                                                        const std::string& matchID) {
    Report("VictoryCardPackNotCollectable " + subType + " " + matchID);
    FanOut(&Adapter::VictoryCardPackNotCollectable, subType, matchID);
}
void GameEngineAnalytics::CollectVictoryPack(const CardPack& cardPack, int32_t freeSlots) {
    Report("CollectVictoryPack " + cardPack.UID + " " + cardPack.SubType + " " + std::to_string(freeSlots));
    FanOut(&Adapter::CollectVictoryPack, cardPack, freeSlots);
}
void GameEngineAnalytics::PrivacyPolicyShown() {
    FanOut(&Adapter::PrivacyPolicyShown);
}
void GameEngineAnalytics::PrivacyPolicyRead() {
    FanOut(&Adapter::PrivacyPolicyRead);
}
void GameEngineAnalytics::PrivacyPolicyConfirmed() {
    FanOut(&Adapter::PrivacyPolicyConfirmed);
}
void GameEngineAnalytics::TargetedAdsPermissionChanged(bool allow, TargetedAdsPermissionContext context) {
    FanOut(&Adapter::TargetedAdsPermissionChanged, allow, context);
}
void GameEngineAnalytics::TargetedAdsDialogShown(TargetedAdsPermissionContext context) {
    FanOut(&Adapter::TargetedAdsDialogShown, context);
}
void GameEngineAnalytics::RewardedVideoCompleted() {
    // Returning here also leaves sentCompleted alone, so the flag stands for an event that was let
    // through, not just for a video that ended.
    if (!AllowEvents()) return;
    Walk(&EveryAdapter, &Adapter::RewardedVideoCompleted);
    // Set after the walk: adapters that read the record during the call still see the earlier
    // value, and a walk ended by an exception doesn't count as sent.
    if (rewardedVideoInfo) rewardedVideoInfo->sentCompleted = true;
}
void GameEngineAnalytics::RewardedVideoStarted() {
    if (!AllowEvents()) return;
    Walk(&EveryAdapter, &Adapter::RewardedVideoStarted);
    // Follows the same order as the completed event. RewardedVideoInit clears this flag again for
    // the next video.
    if (rewardedVideoInfo) rewardedVideoInfo->sentStarted = true;
}
void GameEngineAnalytics::PlayerUpgraded(const Player& player) {
    FanOut(&Adapter::PlayerUpgraded, player);
}
void GameEngineAnalytics::ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                                        PromotionImpression promotionImpression) {
    // Promotion events pass two gates, this one for promotions and then the general one inside
    // FanOut.
    if (AllowPromotionAnalytics())
        FanOut(&Adapter::ShowPromotion, promo, promotionContext, promotionImpression);
}
void GameEngineAnalytics::ClosePromotion(const Promotion& promo, PromotionContext promotionContext,
                                         PromotionImpression promotionImpression) {
    if (AllowPromotionAnalytics())
        FanOut(&Adapter::ClosePromotion, promo, promotionContext, promotionImpression);
}
void GameEngineAnalytics::ClickPromotion(const Promotion& promo, PromotionContext promotionContext,
                                         PromotionImpression promotionImpression, const ShopItem* shopItem) {
    // Checked before Report, so with promotion analytics off a click isn't reported either.
    if (!AllowPromotionAnalytics()) return;
    Report("ClickPromotion " + promo.Store + " " +
           std::string(engine::EnumToName(promotionContext).value_or("")) + " " +
           std::string(engine::EnumToName(promotionImpression).value_or("")) + " " +
           (shopItem ? shopItem->ItemId : std::string()));
    FanOut(&Adapter::ClickPromotion, promo, promotionContext, promotionImpression, shopItem);
}
void GameEngineAnalytics::LeaderboardEvaluated(const LeaderboardResult& leadboardResult) {
    FanOut(&Adapter::LeaderboardEvaluated, leadboardResult);
}
void GameEngineAnalytics::LeaderboardSelected(const Leaderboard& leaderboard, const std::string& name) {
    FanOut(&Adapter::LeaderboardSelected, leaderboard, name);
}
void GameEngineAnalytics::SlamDunkPlayed(bool isGolden, const std::string& levelID, int32_t resultLastShot,
                                         const std::vector<CardPack>& cardPacks, const std::string& uid,
                                         bool triggeredGameStart) {
    // The packs are listed by SubType here, whereas PurchasedWithVirtualCurrency lists them by
    // UID.
    Report(std::string("SlamDunkPlayed ") + (isGolden ? "golden " : "") + levelID + " " +
           std::to_string(resultLastShot) + " [" + JoinedUIDs(cardPacks, true) + "] " + uid +
           (triggeredGameStart ? " at-start" : ""));
    FanOut(&Adapter::SlamDunkPlayed, isGolden, levelID, resultLastShot, cardPacks, uid, triggeredGameStart);
}
void GameEngineAnalytics::LeagueEvaluated(const LeagueUser& leageUser) {
    FanOut(&Adapter::LeagueEvaluated, leageUser);
}
void GameEngineAnalytics::VirtualCurrencyBalanceChanged(const std::string& currency, int32_t difference) {
    // OnVirtualCurrencyChanged calls this once for each changed currency. The difference is
    // signed, so spending arrives as a negative number.
    FanOut(&Adapter::VirtualCurrencyBalanceChanged, currency, difference);
}
void GameEngineAnalytics::MissionReplaced(const Mission& mission, bool paid) {
    FanOut(&Adapter::MissionReplaced, mission, paid);
}
void GameEngineAnalytics::MissionCompleted(const Mission& mission) {
    FanOut(&Adapter::MissionCompleted, mission);
}
void GameEngineAnalytics::MissionClaimed(const Mission& mission) {
    FanOut(&Adapter::MissionClaimed, mission);
}
void GameEngineAnalytics::CurrencyFlowOnSeasonSkipRank(const std::string& currency, int32_t amount,
                                                       const std::string& refID) {
    FanOut(&Adapter::CurrencyFlowOnSeasonSkipRank, currency, amount, refID);
}
void GameEngineAnalytics::SeasonPointsFlow(const std::string& context, int32_t points,
                                           const std::string& refID) {
    Report("SeasonPointsFlow " + context + " " + std::to_string(points) + " " + refID);
    FanOut(&Adapter::SeasonPointsFlow, context, points, refID);
}
void GameEngineAnalytics::CommunityChallengeContributed(int32_t contribution, const std::string& matchID) {
    Report("CommunityChallengeContributed " + std::to_string(contribution) + " " + matchID);
    FanOut(&Adapter::CommunityChallengeContributed, contribution, matchID);
}
void GameEngineAnalytics::SeasonPrizeCollected(const SeasonConfigurationReward& reward, int32_t prizeIndex,
                                               const SeasonRank& seasonRank, bool isPremium) {
    FanOut(&Adapter::SeasonPrizeCollected, reward, prizeIndex, seasonRank, isPremium);
}
void GameEngineAnalytics::XpEarned(int32_t xp, const std::string& context, const std::string& refId) {
    Report("XpEarned " + std::to_string(xp) + " " + context + " " + refId);
    FanOut(&Adapter::XpEarned, xp, context, refId);
}
void GameEngineAnalytics::TrackUA(const std::string& adGroup, const std::string& adId,
                                  const std::string& campaign, const std::string& clickLabel,
                                  const std::string& creative, const std::string& network,
                                  const std::string& trackerName, const std::string& trackerToken) {
    // All eight arguments are strings, so the compiler can't catch a swapped pair; the order has
    // to match the adapter's method exactly.
    FanOut(&Adapter::TrackUA, adGroup, adId, campaign, clickLabel, creative, network, trackerName,
           trackerToken);
}
void GameEngineAnalytics::AppTerminated() {
    FanOut(&Adapter::AppTerminated);
}
void GameEngineAnalytics::LinkedAccount(LoginMethod loginMethod) {
    FanOut(&Adapter::LinkedAccount, loginMethod);
}
void GameEngineAnalytics::PlayedSeconds(const std::string& id, int32_t seconds) {
    // Sends the event only. It neither takes a milestone from the queue nor records its id, which
    // UpdateSessionEvents does for the milestones it sends itself.
    FanOut(&Adapter::PlayedSeconds, id, seconds);
}
void GameEngineAnalytics::PiggyBankForfeit(const PiggyBankUserData& forfeitPiggyBank) {
    FanOut(&Adapter::PiggyBankForfeit, forfeitPiggyBank);
}
void GameEngineAnalytics::PiggyBankRedeemed(PiggyBankRedeemContext redeemContext,
                                            const PiggyBankUserData& redeemedPiggyBank) {
    FanOut(&Adapter::PiggyBankRedeemed, redeemContext, redeemedPiggyBank);
}
void GameEngineAnalytics::CommunityChallengeRedeemed(const CommunityChallengesUserData& redeemedChallenge,
                                                     const std::vector<CardPackContent>& redeemedContents) {
    FanOut(&Adapter::CommunityChallengeRedeemed, redeemedChallenge, redeemedContents);
}
void GameEngineAnalytics::AdsPackAction(const std::string& action) {
    // The action text goes to the adapters unchanged, with no check against known values.
    FanOut(&Adapter::AdsPackAction, action);
}

}  // namespace courtrover
