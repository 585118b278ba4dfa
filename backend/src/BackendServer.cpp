/*
 * Runs the back end as an HTTP server on the loopback address. Start loads and checks the content,
 * registers the server functions on it, opens the store, binds the port and only then starts the
 * listening thread; a failure on the way gives up the whole start. A request first passes the
 * gate, which looks at its head, then the handler of its route, which turns an Incoming into an
 * Outgoing with the help of the shared Service. Impl owns all of this at a fixed heap address,
 * because closures and the Service keep references into it. Stop wakes sleeping calls before it
 * waits for the listener.
 */
#include "backend/BackendServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "AchievementFunctions.h"
#include "AddressCheck.h"
#include "AdsPackFunctions.h"
#include "AvatarFunctions.h"
#include "CardPackContent.h"
#include "CardPackFunctions.h"
#include "ChallengeFunctions.h"
#include "EconomyFunctions.h"
#include "FacebookOffer.h"
#include "GameDraws.h"
#include "HoopPackFunctions.h"
#include "HttpServer.h"
#include "LeagueFunctions.h"
#include "LoginFunctions.h"
#include "MatchContent.h"
#include "MatchFunctions.h"
#include "MeridianCollector.h"
#include "MissionFunctions.h"
#include "PiggyBankFunctions.h"
#include "PlayClock.h"
#include "PromotionFunctions.h"
#include "RankDebugFunctions.h"
#include "RankUpPacks.h"
#include "ReportContent.h"
#include "SeasonContent.h"
#include "SeasonFunctions.h"
#include "Service.h"
#include "ShopContent.h"
#include "ShopFunctions.h"
#include "SlamDunkFunctions.h"
#include "TeamContent.h"
#include "TeamFunctions.h"
#include "TournamentFunctions.h"
#include "TutorialFunctions.h"
#include "VictoryPackFunctions.h"
#include "VideoReports.h"
#include "WinStreakFunctions.h"

namespace courtrover::backend {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr size_t kMaxLoggedPathLength = 100;

void Write(const Outgoing& outgoing, httplib::Response& response) {
    response.status = outgoing.status;
    // A dropped answer announces a body of 64 bytes and delivers none, so the client sees a broken
    // transfer and not a complete, empty answer.
    if (!outgoing.drop) {
        response.set_content(outgoing.body, outgoing.contentType);
        return;
    }
    // The status line and headers go out; the body never comes, and the connection closes.
    response.set_content_provider(
        64, kJsonType, [](size_t, size_t, httplib::DataSink&) { return false; }, nullptr);
}

// The first match is the whole path and the second the pattern's group, so the name is empty when
// there is no group. A header that was not sent reads as an empty string. The values are given by
// position and must keep the order of Incoming's fields.
Incoming ReadIncoming(const httplib::Request& request) {
    return {request.matches.size() > 1 ? request.matches[1].str() : std::string(),
            request.body,
            request.get_header_value("X-Authorization"),
            request.get_header_value("X-EntityToken"),
            request.get_header_value(std::string(kVideoReportSignatureHeader)),
            request.get_header_value("apikey"),
            request.get_header_value("checksum"),
            request.get_header_value("packageid")};
}

// The path as a log shows it: printable, and short whatever a client sent.
std::string LoggedPath(std::string_view path) {
    // The cut comes first, so the work stays bounded however long the path is; one of 130 bytes is
    // shown as 100 and three dots. Spaces and bytes outside ASCII become '?' too, which keeps the
    // path a single word in the log line.
    std::string shown(path.substr(0, kMaxLoggedPathLength));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < 0x21 || c > 0x7E; }, '?');
    if (path.size() > kMaxLoggedPathLength) shown += "...";
    return shown;
}

ConnectionLimits LimitsOf(const BackendOptions& options) {
    ConnectionLimits limits;
    limits.workerThreads = options.workerThreads;
    limits.requestReadTimeout = std::chrono::milliseconds(options.requestReadTimeoutMs);
    limits.keepAliveTimeout = std::chrono::milliseconds(options.keepAliveTimeoutMs);
    limits.maxBodiesArriving = options.maxBodiesArriving;
    return limits;
}

using Handle = Outgoing (*)(Service&, const Incoming&);

// A path the server answers: a prefix and the name after it, which the handler reads.
struct Route {
    std::string method;
    // Goes into the regular expression as it stands, so it must not contain characters with a
    // special meaning there.
    std::string prefix;
    // Names of up to 64 letters, digits and '_'; otherwise any name on one line.
    bool callName = true;
    Handle handle;

    // The path as cpp-httplib matches it, the name its first group.
    std::string Pattern() const { return prefix + (callName ? "([A-Za-z0-9_]{1,64})" : "(.*)"); }

    // What Pattern() matches, without building the pattern on each request.
    bool Matches(std::string_view path) const {
        // The gate asks this and cpp-httplib matches Pattern(), so the two must change together: a
        // path accepted here alone passes the gate without reaching a handler, and one accepted
        // there alone is answered 404.
        if (!path.starts_with(prefix)) return false;
        const std::string_view name = path.substr(prefix.size());
        // An empty name passes here, which is how "/client_metrics" matches with nothing after it.
        // Line breaks are refused because the pattern's '.' does not match them.
        if (!callName) return name.find_first_of("\r\n") == std::string_view::npos;
        // "/Client/Login_2" leaves "Login_2" and matches, while "/Client/" fails on the empty name
        // and "/Client/a/b" on the slash. The cast is needed because isalnum is undefined for
        // negative char values.
        return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
    }
};

// Builds a response of its own for the gate, which answers before a handler is given one to fill.
httplib::Response Answered(const Outgoing& outgoing) {
    httplib::Response response;
    Write(outgoing, response);
    return response;
}

}  // namespace

struct BackendServer::Impl {
    // The gate made here refers to this object while the address check is still empty; it is not
    // called before the listener runs, and Start fills the check by then.
    explicit Impl(const BackendOptions& given)
        : options(given), http(LimitsOf(given), RequestLog(given), Gate()) {}

    BackendOptions options;
    // Shared with the closure that gives the store its hex strings, so the stream lives as long as
    // either needs it.
    std::shared_ptr<GameDraws> draws;
    // The missions' and challenges' own stream, seeded from the same seed: what a login draws for them never
    // moves the packs and opponents a seeded run deals.
    std::shared_ptr<GameDraws> goalDraws;
    std::unique_ptr<Store> store;
    // These are empty until Start fills them one by one, and a server that Start returns holds a
    // value in each, so the accessors dereference without a test. Closures and the Service refer
    // to the values inside, so none may be reset or filled again while the server lives.
    std::optional<TitleData> titleData;
    std::optional<EconomyContent> economy;
    std::optional<TeamContent> teams;
    std::optional<MatchContent> matches;
    std::optional<WinStreakContent> winStreak;
    std::optional<CardPackContent> cardPacks;
    std::optional<MissionContent> missions;
    std::optional<ChallengeContent> challenges;
    std::optional<SlamDunkContent> slamDunk;
    std::optional<AchievementContent> achievements;
    std::optional<ReceiptKeys> receiptKeys;
    std::optional<StatisticSettings> statistics;
    std::optional<LoginContent> login;
    std::optional<ReportContent> reports;
    std::optional<ShopContent> shops;
    std::optional<MeridianContent> meridian;
    std::optional<SeasonContent> seasons;
    std::optional<TournamentContent> tournaments;
    std::optional<RankUpContent> rankUps;
    std::optional<LeagueContent> leagues;
    std::optional<PromotionContent> promotions;
    std::optional<PiggyBankContent> piggyBanks;
    std::optional<AdsPackContent> adsPacks;
    // Configured or made at start, held only here: the ads network's reports are signed with it.
    std::optional<VideoReportKey> videoReportKey;
    FunctionRegistry functions;
    MisbehaviourTable misbehaviour;
    std::optional<Service> service;
    std::optional<AddressCheck> addressCheck;
    // Both the gate and Routes() read this list, so a new path needs one entry here and no second
    // list to keep in step.
    const std::vector<Route> routes{
        {"POST", "/Client/", true, &HandleClientCall},
        {"POST", "/Functions/", true, &HandleFunctionCall},
        {"POST", "/Identity/", true, &HandleIdentityProviderCall},
        // The ads network's calls back, server to server; a report's signature is its only proof.
        {"POST", "/Ads/", true, &HandleAdsNetworkCall},
        // The name is checked by its handler, so that every refused name gets the same answer.
        {"GET", "/cdn/", false, &HandleCdnFile},
        // The analytics collector: the key in the path is checked by its handler against the header's.
        {"POST", "/meridian/", false, &HandleMeridianPackage},
        {"POST", "/client_metrics", false, &HandleClientMetrics},
    };
    HttpServer http;
    std::thread listener;
    int port = 0;
    std::string baseUrl;

    // Guards `stopping`, which Sleep waits on and Stop sets.
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    static HttpServer::RequestFinished RequestLog(const BackendOptions& options) {
        // Without request logging the server gets an empty callback. Otherwise the log function is
        // copied into the closure; the general log stands in for a missing request log, so Start
        // must give it a default before Impl is built.
        if (!options.logRequests) return nullptr;
        return [log = options.requestLog ? options.requestLog : options.log](
                   const httplib::Request& request, const httplib::Response& response,
                   std::chrono::microseconds took) {
            // Adding 500 microseconds rounds to the nearest millisecond: 1499 is logged as 1 ms
            // and 1500 as 2 ms.
            log(request.method + " " + LoggedPath(request.path) + " " + std::to_string(response.status) +
                " " + std::to_string((took.count() + 500) / 1000) + " ms");
        };
    }

    // True when the full time has passed, false when a stop cut it short. The wait tests the flag
    // first, so a sleep that begins after the stop returns at once.
    bool Sleep(int milliseconds) {
        std::unique_lock lock(stopMutex);
        return !stopSignal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                    [this] { return stopping; });
    }

    // Checks each request's head before any of its body is read: only requests meant for this server (403
    // otherwise), on one of its routes (404, as cpp-httplib answers an unknown path), reach a handler.
    RequestGate Gate() {
        // The first callback returns a response to refuse the request, or nothing to let it
        // through. The second gives a refusal with a status and reason the same failure form that
        // the handlers' errors have.
        return {
            [this](const httplib::Request& head) -> std::optional<httplib::Response> {
                // Host and origin are tested before the route, so a request meant for another
                // server gets 403 even when its path is unknown here. Both headers must be
                // accepted.
                if (!addressCheck->AcceptsHost(head.get_header_value("Host")) ||
                    !addressCheck->AcceptsOrigin(head.get_header_value("Origin"))) {
                    return Answered(HttpFailure(403, "This server answers only requests addressed to it"));
                }
                if (!Routed(head)) {
                    httplib::Response unknown;
                    unknown.status = 404;
                    return unknown;
                }
                return std::nullopt;
            },
            [](int status, const std::string& reason) { return Answered(HttpFailure(status, reason)); }};
    }

    bool Routed(const httplib::Request& head) const {
        return std::any_of(routes.begin(), routes.end(), [&head](const Route& route) {
            // cpp-httplib answers HEAD by the GET routes.
            const bool method =
                head.method == route.method || (head.method == "HEAD" && route.method == "GET");
            // HEAD on "/cdn/..." therefore passes, while HEAD on "/Client/..." gets 404 because
            // that route takes POST.
            return method && route.Matches(head.path);
        });
    }

    void Routes() {
        // An answer goes out as two writes (headers, then body). With Nagle's algorithm on, the body waits
        // for the client's delayed acknowledgement of the headers: some 40 ms on every call.
        http.set_tcp_nodelay(true);
        http.set_exception_handler(
            [this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
                // Neither the log nor the client gets the exception's own text; the client sees a
                // plain 500.
                options.log("a call failed with an exception");
                Write(HttpFailure(500, "Internal server error"), response);
            });
        for (const Route& route : routes) {
            // The handler pointer is copied into the closure, but the service is looked up at call
            // time, so the routes can be set up before the service exists.
            httplib::Server::Handler handler = [this, handle = route.handle](const httplib::Request& request,
                                                                             httplib::Response& response) {
                Write(handle(*service, ReadIncoming(request)), response);
            };
            // Anything other than GET is registered as POST, so a route with a third method needs
            // a branch of its own here.
            if (route.method == "GET") {
                http.Get(route.Pattern(), std::move(handler));
            } else {
                http.Post(route.Pattern(), std::move(handler));
            }
        }
    }
};

BackendServer::BackendServer(const BackendOptions& options) : impl_(std::make_unique<Impl>(options)) {}

// A start that failed midway is destroyed here as well; Stop then finds no listener and does
// nothing. For a running server the join matters, since destroying a joinable thread ends the
// process.
BackendServer::~BackendServer() {
    Stop();
}

std::string BackendServer::DefaultDataDirectory() {
    // A variable that is set but empty counts as not set, and the directory built into the program
    // is used.
    if (const char* configured = std::getenv("COURTROVER_BACKEND_DATA_DIR"); configured && *configured)
        return configured;
    return COURTROVER_BACKEND_DEFAULT_DATA_DIR;
}

// Returns a server that already answers, or null with the reason in `error`, which may itself be
// null. On failure the half-built server goes away with all that was loaded and registered so far.
// The loading order follows the arguments: each loader takes content that earlier steps have
// checked.
std::unique_ptr<BackendServer> BackendServer::Start(BackendOptions options, std::string* error) {
    // The defaults must be in place before the server is built, because Impl copies the options
    // and its request log copies the log function.
    if (!options.log)
        options.log = [](std::string_view line) { std::cerr << "courtrover-backend: " << line << '\n'; };
    if (!options.clock) options.clock = std::make_shared<SystemClock>();
    // Comes after the default clock is set, so that matches without a clock of their own run on
    // the same one as everything else.
    if (!options.matchClock) options.matchClock = options.clock;
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    std::unique_ptr<BackendServer> server(new BackendServer(options));
    Impl& impl = *server->impl_;

    std::string problem;
    // Title data comes first because most of the loaders below read from it.
    impl.titleData = TitleData::Load(options.dataDirectory, &problem);
    if (!impl.titleData) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.economy = EconomyContent::Load(options.dataDirectory, impl.titleData->Find("Stores"), &problem);
    if (!impl.economy) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.shops = ShopContent::Load(options.dataDirectory, *impl.economy, *impl.titleData, &problem);
    if (!impl.shops) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.teams = TeamContent::Load(options.dataDirectory, *impl.economy, *impl.titleData, &problem);
    if (!impl.teams) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.matches = MatchContent::Load(options.dataDirectory, *impl.titleData, *impl.economy, &problem);
    if (!impl.matches) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.winStreak = WinStreakContent::Load(*impl.titleData, *impl.matches, *impl.economy, &problem);
    if (!impl.winStreak) {
        // This loader works from content already in memory and gets no directory, so the path is
        // put in front of its message here.
        if (error)
            *error = "back-end content: " + (std::filesystem::path(options.dataDirectory) / problem).string();
        return nullptr;
    }
    impl.tournaments = TournamentContent::Load(options.dataDirectory, *impl.titleData, *impl.matches,
                                               *impl.economy, &problem);
    if (!impl.tournaments) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    // An event tournament comes again: the client is served the run of the moment.
    impl.titleData->RollWithClock(kTournamentsKey,
                                  [&tournaments = *impl.tournaments](const Json& value, int64_t nowMs) {
                                      // The value to serve is worked out from the stored one and
                                      // the time of the request. The closure refers to the content
                                      // held in Impl, not to a copy.
                                      return tournaments.Served(value, nowMs);
                                  });
    impl.cardPacks =
        CardPackContent::Load(options.dataDirectory, *impl.economy, *impl.matches, *impl.titleData, &problem);
    if (!impl.cardPacks) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.rankUps = RankUpContent::Load(*impl.titleData, *impl.economy, *impl.cardPacks, &problem);
    if (!impl.rankUps) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.leagues = LeagueContent::Load(options.dataDirectory, *impl.titleData, *impl.economy, &problem);
    if (!impl.leagues) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.achievements = AchievementContent::Load(*impl.titleData, *impl.matches, *impl.economy, &problem);
    if (!impl.achievements) {
        // As with the win streak, the loader knows no directory; its content comes from title
        // data, so the message is completed with the "title" folder.
        if (error)
            *error = "back-end content: " +
                     (std::filesystem::path(options.dataDirectory) / "title" / problem).string();
        return nullptr;
    }
    impl.slamDunk = SlamDunkContent::Load(*impl.titleData, &problem);
    if (!impl.slamDunk) {
        if (error)
            *error = "back-end content: " +
                     (std::filesystem::path(options.dataDirectory) / "title" / problem).string();
        return nullptr;
    }
    impl.receiptKeys = ReceiptKeys::FromPem(options.receiptPublicKeys, &problem);
    if (!impl.receiptKeys) {
        if (error) *error = "back-end options: " + problem;
        return nullptr;
    }
    // A configured key that cannot be read stops the start and is not replaced by a made one. A
    // made key can be had from VideoReportKeyHex().
    impl.videoReportKey = options.videoReportKeyHex.empty()
                              ? VideoReportKey::Generate()
                              : VideoReportKey::FromHex(options.videoReportKeyHex, &problem);
    if (!impl.videoReportKey) {
        if (error) *error = "back-end options: " + problem;
        return nullptr;
    }
    impl.meridian = MeridianContent::Load(options.dataDirectory, &problem);
    if (!impl.meridian) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    RegisterEconomyFunctions(impl.functions, *impl.economy);
    impl.statistics = StatisticSettings::Load(options.dataDirectory, &problem);
    if (!impl.statistics) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.login = LoginContent::Load(options.dataDirectory, *impl.economy, &problem);
    if (!impl.login) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.reports = ReportContent::Load(options.dataDirectory, &problem);
    if (!impl.reports) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.seasons =
        SeasonContent::Load(options.dataDirectory, *impl.titleData, *impl.economy, *impl.cardPacks, &problem);
    if (!impl.seasons) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    // Seasons come again on a rolling schedule: the client is served the runs of the moment.
    impl.titleData->RollWithClock("Seasons", [&seasons = *impl.seasons](const Json& value, int64_t nowMs) {
        return seasons.Served(value, nowMs);
    });
    impl.missions = MissionContent::Load(options.dataDirectory, *impl.titleData, *impl.economy,
                                         *impl.cardPacks, &problem);
    if (!impl.missions) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    impl.challenges = ChallengeContent::Load(options.dataDirectory, *impl.titleData, *impl.economy,
                                             *impl.cardPacks, &problem);
    if (!impl.challenges) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    // The community challenge comes again on a rolling schedule: the client is served the run of the moment.
    impl.titleData->RollWithClock(kChallengesKey,
                                  [&challenges = *impl.challenges](const Json& value, int64_t nowMs) {
                                      return challenges.Served(value, nowMs);
                                  });
    impl.draws = std::make_shared<GameDraws>(options.drawSeed);
    // The XOR with a fixed non-zero value makes the second seed differ from the first for any seed
    // and repeat with it: seed 0 gives 0x9e3779b9. Without a seed both streams are unseeded.
    impl.goalDraws = std::make_shared<GameDraws>(
        options.drawSeed ? std::optional<uint32_t>(*options.drawSeed ^ 0x9e3779b9u) : std::nullopt);
    RegisterLoginFunctions(impl.functions, *impl.login, *impl.achievements, *impl.statistics, *impl.draws,
                           {options.workerThreads, options.requestReadTimeoutMs});
    RegisterShopFunctions(impl.functions, *impl.shops, *impl.economy, *impl.cardPacks);
    RegisterTeamFunctions(impl.functions, *impl.teams, *impl.economy, *impl.statistics);
    // This bundle and those below are locals that end with Start, while the content they are made
    // from lives in Impl. A function that needs a bundle when it is called must keep a copy, not a
    // reference to the local.
    const RankUpServices rankUps{*impl.rankUps, *impl.cardPacks, *impl.draws};
    RegisterRankDebugFunctions(impl.functions, *impl.teams, *impl.statistics, rankUps);
    // Play time follows the match clock, which can differ from the clock the store is opened with.
    const PlayClock playClock(options.matchClock, options.unattendedClients);
    const CardPackServices cardPacks{*impl.cardPacks, *impl.economy, *impl.teams, *impl.titleData,
                                     *impl.seasons,   *impl.draws,   options.log};
    RegisterCardPackFunctions(impl.functions, cardPacks);
    const WinStreakServices winStreak{*impl.winStreak, *impl.matches, *impl.economy, *impl.statistics,
                                      *impl.draws};
    RegisterWinStreakFunctions(impl.functions, winStreak);
    const SeasonServices seasons{*impl.seasons, *impl.economy, *impl.statistics, *impl.draws, &*impl.teams};
    RegisterSeasonFunctions(impl.functions, seasons);
    const TournamentServices tournaments{*impl.tournaments, *impl.matches,    *impl.teams,
                                         *impl.economy,     *impl.statistics, *impl.draws};
    RegisterTournamentFunctions(impl.functions, tournaments);
    const LeagueServices leagues{*impl.leagues, *impl.teams, *impl.statistics, *impl.draws};
    RegisterLeagueFunctions(impl.functions, leagues);
    // Missions draw from the goal stream, but the seasons bundle passed along still carries the
    // main one.
    RegisterMissionFunctions(impl.functions,
                             {*impl.missions, *impl.cardPacks, *impl.economy, seasons, *impl.goalDraws});
    const ChallengeServices challenges{*impl.challenges, *impl.cardPacks, *impl.goalDraws};
    RegisterChallengeFunctions(impl.functions, challenges);
    // A finished match touches most other features, so this call comes after their bundles have
    // been built.
    RegisterMatchFunctions(impl.functions, *impl.matches, *impl.teams, *impl.economy, *impl.achievements,
                           *impl.statistics, playClock, *impl.draws, cardPacks, winStreak, seasons,
                           tournaments, rankUps, leagues, challenges);
    RegisterAchievementFunctions(impl.functions, *impl.achievements, *impl.draws);
    RegisterSlamDunkFunctions(impl.functions, *impl.slamDunk, *impl.economy, playClock);
    RegisterHoopPackFunctions(impl.functions, cardPacks, *impl.statistics);
    RegisterVictoryPackFunctions(impl.functions, *impl.economy, *impl.seasons);
    // The offers below extend the login, the shop purchase and the pack opening registered above.
    impl.promotions = PromotionContent::Load(options.dataDirectory, *impl.economy, &problem);
    // Each load runs only if the one before succeeded, so `problem` still holds the first
    // failure's text and the single test on the last one covers all three.
    if (impl.promotions)
        impl.piggyBanks = PiggyBankContent::Load(options.dataDirectory, *impl.titleData, *impl.economy,
                                                 *impl.cardPacks, &problem);
    if (impl.piggyBanks)
        impl.adsPacks = AdsPackContent::Load(options.dataDirectory, *impl.cardPacks, &problem);
    if (!impl.adsPacks) {
        if (error) *error = "back-end content: " + problem;
        return nullptr;
    }
    const ShopSources shopSources{*impl.shops, *impl.economy, *impl.cardPacks};
    // Keep these three after the registrations above, since they build on functions that must
    // already be in the registry.
    RegisterPromotionFunctions(impl.functions, {*impl.promotions, shopSources, *impl.statistics});
    RegisterPiggyBankFunctions(impl.functions, {*impl.piggyBanks, *impl.economy, *impl.cardPacks, *impl.teams,
                                                *impl.statistics, *impl.draws});
    RegisterAdsPackFunctions(impl.functions, {*impl.adsPacks, *impl.cardPacks, *impl.shops, *impl.draws});
    // Opened after the content, so a start that fails on content never touches the database. The
    // store's hex strings come from the main stream, so they are repeatable under a seed and also
    // move that stream on.
    impl.store = Store::Open({options.databasePath, options.clock, -1, options.storeBusyTimeoutMs,
                              [draws = impl.draws](size_t bytes) { return draws->Hex(bytes); }},
                             &problem);
    if (!impl.store) {
        if (error) *error = "back-end store: " + problem;
        return nullptr;
    }

    impl.Routes();
    // The port must be known before the base address, the address check and the service are made,
    // because all three take it from here. Zero or less means that binding failed.
    impl.port = impl.http.Bind(kLoopback, options.port);
    if (impl.port <= 0) {
        if (error) *error = "cannot listen on " + std::string(kLoopback) + ":" + std::to_string(options.port);
        return nullptr;
    }
    impl.baseUrl = "http://" + std::string(kLoopback) + ":" + std::to_string(impl.port);
    // The gate dereferences this without a test, so it has to be filled before the listener
    // starts.
    impl.addressCheck.emplace(kLoopback, impl.port, options.hostNames);
    // The fields are given by position. The sleep closure and the two pointers at the end reach
    // into Impl, so the service must not outlive it.
    impl.service.emplace(Service{*impl.store,
                                 *impl.titleData,
                                 *impl.economy,
                                 *impl.receiptKeys,
                                 impl.functions,
                                 impl.misbehaviour,
                                 {options.titleId, options.sessionLifetimeMs, options.entityTokenLifetimeMs},
                                 impl.baseUrl,
                                 options.log,
                                 [&impl](int milliseconds) { return impl.Sleep(milliseconds); },
                                 *impl.statistics,
                                 options.dataDirectory,
                                 &*impl.videoReportKey,
                                 &*impl.meridian});
    impl.service->teams = &*impl.teams;
    // These functions join the registry that the service already has, but still before the
    // listener starts, so the first request finds them in place.
    RegisterProfileFunctions(impl.functions, *impl.reports);
    RegisterAvatarFunctions(impl.functions);
    RegisterTutorialFunctions(impl.functions);
    RegisterFacebookFunctions(impl.functions);
    // Everything a request can reach must be set up above this line, because calls may arrive from
    // here on.
    impl.listener = std::thread([&impl] { impl.http.listen_after_bind(); });
    // Until the accept loop runs, a stop would not reach it.
    while (!impl.http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server;
}

void BackendServer::Stop() {
    // Covers a server that never listened and a second call: after the join the thread is no
    // longer joinable.
    if (!impl_->listener.joinable()) return;
    {
        std::lock_guard lock(impl_->stopMutex);
        // Set under the lock so that a call in Sleep cannot test the flag, miss the signal and
        // then wait out its full time.
        impl_->stopping = true;
    }
    // Sleeping calls are woken before the server is stopped, so that a long delay does not hold up
    // the join.
    impl_->stopSignal.notify_all();
    impl_->http.stop();
    impl_->listener.join();
    // Comes after the join, when the accept loop has ended and takes no more connections.
    impl_->http.CloseConnections();
}

int BackendServer::Port() const {
    return impl_->port;
}

const std::string& BackendServer::BaseUrl() const {
    return impl_->baseUrl;
}

// Gives out the live registry and not a copy, so a function registered through it is there for the
// service too.
FunctionRegistry& BackendServer::Functions() {
    return impl_->functions;
}

void BackendServer::Misbehave(std::string functionName, Misbehaviour misbehaviour) {
    impl_->misbehaviour.Set(std::move(functionName), std::move(misbehaviour));
}

void BackendServer::Behave(std::string_view functionName) {
    impl_->misbehaviour.Clear(functionName);
}

// The reference is valid as long as the server object lives; Stop does not close the store.
Store& BackendServer::GetStore() {
    return *impl_->store;
}

const TitleData& BackendServer::GetTitleData() const {
    return *impl_->titleData;
}

const StatisticSettings& BackendServer::GetStatisticSettings() const {
    return *impl_->statistics;
}

// Lets the caller sign video reports that this server accepts, also when the key was made at
// start.
std::string BackendServer::VideoReportKeyHex() const {
    return impl_->videoReportKey->Hex();
}

}  // namespace courtrover::backend
