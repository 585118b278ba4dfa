// The back-end service's client API: POST /Client/{Call} with a JSON request, answered with
// {"code":200,"status":"OK","data":{...}} or an error envelope.

#include <algorithm>
#include <optional>
#include <variant>

#include "Ledger.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

namespace {

constexpr size_t kMaxIdentityLength = 100;
constexpr size_t kMaxEventNameLength = 64;
// Measured on the body as DumpJson writes it out again, not on the bytes the client sent; 64 *
// 1024 is the 65536 that the refusal names.
constexpr size_t kMaxEventBodyBytes = 64 * 1024;
constexpr std::string_view kEntityType = "title_player_account";

// Folds only the ASCII letters, by adding 32 ('A' is 65, 'a' is 97), so the locale plays no part.
// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// An empty result accepts the title. With no title id in the settings every request passes, even
// one without a TitleId; otherwise a missing id is refused just like a wrong one.
std::optional<ServiceError> CheckTitleId(const Service& service, const std::optional<std::string>& titleId) {
    if (service.settings.titleId.empty()) return std::nullopt;
    if (titleId && EqualsIgnoringCase(*titleId, service.settings.titleId)) return std::nullopt;
    return ServiceError::InvalidTitleId();
}

// What sets one sign-in call apart from another: the identity kind to look up, the request field
// that carries the id (also named in refusals) and the origination given to an account it creates.
struct SignIn {
    IdentityKind kind;
    const char* idField;
    const char* origination;
};

// Checks the whole request before it begins a transaction, so a malformed sign-in never gets as
// far as the store. SignInIdentity does the rest, the commit included.
Outgoing Login(Service& service, const Json& request, const SignIn& how) {
    RequestFields fields(request);
    const auto titleId = fields.Text("TitleId");
    const auto externalId = fields.Text(how.idField);
    const bool createAccount = fields.Flag("CreateAccount");
    const Json* parameters = fields.Object("InfoRequestParameters");
    // The reads above report nothing themselves; RequestFields holds the problem until asked, so
    // this check must come before the values are relied on.
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (auto problem = CheckTitleId(service, titleId)) return ClientFailure(*problem);
    if (!externalId || externalId->empty())
        return ClientFailure(ServiceError::InvalidParams(how.idField, "required"));
    if (externalId->size() > kMaxIdentityLength)
        return ClientFailure(ServiceError::InvalidParams(how.idField, "at most 100 characters"));
    std::optional<InfoRequest> info;
    if (parameters) {
        auto read = ReadInfoRequest(*parameters);
        if (auto* problem = std::get_if<ServiceError>(&read)) return ClientFailure(*problem);
        info = std::get<InfoRequest>(std::move(read));
    }
    StoreTransaction store = service.store.Begin();
    return SignInIdentity(service, store, {how.kind, *externalId, how.origination, createAccount}, info);
}

Outgoing GetPlayerCombinedInfo(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const std::string playerId = fields.Text("PlayFabId").value_or("");
    const Json* parameters = fields.Object("InfoRequestParameters");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (!parameters) return ClientFailure(ServiceError::InvalidParams("InfoRequestParameters", "required"));
    auto info = ReadInfoRequest(*parameters);
    if (auto* problem = std::get_if<ServiceError>(&info)) return ClientFailure(*problem);

    // Only reads: it never waits for a call that writes.
    StoreTransaction store = service.store.BeginRead();
    auto caller = AuthenticateSession(service, store, call.authorization);
    if (auto* refused = std::get_if<Outgoing>(&caller)) return std::move(*refused);
    const Account& self = std::get<Account>(caller);
    // Without a PlayFabId, or with the caller's own, the account from the session check serves and
    // no second lookup is made.
    std::optional<Account> target = self;
    if (!playerId.empty() && playerId != self.playerId) target = store.FindAccount(playerId);
    // An empty result can mean an unknown player or a failed read; Failed() tells the client's
    // mistake from the server's.
    if (!target)
        return store.Failed() ? ClientStoreFailure(service, store)
                              : ClientFailure(ServiceError::AccountNotFound());

    Json data = Json::object();
    data["PlayFabId"] = target->playerId;
    // The last argument compares ids, not whether a PlayFabId was sent: a player who names himself
    // still gets his private parts.
    data["InfoResultPayload"] = BuildCombinedInfo(service, store, *target, std::get<InfoRequest>(info),
                                                  target->playerId == self.playerId);
    // A read-only call commits too. The reads behind the payload are not checked one by one, so a
    // store failure has to surface here, before the answer counts as a success.
    if (!store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess(std::move(data));
}

// Accepts ASCII letters, digits and underscores: "level_2" passes, "level-2" and an empty name do
// not.
bool IsEventName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxEventNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

Outgoing WritePlayerEvent(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto name = fields.Text("EventName");
    const Json* body = fields.Object("Body");
    const auto timestampText = fields.Text("Timestamp");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (!name || !IsEventName(*name))
        return ClientFailure(
            ServiceError::InvalidParams("EventName", "1 to 64 letters, digits or underscores"));
    const std::string bodyText = DumpJson(body ? *body : Json::object());
    if (bodyText.size() > kMaxEventBodyBytes)
        return ClientFailure(ServiceError::InvalidParams("Body", "at most 65536 bytes"));
    // Left empty when the client sent no Timestamp, in which case the event takes the store's time
    // below. A Timestamp that is sent but can't be read is refused rather than replaced.
    std::optional<int64_t> timestamp;
    if (timestampText) {
        timestamp = ParseUtc(*timestampText);
        if (!timestamp)
            return ClientFailure(ServiceError::InvalidParams("Timestamp", "expected a UTC date and time"));
    }

    StoreTransaction store = service.store.Begin();
    auto caller = AuthenticateSession(service, store, call.authorization);
    if (auto* refused = std::get_if<Outgoing>(&caller)) return std::move(*refused);
    const Account& player = std::get<Account>(caller);
    const auto eventId =
        store.AddPlayerEvent(player.playerId, *name, bodyText, timestamp.value_or(store.Now()));
    // The order matters: without an event id the commit is not tried at all.
    if (!eventId || !store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess({{"EventId", *eventId}});
}

}  // namespace

// Finds or creates the account, records the login, issues both tokens and commits, all in the
// transaction the caller began. Every refusal returns before the commit, so the caller must not
// commit on its own after one.
Outgoing SignInIdentity(Service& service, StoreTransaction& store, const SignInRequest& signIn,
                        const std::optional<InfoRequest>& info,
                        const std::function<void(const Account&)>& onAccount) {
    std::optional<Account> account = store.FindAccountByIdentity(signIn.kind, signIn.externalId);
    bool newlyCreated = false;
    // A failed lookup also leaves `account` empty. Testing Failed() keeps it from being taken for
    // a new player; it falls through to the store failure below instead.
    if (!account && !store.Failed()) {
        if (!signIn.createAccount) return ClientFailure(ServiceError::AccountNotFound());
        account = store.CreateAccount(signIn.kind, signIn.externalId, signIn.origination);
        newlyCreated = true;
    }
    if (!account) return ClientStoreFailure(service, store);
    // Comes before the login is recorded and any token is issued, so a banned player gets neither.
    if (account->isBanned)
        return ClientFailure({400, "AccountBanned", ErrorCode::AccountBanned, "The account is banned", {}});
    // Optional hook for the caller's own work on the account. It runs for new and existing
    // accounts alike, after the ban check and before the login is recorded, inside the same open
    // transaction.
    if (onAccount) onAccount(*account);
    const std::optional<int64_t> previousLogin = store.RecordLogin(account->playerId);
    // Balances start at the first sign-in, so that recharging currencies recharge from then on.
    Ledger(store, service.economy).OpenBalances(account->playerId);
    // Read again after RecordLogin, so that the payload is not built from the copy taken before
    // this login. The result may be empty, hence the guarded uses until the joint check of
    // account, ticket and token.
    account = store.FindAccount(account->playerId);
    const auto ticket =
        store.IssueSessionTicket(account ? account->playerId : "", service.settings.sessionLifetimeMs);
    const auto token =
        store.IssueEntityToken(account ? account->playerId : "", service.settings.entityTokenLifetimeMs);
    if (!account || !ticket || !token) return ClientStoreFailure(service, store);

    Json data = Json::object();
    data["SessionTicket"] = ticket->token;
    data["PlayFabId"] = account->playerId;
    data["NewlyCreated"] = newlyCreated;
    // The login before this one, as RecordLogin returned it; the field is left out when there was
    // none.
    if (previousLogin) data["LastLoginTime"] = FormatUtc(*previousLogin);
    if (info) data["InfoResultPayload"] = BuildCombinedInfo(service, store, *account, *info, true);
    data["EntityToken"] = {{"EntityToken", token->token},
                           {"TokenExpiration", FormatUtc(token->expiresMs)},
                           {"Entity", {{"Id", account->entityId}, {"Type", kEntityType}}}};
    // The tokens leave the server only once the commit has succeeded; otherwise the client could
    // hold a ticket the store doesn't know.
    if (!store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess(std::move(data));
}

Outgoing ClientSuccess(Json data) {
    Json envelope = Json::object();
    envelope["code"] = 200;
    envelope["status"] = "OK";
    envelope["data"] = std::move(data);
    return {200, DumpJson(envelope)};
}

// The HTTP code goes out twice, as the response's status and as "code" in the body, both from the
// same error. "errorDetails" maps a field's name to its problems and appears only when there are
// some.
Outgoing ClientFailure(const ServiceError& error) {
    Json envelope = Json::object();
    envelope["code"] = error.httpCode;
    envelope["status"] = HttpStatusName(error.httpCode);
    envelope["error"] = error.error;
    envelope["errorCode"] = error.errorCode;
    envelope["errorMessage"] = error.message;
    if (!error.details.empty()) {
        Json details = Json::object();
        for (const auto& [field, problems] : error.details)
            details[field] = problems;
        envelope["errorDetails"] = std::move(details);
    }
    return {error.httpCode, DumpJson(envelope)};
}

// The store's reason goes to the log alone; the client sees the general internal error.
Outgoing ClientStoreFailure(Service& service, const StoreTransaction& store) {
    service.log("store failure: " + store.Error());
    return ClientFailure(ServiceError::Internal());
}

// Yields the account or a finished answer; callers test for the Outgoing first. A valid ticket
// whose account can't be found is refused as an invalid one.
std::variant<Account, Outgoing> AuthenticateSession(Service& service, StoreTransaction& store,
                                                    const std::string& ticket) {
    // Refused without asking the store, and with a different error than a ticket that is wrong.
    if (ticket.empty()) return ClientFailure(ServiceError::NotAuthenticated());
    const TokenCheck check = store.CheckSessionTicket(ticket);
    std::optional<Account> account;
    if (check.state == TokenState::Valid) account = store.FindAccount(check.playerId);
    // Must precede the checks below: after a failed read the missing account would look like a bad
    // ticket, and the client would be told to blame its session.
    if (store.Failed()) return ClientStoreFailure(service, store);
    if (check.state == TokenState::Expired)
        return ClientFailure(ServiceError::InvalidSessionTicket("The session ticket has expired"));
    if (!account) return ClientFailure(ServiceError::InvalidSessionTicket("Invalid session ticket"));
    return std::move(*account);
}

// Runs a call from a table of handlers, with session check, transaction and commit done here so
// that handlers do none of them. An empty result means the table has no such name, and the
// dispatcher can try the next group.
std::optional<Outgoing> RunSessionCall(Service& service, const Incoming& call, const Json& request,
                                       std::span<const SessionCall> calls) {
    const auto found = std::find_if(calls.begin(), calls.end(),
                                    [&](const SessionCall& entry) { return entry.name == call.name; });
    if (found == calls.end()) return std::nullopt;
    // The table's `writes` flag picks the kind of transaction, so an entry whose handler changes
    // anything must set it.
    StoreTransaction store = found->writes ? service.store.Begin() : service.store.BeginRead();
    auto caller = AuthenticateSession(service, store, call.authorization);
    if (auto* refused = std::get_if<Outgoing>(&caller)) return std::move(*refused);
    Outgoing answer = found->handler(service, store, std::get<Account>(caller), request);
    // Overrides whatever the handler answered, so handlers may leave a failed store step to this
    // check.
    if (store.Failed()) return ClientStoreFailure(service, store);
    // Only a 200 is committed. A handler that refuses after some writes therefore returns its
    // error with those writes uncommitted.
    if (answer.status == 200 && !store.Commit()) return ClientStoreFailure(service, store);
    return answer;
}

Outgoing HandleClientCall(Service& service, const Incoming& call) {
    // The body is checked before the name, so an unknown call with a broken body gets the
    // parameter error, not the 404.
    const auto request = ParseJson(call.body);
    if (!request || !request->is_object())
        return ClientFailure(ServiceError::InvalidParams("Request", "the body is not a JSON object"));

    // Sign-ins carry no session ticket, which is why they are matched here and not through the
    // session check. Another one needs just a row.
    static constexpr std::pair<std::string_view, SignIn> kSignIns[] = {
        {"LoginWithAndroidDeviceID", {IdentityKind::AndroidDevice, "AndroidDeviceId", "Android"}},
        {"LoginWithIOSDeviceID", {IdentityKind::IosDevice, "DeviceId", "IOS"}},
        {"LoginWithCustomID", {IdentityKind::CustomId, "CustomId", "CustomId"}},
    };
    for (const auto& [name, how] : kSignIns) {
        if (call.name == name) return Login(service, *request, how);
    }
    if (call.name == "GetPlayerCombinedInfo") return GetPlayerCombinedInfo(service, call, *request);
    if (call.name == "WritePlayerEvent") return WritePlayerEvent(service, call, *request);
    // Each group answers only for names it knows and otherwise returns nothing, which passes the
    // call on; the error at the end is reached when none took it.
    if (auto answer = HandleEconomyCall(service, call, *request)) return std::move(*answer);
    if (auto answer = HandleStatisticsCall(service, call, *request)) return std::move(*answer);
    if (auto answer = HandleIdentityCall(service, call, *request)) return std::move(*answer);
    return ClientFailure(
        {404, "NotImplemented", 1039, "The local back end does not serve Client/" + call.name, {}});
}

}  // namespace courtrover::backend
