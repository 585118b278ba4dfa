#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "analytics/meridian/MeridianBusinessLayer.h"
#include "shop/CurrencyPrice.h"

namespace Tallpine::MeridianEvents {
class Match;
}  // namespace Tallpine::MeridianEvents

namespace courtrover {

// The game's side of the session layer: "init", "client_init" and "client_init_extended" at each session
// start, "session" at each micro-session's end and "match" when a match it prepared ends; the answer to
// "client_init" becomes the experiment service's values. No failure of a record escapes it.
class MeridianBusinessLayerDelegate final
    : public Tallpine::IMeridianBusinessLayerDelegate,
      public std::enable_shared_from_this<MeridianBusinessLayerDelegate> {
public:
    MeridianBusinessLayerDelegate();
    ~MeridianBusinessLayerDelegate() override;

    void ReportInitEvent() override;
    void ReportClientInitEvent() override;
    void ReportMatchEvent(const engine::Guid& matchId, int64_t durationInSeconds,
                          double durationInSecondsWithDecimals) override;
    void ReportSessionEvent(int64_t durationInSeconds) override;

    // Prepares the record of the match that is ending: the wallet before it and the prize it pays.
    void SetupMatch(const std::optional<CurrencyPrice>& matchWalletPre,
                    const std::optional<CurrencyPrice>& matchFee);
    const Tallpine::MeridianEvents::Match* PreparedMatch() const { return match.get(); }

    void OnTransmitEventResponse(const Tallpine::Meridian::TransmitResponse& response);

private:
    std::unique_ptr<Tallpine::MeridianEvents::Match> match;
};

}  // namespace courtrover
