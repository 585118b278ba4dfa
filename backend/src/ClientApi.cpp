// The back-end service's client API: POST /Client/{Call} with a JSON request, answered with
// {"code":200,"status":"OK","data":{...}} or an error envelope.

#include <algorithm>
#include <optional>
#include <variant>

#include "Service.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

namespace {

constexpr size_t kMaxIdentityLength = 100;
constexpr size_t kMaxEventNameLength = 64;
constexpr size_t kMaxEventBodyBytes = 64 * 1024;
constexpr std::string_view kEntityType = "title_player_account";

}  // namespace

Outgoing ClientSuccess(Json data) {
    Json envelope = Json::object();
    envelope["code"] = 200;
    envelope["status"] = "OK";
    envelope["data"] = std::move(data);
    return {200, DumpJson(envelope)};
}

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

std::variant<Account, ServiceError> AuthenticateSession(StoreTransaction& store, const std::string& ticket) {
    if (ticket.empty()) return ServiceError::NotAuthenticated();
    const TokenCheck check = store.CheckSessionTicket(ticket);
    if (check.state == TokenState::Expired)
        return ServiceError::InvalidSessionTicket("The session ticket has expired");
    if (check.state == TokenState::Valid) {
        if (auto account = store.FindAccount(check.playerId)) return std::move(*account);
    }
    return ServiceError::InvalidSessionTicket("Invalid session ticket");
}

namespace {

Outgoing Success(Json data) {
    return ClientSuccess(std::move(data));
}

Outgoing Failure(const ServiceError& error) {
    return ClientFailure(error);
}

Outgoing StoreFailure(Service& service, const StoreTransaction& store) {
    service.log("store failure: " + store.Error());
    return Failure(ServiceError::Internal());
}

// A text member; nothing when it is absent, null or not a text.
std::optional<std::string> Text(const Json& request, const char* key) {
    const auto found = request.find(key);
    if (found == request.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool Flag(const Json& request, const char* key) {
    const auto found = request.find(key);
    return found != request.end() && found->is_boolean() && found->get<bool>();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

std::optional<ServiceError> CheckTitleId(const Service& service, const Json& request) {
    if (service.settings.titleId.empty()) return std::nullopt;
    const auto titleId = Text(request, "TitleId");
    if (titleId && EqualsIgnoringCase(*titleId, service.settings.titleId)) return std::nullopt;
    return ServiceError::InvalidTitleId();
}

std::variant<Account, ServiceError> Authenticate(StoreTransaction& store, const std::string& ticket) {
    return AuthenticateSession(store, ticket);
}

struct SignIn {
    IdentityKind kind;
    const char* idField;
    const char* origination;
};

Outgoing Login(Service& service, const Json& request, const SignIn& how) {
    if (auto problem = CheckTitleId(service, request)) return Failure(*problem);
    const auto externalId = Text(request, how.idField);
    if (!externalId || externalId->empty())
        return Failure(ServiceError::InvalidParams(how.idField, "required"));
    if (externalId->size() > kMaxIdentityLength)
        return Failure(ServiceError::InvalidParams(how.idField, "at most 100 characters"));
    const auto parameters = request.find("InfoRequestParameters");
    const bool wantsInfo = parameters != request.end() && !parameters->is_null();
    if (wantsInfo && !parameters->is_object())
        return Failure(ServiceError::InvalidParams("InfoRequestParameters", "expected an object"));

    StoreTransaction store = service.store.Begin();
    std::optional<Account> account = store.FindAccountByIdentity(how.kind, *externalId);
    bool newlyCreated = false;
    if (!account && !store.Failed()) {
        if (!Flag(request, "CreateAccount")) return Failure(ServiceError::AccountNotFound());
        account = store.CreateAccount(how.kind, *externalId, how.origination);
        newlyCreated = true;
    }
    if (!account) return StoreFailure(service, store);
    const std::optional<int64_t> previousLogin = store.RecordLogin(account->playerId);
    account = store.FindAccount(account->playerId);
    const auto ticket =
        store.IssueSessionTicket(account ? account->playerId : "", service.settings.sessionLifetimeMs);
    const auto token =
        store.IssueEntityToken(account ? account->playerId : "", service.settings.entityTokenLifetimeMs);
    if (!account || !ticket || !token) return StoreFailure(service, store);

    Json data = Json::object();
    data["SessionTicket"] = ticket->token;
    data["PlayFabId"] = account->playerId;
    data["NewlyCreated"] = newlyCreated;
    if (previousLogin) data["LastLoginTime"] = FormatUtc(*previousLogin);
    if (wantsInfo) data["InfoResultPayload"] = BuildCombinedInfo(service, store, *account, *parameters, true);
    data["EntityToken"] = {{"EntityToken", token->token},
                           {"TokenExpiration", FormatUtc(token->expiresMs)},
                           {"Entity", {{"Id", account->entityId}, {"Type", kEntityType}}}};
    if (!store.Commit()) return StoreFailure(service, store);
    return Success(std::move(data));
}

Outgoing GetPlayerCombinedInfo(Service& service, const Incoming& call, const Json& request) {
    StoreTransaction store = service.store.Begin();
    auto caller = Authenticate(store, call.authorization);
    if (auto* error = std::get_if<ServiceError>(&caller)) return Failure(*error);
    const Account& self = std::get<Account>(caller);
    const auto parameters = request.find("InfoRequestParameters");
    if (parameters == request.end() || !parameters->is_object())
        return Failure(ServiceError::InvalidParams("InfoRequestParameters", "required"));

    const std::string playerId = Text(request, "PlayFabId").value_or("");
    std::optional<Account> target = self;
    if (!playerId.empty() && playerId != self.playerId) target = store.FindAccount(playerId);
    if (!target)
        return store.Failed() ? StoreFailure(service, store) : Failure(ServiceError::AccountNotFound());

    Json data = Json::object();
    data["PlayFabId"] = target->playerId;
    data["InfoResultPayload"] =
        BuildCombinedInfo(service, store, *target, *parameters, target->playerId == self.playerId);
    if (!store.Commit()) return StoreFailure(service, store);
    return Success(std::move(data));
}

bool IsEventName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxEventNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

Outgoing WritePlayerEvent(Service& service, const Incoming& call, const Json& request) {
    StoreTransaction store = service.store.Begin();
    auto caller = Authenticate(store, call.authorization);
    if (auto* error = std::get_if<ServiceError>(&caller)) return Failure(*error);
    const Account& player = std::get<Account>(caller);

    const auto name = Text(request, "EventName");
    if (!name || !IsEventName(*name))
        return Failure(ServiceError::InvalidParams("EventName", "1 to 64 letters, digits or underscores"));
    Json body = Json::object();
    if (const auto found = request.find("Body"); found != request.end() && !found->is_null()) {
        if (!found->is_object()) return Failure(ServiceError::InvalidParams("Body", "expected an object"));
        body = *found;
    }
    const std::string bodyText = DumpJson(body);
    if (bodyText.size() > kMaxEventBodyBytes)
        return Failure(ServiceError::InvalidParams("Body", "at most 65536 bytes"));
    int64_t timestamp = store.Now();
    if (const auto found = request.find("Timestamp"); found != request.end() && !found->is_null()) {
        const auto parsed =
            found->is_string() ? ParseUtc(found->get_ref<const std::string&>()) : std::nullopt;
        if (!parsed) return Failure(ServiceError::InvalidParams("Timestamp", "expected a UTC date and time"));
        timestamp = *parsed;
    }

    const auto eventId = store.AddPlayerEvent(player.playerId, *name, bodyText, timestamp);
    if (!eventId || !store.Commit()) return StoreFailure(service, store);
    return Success({{"EventId", *eventId}});
}

}  // namespace

Outgoing HandleClientCall(Service& service, const Incoming& call) {
    const auto request = ParseJson(call.body);
    if (!request || !request->is_object())
        return Failure(ServiceError::InvalidParams("Request", "the body is not a JSON object"));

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
    if (auto answer = HandleStatisticsCall(service, call, *request)) return std::move(*answer);
    return Failure(
        {404, "NotImplemented", 1039, "The local back end does not serve Client/" + call.name, {}});
}

}  // namespace courtrover::backend
