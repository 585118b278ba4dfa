#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace courtrover::backend {

// The back-end service's error codes that this back end answers with.
namespace ErrorCode {
inline constexpr int InvalidParams = 1000;
inline constexpr int AccountNotFound = 1001;
inline constexpr int AccountBanned = 1002;
inline constexpr int InvalidTitleId = 1004;
inline constexpr int InvalidReceipt = 1021;
inline constexpr int ReceiptAlreadyUsed = 1022;
inline constexpr int ReceiptCancelled = 1023;
inline constexpr int PlatformNotSupported = 1038;
inline constexpr int ItemNotFound = 1047;
inline constexpr int WrongVirtualCurrency = 1052;
inline constexpr int WrongPrice = 1053;
inline constexpr int InsufficientFunds = 1059;
inline constexpr int NotAuthenticated = 1074;
inline constexpr int InvalidSessionTicket = 1100;
inline constexpr int ServiceUnavailable = 1123;
inline constexpr int NoMatchingCatalogItemForReceipt = 1178;
}  // namespace ErrorCode

// A failed call as the client API reports it: an HTTP status, the error's name and number, a message and
// per-field details.
struct ServiceError {
    int httpCode = 400;
    std::string error;
    int errorCode = 0;
    std::string message;
    std::vector<std::pair<std::string, std::vector<std::string>>> details;

    static ServiceError InvalidParams(std::string field, std::string problem);
    static ServiceError AccountNotFound();
    static ServiceError InvalidTitleId();
    static ServiceError NotAuthenticated();
    static ServiceError InvalidSessionTicket(std::string message);
    static ServiceError Internal();
};

// "OK", "BadRequest", "Unauthorized", "NotFound", "InternalServerError", ...: the status names the client API
// writes next to the code.
std::string_view HttpStatusName(int httpCode);

}  // namespace courtrover::backend
