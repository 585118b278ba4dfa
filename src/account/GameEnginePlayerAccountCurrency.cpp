// The account's currencies: how amounts are shown, balances and recharge times, affordability, and applying
// the back end's inventory and balances.

#include <algorithm>
#include <limits>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextUtil.h"
#include "sdk/playfab/PlayFabEconomy.h"

namespace courtrover {

namespace {

// The build's currency configuration, when the account was not given one.
constexpr const char* kCurrencyConfigurationResource = "CurrencyConfiguration";

// Whole seconds from now to a recharge time, never below 0; -1 without one.
int32_t SecondsUntil(const std::optional<std::string>& when, engine::DateTime now) {
    // A time that is absent or cannot be read as a date gives -1, which callers can tell apart
    // from 0, a time already reached.
    const std::optional<engine::DateTime> time = playfab::ParsePlayFabDate(when);
    if (!time) return -1;
    const double seconds = (*time - now).TotalSeconds();
    if (seconds <= 0) return 0;
    // Capped while still a double, because converting a value beyond the int32_t range is
    // undefined. The cast drops fractions: 59.9 seconds become 59.
    return static_cast<int32_t>(std::min(seconds, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

// Fills the lookup by short name that GetCurrencyConfiguration and the formatting rely on, so it
// has to run before them. The build's resource is read only when no configuration is set; once
// loaded, it is kept and reused by later calls.
template <class T>
void GameEnginePlayerAccount<T>::InitializeCurrency() {
    if (!currencyConfiguration) {
        if (const auto text = engine::Resources::LoadText(kCurrencyConfigurationResource))
            currencyConfiguration =
                engine::FromJsonText<std::vector<GameEnginePlayerAccountCurrencyConfiguration>>(*text);
    }
    // Rebuilt from scratch on every call, which ends the life of pointers returned earlier by the
    // lookup by code. With no configuration the lookup stays empty.
    dictCurrencyConfiguration.clear();
    if (!currencyConfiguration) return;
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration : *currencyConfiguration) {
        // try_emplace leaves an existing entry alone, which is what makes the first of two equal
        // short names win.
        if (!dictCurrencyConfiguration.try_emplace(configuration.shortName, configuration).second)
            engine::Log::Error(std::string("GameEnginePlayerAccount: the currency ") +
                               configuration.shortName + " is configured twice; the first one is used");
    }
}

template <class T>
const GameEnginePlayerAccountCurrencyConfiguration* GameEnginePlayerAccount<T>::GetCurrencyConfiguration(
    const std::string& currencyCode) const {
    if (currencyCode.empty()) return nullptr;
    const auto found = dictCurrencyConfiguration.find(currencyCode);
    // Points into the lookup itself, so callers must not keep it across another
    // InitializeCurrency.
    return found == dictCurrencyConfiguration.end() ? nullptr : &found->second;
}

template <class T>
const GameEnginePlayerAccountCurrencyConfiguration* GameEnginePlayerAccount<T>::GetCurrencyConfiguration(
    const engine::OrderedMap<std::string, uint32_t>& bundledCurrencies) const {
    if (!currencyConfiguration) return nullptr;
    // The order of the configuration decides, not that of the bundle: with gold configured before
    // gems, a bundle of gems and gold yields gold. Amounts are not looked at, so an entry of 0
    // matches as well.
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration : *currencyConfiguration)
        if (bundledCurrencies.contains(configuration.shortName)) return &configuration;
    return nullptr;
}

// Joins prefix, number, middle, icon and suffix. With prefix "from", amount 500, middle "x",
// sprite " *" and suffix "!", the result is "from 500 x *!"; with removeWhiteSpaces it is "from
// 500 x*!". A currency without configuration gives an empty string, not a bare number.
template <class T>
std::string GameEnginePlayerAccount<T>::GetFormattedCurrencyString(
    const std::string& currency, int32_t amount, CurrencyVariant variant, const std::string& prefix,
    const std::string& middle, const std::string& suffix, bool removeWhiteSpaces) const {
    const GameEnginePlayerAccountCurrencyConfiguration* configuration = GetCurrencyConfiguration(currency);
    if (!configuration) return {};
    const auto index = static_cast<size_t>(variant);
    // The variant is an index into the currency's sprites; a currency with fewer sprites than that
    // is shown without an icon.
    std::string icon =
        index < configuration->spriteString.size() ? configuration->spriteString[index] : std::string();
    if (removeWhiteSpaces) icon = std::string(engine::Trim(icon));
    std::string text;
    if (!prefix.empty()) text += prefix + " ";
    text += engine::ToString(amount, "N0");
    if (!middle.empty()) text += " " + middle;
    // No space is added around the icon or before the suffix. A gap there has to come from the
    // sprite string or the suffix itself.
    return text + icon + suffix;
}

// Reads the given profile, or the account's own when it is null. A currency the profile does not
// hold counts as 0, so the affordability checks need no separate case for it.
template <class T>
int32_t GameEnginePlayerAccount<T>::GetVirtualCurrencyBalance(const std::string& currencyID,
                                                              const PlayerAccountProfile* profile) const {
    const PlayerAccountProfile& owner = profile ? *profile : userProfile;
    const auto found = owner.userVirtualCurrency.find(currencyID);
    return found == owner.userVirtualCurrency.end() ? 0 : found->second;
}

template <class T>
int32_t GameEnginePlayerAccount<T>::GetVirtualCurrencyNextRechargeInSeconds(
    const std::string& currencyID) const {
    // A currency without a recharge entry gives -1, the same answer as an entry without a readable
    // time. Otherwise the wait is measured against serverTimeUTC.
    const auto found = userProfile.userVirtualCurrencyRechargeTimes.find(currencyID);
    if (found == userProfile.userVirtualCurrencyRechargeTimes.end()) return -1;
    return SecondsUntil(found->second.RechargeTime, serverTimeUTC());
}

// Changes the local number only and raises no event, unlike SetLocalVirtualCurrencyBalance; a
// caller that wants listeners told must do so itself. Returns the new balance, or 0 for a currency
// the profile does not hold, which is not added.
template <class T>
int32_t GameEnginePlayerAccount<T>::ModifyLocalVirtualCurrencyBalance(const std::string& currencyID,
                                                                      int32_t amount) {
    const auto found = userProfile.userVirtualCurrency.find(currencyID);
    if (found == userProfile.userVirtualCurrency.end()) return 0;
    // Added in 64 bits so that the sum cannot overflow, then held between 0 and the int32_t
    // maximum. A balance of 30 changed by -50 becomes 0, not -20.
    const int64_t changed = std::max<int64_t>(0, int64_t{found->second} + amount);
    found->second = static_cast<int32_t>(std::min<int64_t>(changed, std::numeric_limits<int32_t>::max()));
    return found->second;
}

template <class T>
void GameEnginePlayerAccount<T>::SetLocalVirtualCurrencyBalance(const std::string& currencyID,
                                                                int32_t balance) {
    // Adds the currency when it is missing and stores the balance as given, without the limits
    // applied above.
    userProfile.userVirtualCurrency.insert_or_assign(currencyID, balance);
    OnVirtualCurrencyChanged();
}

template <class T>
bool GameEnginePlayerAccount<T>::IsItemFundable(const GameEngineItemPrice& prices) const {
    // Prices in real money or through an in-app purchase are not paid from a virtual balance, and
    // free items cost nothing, so none of these look at the balance.
    if (prices.purchaseWithRealCurrency || prices.purchaseWithInApp || prices.IsFree() ||
        prices.purchasePrice == 0)
        return true;
    return GetVirtualCurrencyBalance(prices.Currency()) >= prices.purchasePrice;
}

template <class T>
bool GameEnginePlayerAccount<T>::IsFundable(const std::string& currency, int32_t price) const {
    return GetVirtualCurrencyBalance(currency) >= price;
}

template <class T>
bool GameEnginePlayerAccount<T>::InsufficientFunds(
    const engine::Json& resultArguments,
    std::optional<courtrover::InsufficientFunds>& insufficientFunds) const {
    // Reset first, so on a false return the caller never sees a record left from an earlier call.
    insufficientFunds.reset();
    const char* const replyKey = "InsufficientFunds";  // the reply key, not the server function
    // The presence of the key decides; its own value is not read. The details come from two
    // sibling keys of the same object.
    if (!resultArguments.is_object() || !resultArguments.contains(replyKey)) return false;
    const auto text = [&](const char* key) {
        const auto found = resultArguments.find(key);
        return found == resultArguments.end() ? std::string() : ReplyValueText(*found);
    };
    // A price that is missing or not a number becomes 0 instead of failing the call, and the
    // method still returns true.
    const int32_t amount = engine::ParseInt32(text("InsufficientFundsPrice")).value_or(0);
    insufficientFunds = InsufficientFunds(text("InsufficientFundsCurrency"), amount);
    return true;
}

template <class T>
bool GameEnginePlayerAccount<T>::InsufficientFunds(
    const std::string& currency, int32_t amount,
    std::optional<courtrover::InsufficientFunds>& insufficientFunds) const {
    insufficientFunds.reset();
    // A balance equal to the amount is enough: 100 against a price of 100 returns false, 99
    // returns true with 1 missing.
    if (GetVirtualCurrencyBalance(currency) >= amount) return false;
    insufficientFunds = InsufficientFunds(currency, amount);
    return true;
}

template <class T>
courtrover::InsufficientFunds GameEnginePlayerAccount<T>::InsufficientFunds(const std::string& currency,
                                                                            int32_t amount) const {
    // The type has to be written with its namespace, because inside the class the plain name finds
    // the member functions.
    courtrover::InsufficientFunds record;
    record.currency = currency;
    record.amountRequired = amount;
    // A plain difference, not held at 0. A price of 100 with a balance of 30 gives 70, while an
    // amount of 20 with the same balance gives -10. The overload that compares first builds a
    // record only when the difference is positive.
    record.amountMissing = amount - GetVirtualCurrencyBalance(currency);
    return record;
}

template <class T>
void GameEnginePlayerAccount<T>::ReportInsufficientFunds(
    const courtrover::InsufficientFunds& insufficientFunds) {
    // Hands the record to the server function and leaves the local balances alone. The caller gets
    // no result back.
    ExecuteTyped(ServerFunctions::InsufficientFunds, InsufficientFundsRequest{insufficientFunds}, {}, {});
}

// Returns 0 when the price can be paid now and the seconds to the next recharge when it cannot. -1
// has two meanings: the price is 0, or no recharge time is known. With price 10, balance 3 and a
// recharge in 60 seconds the result is 60, however much that recharge adds.
template <class T>
int32_t GameEnginePlayerAccount<T>::AvailableInSeconds(const GameEngineItemPrice& prices) const {
    if (GetVirtualCurrencyBalance(prices.Currency()) >= prices.purchasePrice)
        return prices.purchasePrice == 0 ? -1 : 0;
    return GetVirtualCurrencyNextRechargeInSeconds(prices.Currency());
}

// ---- applying the back end's economy ----

template <class T>
void GameEnginePlayerAccount<T>::UpdateLocalEconomy(
    std::optional<std::vector<playfab::ItemInstance>> userInventory,
    std::optional<engine::OrderedMap<std::string, int32_t>> userVirtualCurrency,
    std::optional<engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>>
        userVirtualCurrencyRechargeTimes) {
    // An absent value means "not part of this answer" and leaves the profile alone, whereas a
    // present but empty list replaces the inventory with nothing. The inventory is announced
    // before new balances are stored, so code that runs on that notice still reads the old
    // balances.
    if (userInventory) {
        userProfile.userInventory = std::move(*userInventory);
        OnUserInventoryChanged();
    }
    if (userVirtualCurrency) {
        userProfile.userVirtualCurrency = std::move(*userVirtualCurrency);
        // Recharge times are taken over only together with balances, and before the event, so
        // listeners find both up to date.
        if (userVirtualCurrencyRechargeTimes)
            userProfile.userVirtualCurrencyRechargeTimes = std::move(*userVirtualCurrencyRechargeTimes);
        OnVirtualCurrencyChanged();
    }
    // Runs once per call, after all parts are in place and even when none was present.
    OnAccountInfoUpdated();
}

template <class T>
void GameEnginePlayerAccount<T>::OnUserInventoryChanged() {
    // Drops all instances and adds them again from the profile, so items used up on the server
    // vanish and none is doubled. An item without a definition stays in the profile but gets no
    // instance, so definitions have to exist before the inventory is applied. Without a registry
    // the notice below still goes out.
    if (Items* registry = Items::Instance()) {
        registry->RemoveAllInstances();
        for (const playfab::ItemInstance& item : userProfile.userInventory)
            if (GameEngineItemDefinition* definition = registry->GetItemDefinitionByID(item.ItemId))
                definition->AddInstance(item);
    }
    OnInventoryUpdated();
}

template <class T>
void GameEnginePlayerAccount<T>::OnVirtualCurrencyChanged() {
    onVirtualCurrencyChanged.Raise();
}

template <class T>
void GameEnginePlayerAccount<T>::OnRewardAvailable() {
    onRewardAvailable.Raise();
}

template <class T>
void GameEnginePlayerAccount<T>::UpdateUserEconomy(
    PlayerAccountProfile& profile, std::function<void(const playfab::GetPlayerCombinedInfoResult&)> result,
    PlayFabErrorCallback error) {
    playfab::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = profile.userPlayerAccountID;
    // Balances and inventory are asked for in one request, so both come from the same answer and
    // are applied in one UpdateLocalEconomy call.
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    request.InfoRequestParameters.GetUserInventory = true;
    Client().GetPlayerCombinedInfo(
        request,
        [this, result = std::move(result)](const playfab::GetPlayerCombinedInfoResult& answer) {
            // An answer without a payload changes nothing locally, yet the result callback still
            // runs and has to check for the payload itself.
            if (answer.InfoResultPayload) {
                const playfab::GetPlayerCombinedInfoResultPayload& payload = *answer.InfoResultPayload;
                // Applied before the result callback, so the caller already reads the new state
                // from the account.
                UpdateLocalEconomy(payload.UserInventory, payload.UserVirtualCurrency,
                                   payload.UserVirtualCurrencyRechargeTimes);
            }
            if (result) result(answer);
        },
        [this, error = std::move(error)](const playfab::PlayFabError& failure) {
            // Shown first and then passed on; the local economy keeps its last known values.
            ShowErrorMessage("UpdateUserEconomy", failure);
            if (error) error(failure);
        });
}

template <class T>
void GameEnginePlayerAccount<T>::UpdateUserInvectory(
    std::function<void(const playfab::GetUserInventoryResult&)> result, PlayFabErrorCallback error) {
    playfab::GetUserInventory(
        Client(), playfab::GetUserInventoryRequest{},
        [this, result = std::move(result)](const playfab::GetUserInventoryResult& answer) {
            // Only the inventory is applied. The two nullopt arguments leave balances and recharge
            // times as they are and raise no currency event. It has to precede the callback, since
            // GetBundledItemInstances looks up the rebuilt instances there.
            UpdateLocalEconomy(answer.Inventory, std::nullopt, std::nullopt);
            if (result) result(answer);
        },
        [this, error = std::move(error)](const playfab::PlayFabError& failure) {
            ShowErrorMessage("UpdateUserInvectory", failure);
            if (error) error(failure);
        });
}

// The members this file defines, for the game's account.
template void GameEnginePlayerAccount<PlayerAccount>::InitializeCurrency();
// Overloads are instantiated one by one, here and for InsufficientFunds below. A changed signature
// must be repeated here exactly, or the line no longer matches a member.
template const GameEnginePlayerAccountCurrencyConfiguration*
GameEnginePlayerAccount<PlayerAccount>::GetCurrencyConfiguration(const std::string&) const;
template const GameEnginePlayerAccountCurrencyConfiguration* GameEnginePlayerAccount<
    PlayerAccount>::GetCurrencyConfiguration(const engine::OrderedMap<std::string, uint32_t>&) const;
template std::string GameEnginePlayerAccount<PlayerAccount>::GetFormattedCurrencyString(
    const std::string&, int32_t, CurrencyVariant, const std::string&, const std::string&, const std::string&,
    bool) const;
template int32_t GameEnginePlayerAccount<PlayerAccount>::GetVirtualCurrencyBalance(
    const std::string&, const PlayerAccountProfile*) const;
template int32_t GameEnginePlayerAccount<PlayerAccount>::GetVirtualCurrencyNextRechargeInSeconds(
    const std::string&) const;
template int32_t GameEnginePlayerAccount<PlayerAccount>::ModifyLocalVirtualCurrencyBalance(const std::string&,
                                                                                           int32_t);
template void GameEnginePlayerAccount<PlayerAccount>::SetLocalVirtualCurrencyBalance(const std::string&,
                                                                                     int32_t);
template bool GameEnginePlayerAccount<PlayerAccount>::IsItemFundable(const GameEngineItemPrice&) const;
template bool GameEnginePlayerAccount<PlayerAccount>::IsFundable(const std::string&, int32_t) const;
template bool GameEnginePlayerAccount<PlayerAccount>::InsufficientFunds(
    const engine::Json&, std::optional<courtrover::InsufficientFunds>&) const;
template bool GameEnginePlayerAccount<PlayerAccount>::InsufficientFunds(
    const std::string&, int32_t, std::optional<courtrover::InsufficientFunds>&) const;
template courtrover::InsufficientFunds GameEnginePlayerAccount<PlayerAccount>::InsufficientFunds(
    const std::string&, int32_t) const;
template void GameEnginePlayerAccount<PlayerAccount>::ReportInsufficientFunds(
    const courtrover::InsufficientFunds&);
template int32_t GameEnginePlayerAccount<PlayerAccount>::AvailableInSeconds(const GameEngineItemPrice&) const;
// The parameters are taken by value so that the method can move them into the profile; callers
// with a const answer pass a copy.
template void GameEnginePlayerAccount<PlayerAccount>::UpdateLocalEconomy(
    std::optional<std::vector<playfab::ItemInstance>>,
    std::optional<engine::OrderedMap<std::string, int32_t>>,
    std::optional<engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>>);
template void GameEnginePlayerAccount<PlayerAccount>::OnUserInventoryChanged();
template void GameEnginePlayerAccount<PlayerAccount>::OnVirtualCurrencyChanged();
template void GameEnginePlayerAccount<PlayerAccount>::OnRewardAvailable();
template void GameEnginePlayerAccount<PlayerAccount>::UpdateUserEconomy(
    PlayerAccountProfile&, std::function<void(const playfab::GetPlayerCombinedInfoResult&)>,
    PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UpdateUserInvectory(
    std::function<void(const playfab::GetUserInventoryResult&)>, PlayFabErrorCallback);

}  // namespace courtrover
