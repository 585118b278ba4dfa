/*
 * Stands in for a real analytics adapter and turns each call it overrides into one line of text in
 * a list that tests can compare. Each override funnels through Record, which stores the line and
 * then throws if the event is the one named in failOn, so a failing event still leaves its trace.
 * The two rewarded-video hooks can first run a callback set by the test, which lets it observe the
 * hub from inside the call.
 */
#pragma once

// An adapter that writes down every event it is handed, one line each ("PlayedSeconds c 10"), and can be
// told to fail on one of them.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"

namespace analyticstest {

class RecordingAdapter : public courtrover::GameEngineAnalyticsAdapter {
public:
    // Lines in the order the calls arrived, with the arguments after the name, separated by single
    // spaces.
    std::vector<std::string> events;
    // The event whose call throws, after it was written down.
    std::string failOn;
    // Runs inside the adapter's rewarded-video hooks, to look at the hub while the walk is under way.
    std::function<void()> duringVideoHook;

    void Initialize() override { Record("Initialize"); }
    void OnPlayerLogin(const courtrover::GameEnginePlayerAccountLoginResult&) override {
        Record("OnPlayerLogin");
    }
    void OnPlayerReset() override { Record("OnPlayerReset"); }
    void OnShopsUpdated(const std::vector<std::string>& shops) override {
        Record("OnShopsUpdated " + std::to_string(shops.size()));
    }
    void StartSendingEvents() override { Record("StartSendingEvents"); }
    void IAPPurchaseSucceeded(const courtrover::GameEnginePlayerAccountPurchaseRequest&,
                              const std::string& receipt, const std::string& signature,
                              bool trackRevenue) override {
        Record("IAPPurchaseSucceeded " + receipt + " " + signature +
               (trackRevenue ? " revenue" : " no-revenue"));
    }
    void MatchStarted(const std::string& matchID) override { Record("MatchStarted " + matchID); }
    void PackOpened(int32_t count) override { Record("PackOpened " + std::to_string(count)); }
    void UserTotalValueUpdated(uint32_t value) override {
        Record("UserTotalValueUpdated " + std::to_string(value));
    }
    void OnSessionStarted(const std::string& sessionId) override { Record("OnSessionStarted " + sessionId); }
    // The callback runs before the line is written, so code inside it does not yet see this event
    // in the list. The check is needed because calling an empty std::function throws.
    void RewardedVideoStarted() override {
        if (duringVideoHook) duringVideoHook();
        Record("RewardedVideoStarted");
    }
    void RewardedVideoCompleted() override {
        if (duringVideoHook) duringVideoHook();
        Record("RewardedVideoCompleted");
    }
    void ClickPromotion(const courtrover::Promotion&, courtrover::PromotionContext,
                        courtrover::PromotionImpression, const courtrover::ShopItem*) override {
        Record("ClickPromotion");
    }
    void VirtualCurrencyBalanceChanged(const std::string& currency, int32_t difference) override {
        Record("VirtualCurrencyBalanceChanged " + currency + " " + std::to_string(difference));
    }
    void TrackUA(const std::string& adGroup, const std::string& adId, const std::string& campaign,
                 const std::string& clickLabel, const std::string& creative, const std::string& network,
                 const std::string& trackerName, const std::string& trackerToken) override {
        Record("TrackUA " + adGroup + " " + adId + " " + campaign + " " + clickLabel + " " + creative + " " +
               network + " " + trackerName + " " + trackerToken);
    }
    void PlayedSeconds(const std::string& id, int32_t seconds) override {
        Record("PlayedSeconds " + id + " " + std::to_string(seconds));
    }

private:
    // The event name is everything up to the first space, so "PlayedSeconds c 10" is matched
    // against failOn as "PlayedSeconds". A line without a space is its own name, because substr
    // then takes the whole string.
    void Record(std::string line) {
        const std::string name = line.substr(0, line.find(' '));
        // The move empties the parameter, which is why the name was cut out beforehand.
        events.push_back(std::move(line));
        if (name == failOn) throw std::runtime_error("adapter failed on " + name);
    }
};

}  // namespace analyticstest
