// The game's server functions: POST /Functions/{Name} with {"Agent":"client","FunctionName":...,
// "FunctionArgument":{...}} and the player's entity token in X-EntityToken. Replies are
// {"ResponseData":{...}}, {"Error":{...}} (with the service's error record when there is one), both, or the
// directives {"ThrottleClient":s,"TryAgain":true} and {"TryAgain":true,"TryAgainArguments":{...}}. A name
// without a handler is not found (404), as on the functions host.

#include <climits>
#include <exception>
#include <optional>
#include <string>

#include "FunctionErrors.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

namespace {

// The status is 200 for errors too; the client finds them in the body.
Outgoing Reply(Json reply) {
    return {200, DumpJson(reply)};
}

// A failure outside any function's logic (bad request, missing function): an HTTP error with a message.
Json ServiceErrorRecord(int httpCode, std::string_view name, int code, std::string_view message,
                        const std::vector<std::pair<std::string, std::vector<std::string>>>& details) {
    Json record = Json::object();
    record["HttpCode"] = httpCode;
    record["HttpStatus"] = HttpStatusName(httpCode);
    record["Error"] = code;
    record["ErrorName"] = name;
    record["ErrorMessage"] = message;
    if (!details.empty()) {
        // Problems are keyed by field, so a field listed twice keeps only its last entry.
        Json byField = Json::object();
        for (const auto& [field, problems] : details)
            byField[field] = problems;
        record["ErrorDetails"] = std::move(byField);
    }
    return record;
}

// An error without a code travels as a bare message. With one, the 400 stands only inside the
// record, as the reply itself goes out with 200.
Json ErrorValue(const FunctionError& error) {
    Json value = Json::object();
    if (error.errorCode) {
        value["PlayFabError"] =
            ServiceErrorRecord(400, error.errorName, *error.errorCode, error.message, error.details);
    }
    value["ErrorMessage"] = error.message;
    return value;
}

// Refused credentials travel as an error reply with the service's code, so that the client learns that
// its session is over (1100) or was never there (1074).
Outgoing CredentialFailure(const ServiceError& error) {
    Json value = Json::object();
    value["PlayFabError"] =
        ServiceErrorRecord(error.httpCode, error.error, error.errorCode, error.message, {});
    value["ErrorMessage"] = error.message;
    return Reply({{"Error", std::move(value)}});
}

// The cause goes to the log alone; the client gets a fixed text.
Outgoing HandlerFailure(Service& service, const std::string& function, const std::string& what) {
    service.log("server function " + function + " failed: " + what);
    return HttpFailure(500, "Internal server error");
}

}  // namespace

Outgoing HttpFailure(int status, std::string message) {
    return {status, DumpJson({{"Error", {{"ErrorMessage", std::move(message)}}}})};
}

// Runs one call from lookup to answer: scripted faults, body, iteration, token, directives,
// handler, then commit or rollback. Each early return before the commit leaves the player's data
// as it was.
Outgoing HandleFunctionCall(Service& service, const Incoming& call) {
    const auto function = service.functions.Find(call.name);
    if (!function) return HttpFailure(404, "No server function named " + call.name);

    const auto faults = service.misbehaviour.TakeTransportFaults(call.name);
    if (faults.delayMilliseconds > 0 && !service.sleep(faults.delayMilliseconds))
        return HttpFailure(503, "The server is stopping");
    // The call is dropped before anything ran, unlike `dropAfterCommit` below, where the changes
    // already stand.
    if (faults.drop) return {200, {}, true};
    if (faults.failStatus != 0) return HttpFailure(faults.failStatus, "Scripted failure");

    const auto body = ParseJson(call.body);
    if (!body || !body->is_object()) return HttpFailure(400, "The body is not a JSON object");
    // The name may be left out of the body, but one that is sent must be a string equal to the
    // address's.
    if (const auto name = body->find("FunctionName");
        name != body->end() && !(name->is_string() && name->get_ref<const std::string&>() == call.name)) {
        return HttpFailure(400, "FunctionName does not match the address");
    }
    Json argument = Json::object();
    if (const auto found = body->find("FunctionArgument"); found != body->end() && !found->is_null()) {
        if (!found->is_object()) return HttpFailure(400, "FunctionArgument is not an object");
        argument = *found;
    }
    // The call's "Iteration", 0 when absent; one of another type is refused as any mistyped argument is.
    RequestFields control(argument);
    // The upper bound makes the cast to int lossless.
    const auto iteration = static_cast<int>(control.Integer("Iteration", 0, INT_MAX).value_or(0));
    if (control.Problem()) return Reply({{"Error", ErrorValue(*InvalidParams(*control.Problem()).error)}});

    // Opened before the token is checked, because the token and the account are read through it.
    StoreTransaction store =
        function->store == FunctionStore::ReadsOnly ? service.store.BeginRead() : service.store.Begin();
    if (call.entityToken.empty()) return CredentialFailure(ServiceError::NotAuthenticated());
    const TokenCheck check = store.CheckEntityToken(call.entityToken);
    std::optional<Account> player;
    if (check.state == TokenState::Valid) player = store.FindAccount(check.playerId);
    // Asked before the token's state is judged, so that a store failure is a 500 and does not tell
    // the client that its session is invalid.
    if (store.Failed()) return HandlerFailure(service, call.name, store.Error());
    if (check.state == TokenState::Expired)
        return CredentialFailure(ServiceError::InvalidSessionTicket("The entity token has expired"));
    if (!player) return CredentialFailure(ServiceError::InvalidSessionTicket("Invalid entity token"));

    // Taken only for a known player. A throttle or a changed argument is answered without running
    // the handler, so the client's next send is the one that counts.
    const auto directives = service.misbehaviour.TakeDirectives(call.name);
    if (directives.throttleSeconds)
        return Reply({{"ThrottleClient", *directives.throttleSeconds}, {"TryAgain", true}});
    if (directives.tryAgainArguments)
        return Reply({{"TryAgain", true}, {"TryAgainArguments", *directives.tryAgainArguments}});

    FunctionCall context{call.name, *player, argument, iteration, store, service.titleData};
    FunctionReply reply;
    try {
        reply = function->handler(context);
    } catch (const std::exception& failure) {
        // This also catches what StoreFailed throws. Returning here passes the commit by, so a
        // handler that stopped halfway keeps none of its changes.
        return HandlerFailure(service, call.name, failure.what());
    } catch (...) {
        return HandlerFailure(service, call.name, "unknown failure");
    }
    // A handler that returns neither data nor error has succeeded, and its changes are committed
    // like those of any reply with data.
    if (!reply.data && !reply.error) reply.data = Json::object();
    if (reply.data && !reply.data->is_object())
        return HandlerFailure(service, call.name, "the reply is not an object");
    // With 3 iterations scripted, calls 0 and 1 are told to iterate and call 2 is not. The mark is
    // added after the handler has returned, so it is not in the reply stored under the ExecuteID.
    if (reply.data && !reply.error && iteration < directives.iterations - 1) (*reply.data)["Iterate"] = true;

    // Data alone decides: a reply with data and an error is committed, one with only an error is
    // rolled back. The answer is built after the commit, so the client is not told of changes that
    // were not kept.
    if (reply.data) {
        if (!store.Commit()) return HandlerFailure(service, call.name, store.Error());
    } else {
        store.Rollback();
    }
    // The client gets no answer although the changes are kept, the case in which a resend must
    // find its stored reply.
    if (faults.dropAfterCommit) return {200, {}, true};
    Json answer = Json::object();
    if (reply.error) answer["Error"] = ErrorValue(*reply.error);
    if (reply.data) answer["ResponseData"] = std::move(*reply.data);
    return Reply(std::move(answer));
}

}  // namespace courtrover::backend
