/*
 * Builds the errors the service answers with: each factory pairs an HTTP code with its error name
 * and ErrorCode, and callers supply only the field, problem or message that varies. HttpStatusName
 * separately turns an HTTP code into a status name.
 */
#include "backend/ServiceError.h"

namespace courtrover::backend {

ServiceError ServiceError::InvalidParams(std::string field, std::string problem) {
    ServiceError error{400, "InvalidParams", ErrorCode::InvalidParams, "Invalid input parameters", {}};
    // The detail entry is one field with a list of its problems, here a list of one.
    error.details.push_back({std::move(field), {std::move(problem)}});
    return error;
}

ServiceError ServiceError::AccountNotFound() {
    return {400, "AccountNotFound", ErrorCode::AccountNotFound, "User not found", {}};
}

ServiceError ServiceError::InvalidTitleId() {
    return {400, "InvalidTitleId", ErrorCode::InvalidTitleId, "Invalid title id", {}};
}

ServiceError ServiceError::NotAuthenticated() {
    return {401, "NotAuthenticated", ErrorCode::NotAuthenticated, "This call needs a signed-in player", {}};
}

ServiceError ServiceError::InvalidSessionTicket(std::string message) {
    return {401, "InvalidSessionTicket", ErrorCode::InvalidSessionTicket, std::move(message), {}};
}

// The error's name is not the HTTP status name: this one carries 500, for which HttpStatusName
// gives "InternalServerError".
ServiceError ServiceError::Internal() {
    return {500,
            "ServiceUnavailable",
            ErrorCode::ServiceUnavailable,
            "The service could not complete the call",
            {}};
}

// The views point at string literals, so they stay valid after the call; an unlisted code such as
// 418 gives "Error".
std::string_view HttpStatusName(int httpCode) {
    switch (httpCode) {
        case 200:
            return "OK";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        default:
            return "Error";
    }
}

}  // namespace courtrover::backend
