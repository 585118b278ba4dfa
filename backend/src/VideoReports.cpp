/*
 * Takes signed reports of watched videos from the ads network into the table video_reports and
 * lets the server functions spend them, each at most once. A call's raw body is checked against
 * the key, then parsed, then recorded with the store's time; spending later picks an unspent row
 * of the player and stamps its spent_ms, so the row stays as a record. The table code works inside
 * a StoreTransaction it is handed: the network's call commits its own, while the spending
 * functions leave the commit to whoever passed the store.
 */
#include "VideoReports.h"

#include <vector>

#include "Database.h"
#include "FunctionErrors.h"
#include "MessageSignature.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr size_t kKeyBytes = 32;
// A configured key: as strong as a made one at least, and of a sensible length.
constexpr size_t kLeastConfiguredKeyBytes = 32;
constexpr size_t kMostConfiguredKeyBytes = 128;
// Counted in bytes, not characters, since the check uses size().
constexpr size_t kMaxFieldLength = 128;

std::string RandomBytes(size_t count) {
    const std::string hex = RandomHex(count);
    std::string bytes;
    bytes.reserve(count);
    // Two digits make one byte, so the result is half as long as the text; the bound i + 1 keeps
    // substr from taking a lone last digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The digit's value, 0 to 15, or -1 for any other character, which callers tell by its sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of hexadecimal text (either case); nothing for anything else.
std::optional<std::string> BytesOfHex(std::string_view text) {
    // An odd count cannot pair up into bytes. Empty text passes and gives an empty string, so a
    // caller that needs a length must check it himself.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "a3" the digits are 10 and 3, so the byte is 10 * 16 + 3 = 163.
        bytes[i] = static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The explicit length 3 matters: the literal begins with a NUL, and a view made without the length
// would end there and forbid nothing.
bool IsReportField(const std::string& text, bool mayBeEmpty) {
    return (mayBeEmpty || !text.empty()) && text.size() <= kMaxFieldLength &&
           text.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos;
}

Outgoing Answer(int status, Json body) {
    return {status, body.dump()};
}

}  // namespace

// ---- the key ----

VideoReportKey VideoReportKey::Generate() {
    return VideoReportKey(RandomBytes(kKeyBytes));
}

std::optional<VideoReportKey> VideoReportKey::FromHex(std::string_view hex, std::string* problem) {
    auto key = BytesOfHex(hex);
    // The limits apply to the decoded bytes, so the text must have 64 to 256 digits.
    if (!key || key->size() < kLeastConfiguredKeyBytes || key->size() > kMostConfiguredKeyBytes) {
        // The caller may pass null when he does not want the reason.
        if (problem)
            *problem = "the video report key is not " + std::to_string(kLeastConfiguredKeyBytes) + " to " +
                       std::to_string(kMostConfiguredKeyBytes) + " bytes in hexadecimal";
        return std::nullopt;
    }
    return VideoReportKey(std::move(*key));
}

bool VideoReportKey::Verifies(std::string_view body, std::string_view signature) const {
    // A signature that is not hexadecimal decodes to nothing and simply fails to verify. The
    // digest covers the body exactly as received, so the body must not be parsed and written anew
    // before this check.
    const auto given = BytesOfHex(signature);
    return given && SameBytes(*given, KeyedDigest(SignatureDigest::Sha256, bytes_, body));
}

std::string VideoReportKey::Hex() const {
    return LowerHex(std::vector<unsigned char>(bytes_.begin(), bytes_.end()));
}

// ---- the report's wire form ----

std::optional<VideoReport> ParseVideoReport(std::string_view body) {
    const auto json = ParseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    RequestFields fields(*json);
    VideoReport report;
    // A missing field becomes an empty text here, which the check below refuses for all but RefId:
    // a report without a reference id is still valid.
    report.reportId = fields.Text("ReportId").value_or("");
    report.playerId = fields.Text("PlayerId").value_or("");
    report.placement = fields.Text("Placement").value_or("");
    report.refId = fields.Text("RefId").value_or("");
    if (fields.Problem() || !IsReportField(report.reportId, false) ||
        !IsReportField(report.playerId, false) || !IsReportField(report.placement, false) ||
        !IsReportField(report.refId, true))
        return std::nullopt;
    return report;
}

// ---- the table ----

VideoReports::Recording VideoReports::Record(const VideoReport& report) {
    if (!store_.Usable()) return Recording::Failed;
    // No account found can also mean that the lookup failed, so the store is asked before the
    // player is called unknown.
    if (!store_.FindAccount(report.playerId))
        return store_.Failed() ? Recording::Failed : Recording::UnknownPlayer;
    Statement insert(
        store_.Db(),
        "INSERT OR IGNORE INTO video_reports (report_id, player_id, placement, ref_id, reported_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, report.reportId)
        .Bind(2, report.playerId)
        .Bind(3, report.placement)
        .Bind(4, report.refId)
        .Bind(5, store_.Now());
    if (!insert.Run()) {
        store_.Fail(insert.Error());
        return Recording::Failed;
    }
    // An insert that was ignored succeeds but changes no row; that is how a report already in the
    // table is recognised without a separate lookup.
    return insert.Changes() == 1 ? Recording::Recorded : Recording::Duplicate;
}

std::optional<std::string> VideoReports::Spend(std::string_view playerId,
                                               std::span<const std::string> placements,
                                               std::optional<std::string_view> refId) {
    // Placements are tried in the order given, and the first with an unspent report wins, even if
    // a later one holds an older report. No placements, no match and a store failure all return
    // nothing; store.Failed() tells the last apart.
    for (const std::string& placement : placements) {
        if (!store_.Usable()) return std::nullopt;
        Statement select(store_.Db(),
                         "SELECT report_id FROM video_reports WHERE player_id = ?1 AND placement = ?2"
                         " AND (?3 IS NULL OR ref_id = ?3) AND spent_ms IS NULL"
                         " ORDER BY reported_ms, rowid LIMIT 1");
        select.Bind(1, playerId).Bind(2, placement);
        // A null third parameter switches the reference filter off. An empty reference id is not
        // null: it matches only rows whose ref_id is empty.
        if (refId) {
            select.Bind(3, *refId);
        } else {
            select.BindNull(3);
        }
        if (!select.Step()) {
            if (select.Failed()) {
                store_.Fail(select.Error());
                return std::nullopt;
            }
            continue;
        }
        std::string reportId = select.Text(0);
        // The stamp is what takes the row out of the next select, within this transaction too; it
        // lasts only if the caller commits.
        Statement spend(store_.Db(), "UPDATE video_reports SET spent_ms = ?2 WHERE report_id = ?1");
        spend.Bind(1, reportId).Bind(2, store_.Now());
        if (!spend.Run()) {
            store_.Fail(spend.Error());
            return std::nullopt;
        }
        return reportId;
    }
    return std::nullopt;
}

std::optional<std::vector<std::pair<std::string, std::string>>> VideoReports::SpentSince(
    std::string_view playerId, int64_t sinceMs) {
    if (!store_.Usable()) return std::nullopt;
    // The bound is inclusive, and unspent rows drop out because a null spent_ms never satisfies
    // the comparison.
    Statement select(store_.Db(),
                     "SELECT report_id, ref_id FROM video_reports WHERE player_id = ?1 AND spent_ms >= ?2"
                     " ORDER BY spent_ms, rowid");
    select.Bind(1, playerId).Bind(2, sinceMs);
    std::vector<std::pair<std::string, std::string>> spent;
    while (select.Step())
        spent.emplace_back(select.Text(0), select.IsNull(1) ? std::string() : select.Text(1));
    // Step() also ends the loop on an error, so a partial list is dropped here. An empty list
    // means nothing was spent; no list means failure.
    if (select.Failed()) {
        store_.Fail(select.Error());
        return std::nullopt;
    }
    return spent;
}

// ---- spending ----

VideoReportSpending SpendVideoReport(StoreTransaction& store, std::string_view playerId,
                                     std::string_view placement, std::string_view refId) {
    const std::string placements[] = {std::string(placement)};
    VideoReports reports(store);
    if (reports.Spend(playerId, placements, refId)) return VideoReportSpending::Spent;
    return store.Failed() ? VideoReportSpending::StoreFailed : VideoReportSpending::NoReport;
}

VideoReportSpending SpendVideoReportOfPlacements(StoreTransaction& store, std::string_view playerId,
                                                 std::span<const std::string> placements) {
    VideoReports reports(store);
    if (reports.Spend(playerId, placements, std::nullopt)) return VideoReportSpending::Spent;
    return store.Failed() ? VideoReportSpending::StoreFailed : VideoReportSpending::NoReport;
}

// Nothing returned means the report was spent and the caller may go on; a reply is the refusal he
// must pass back.
std::optional<FunctionReply> SpendCallersVideoReport(FunctionCall& call, std::string_view placement,
                                                     std::string_view refId) {
    switch (SpendVideoReport(call.store, call.player.playerId, placement, refId)) {
        case VideoReportSpending::Spent:
            return std::nullopt;
        case VideoReportSpending::NoReport:
            return Refused("No watched video of the placement " + std::string(placement) + " is reported",
                           ErrorCode::InvalidParams, "InvalidParams");
        case VideoReportSpending::StoreFailed:
            break;
    }
    StoreFailed(call);
}

// ---- the network's calls ----

Outgoing HandleAdsNetworkCall(Service& service, const Incoming& call) {
    if (call.name != "VideoWatched") return Answer(404, {{"Error", "No such call of the ads network"}});
    // The signature first: nothing of an unsigned body is read, so a forger learns nothing from the answers.
    if (!service.videoReportKey || !service.videoReportKey->Verifies(call.body, call.reportSignature))
        return Answer(403, {{"Error", "The report's signature is not the network's"}});
    const auto report = ParseVideoReport(call.body);
    if (!report) return Answer(400, {{"Error", "The body is not a video report"}});
    // Opened only once the body has verified and parsed, so refused calls never begin a
    // transaction.
    StoreTransaction store = service.store.Begin();
    switch (VideoReports(store).Record(*report)) {
        case VideoReports::Recording::Recorded:
            // Success is answered only after the commit; a failed commit leaves the switch and
            // gets the same 500 as a failed insert.
            if (store.Commit()) return Answer(200, {{"Recorded", true}});
            break;
        case VideoReports::Recording::Duplicate:
            return Answer(409, {{"Error", "The report was sent before"}});
        case VideoReports::Recording::UnknownPlayer:
            return Answer(400, {{"Error", "The report names no player of this game"}});
        case VideoReports::Recording::Failed:
            break;
    }
    service.log("a video report could not be stored: " + store.Error());
    return Answer(500, {{"Error", "The report could not be stored"}});
}

}  // namespace courtrover::backend
