#pragma once

// Watched rewarded videos, as the ads network reports them to the back end server to server. A report counts
// only when it carries the network's signature, an HMAC-SHA256 of the report's exact bytes under a key the
// back end makes at start and shares with the network alone: the game's client never holds it, so nothing it
// sends can make a report. Each report is stored unspent once, and a video-paid call spends one in its own
// transaction: the report and what it paid for go together or not at all.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

struct Service;
struct Incoming;
struct Outgoing;

// The secret the ads network signs its reports with. Made from the system's secure source at start, held in
// memory only: never a constant of the code, never logged, never stored.
class VideoReportKey {
public:
    static VideoReportKey Generate();
    // The key the operator configured, in hexadecimal (either case) of 32 to 128 bytes; nothing (and the
    // problem, which never shows the key) otherwise.
    static std::optional<VideoReportKey> FromHex(std::string_view hex, std::string* problem);

    // Whether the signature (hexadecimal, either case) is this key's of exactly these bytes; compared in
    // constant time.
    bool Verifies(std::string_view body, std::string_view signature) const;
    // The key as hexadecimal, for whoever starts the back end in its own process and plays the ads network
    // (the game's local build, tests). Never written anywhere.
    std::string Hex() const;

private:
    explicit VideoReportKey(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
};

// One watched video: the network's own id of the report, the player it was shown to, the placement it was
// shown for ("PackSpeedUp", "ExtraCard", a shop's name...) and the reference id the game gave it (a pack's
// event id; may be empty).
struct VideoReport {
    std::string reportId;
    std::string playerId;
    std::string placement;
    std::string refId;
};

// The header that carries a report's signature.
inline constexpr std::string_view kVideoReportSignatureHeader = "X-Report-Signature";

// The report of a body as the network sends it: {"ReportId","PlayerId","Placement","RefId"}, all texts (the
// reference id may be absent); nothing when the body is not such a report.
std::optional<VideoReport> ParseVideoReport(std::string_view body);

// What spending came to: spent, none unspent that fits (nothing changed), or the store failed (the call's
// transaction is failed).
enum class VideoReportSpending { Spent, NoReport, StoreFailed };

// Spends the player's oldest unspent report of the placement and reference id in the transaction. A report
// of another player, placement or reference id, or one spent already, is never taken.
VideoReportSpending SpendVideoReport(StoreTransaction& store, std::string_view playerId,
                                     std::string_view placement, std::string_view refId);
// The same for a report of any of the placements, whatever its reference id.
VideoReportSpending SpendVideoReportOfPlacements(StoreTransaction& store, std::string_view playerId,
                                                 std::span<const std::string> placements);

// For a server function: spends the caller's report (placement, reference id), or answers the reply that
// refuses the call ("No watched video ..." with InvalidParams); a store failure throws as StoreFailed does.
std::optional<FunctionReply> SpendCallersVideoReport(FunctionCall& call, std::string_view placement,
                                                     std::string_view refId);

// The reports table, reached through a transaction as the Ledger reaches its own.
class VideoReports {
public:
    explicit VideoReports(StoreTransaction& store) : store_(store) {}

    enum class Recording { Recorded, Duplicate, UnknownPlayer, Failed };
    // Stores the report unspent; a report id that was ever stored before is a duplicate and changes nothing.
    Recording Record(const VideoReport& report);
    // The player's oldest unspent report of the first of the placements that has one (of the reference id,
    // when given), now spent; nothing when there is none or the store failed.
    std::optional<std::string> Spend(std::string_view playerId, std::span<const std::string> placements,
                                     std::optional<std::string_view> refId);

    // The player's reports spent at or after the time, in the order spent: {report id, reference id}. Nothing
    // when the store failed.
    std::optional<std::vector<std::pair<std::string, std::string>>> SpentSince(std::string_view playerId,
                                                                               int64_t sinceMs);

private:
    StoreTransaction& store_;
};

// POST /Ads/{Name}: the ads network's server-to-server calls. "VideoWatched" takes one signed report (the
// body, with its signature in kVideoReportSignatureHeader) and stores it: 200 {"Recorded":true} once, 409
// for a report id seen before, 403 for a missing or wrong signature, 400 for a body that is no report or
// names no player. Nothing is stored unless the signature holds.
Outgoing HandleAdsNetworkCall(Service& service, const Incoming& call);

}  // namespace courtrover::backend
