#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace playfab {

// The service's error codes that the game's flows name (the number is what travels; the name is for logs).
namespace PlayFabErrorCode {
inline constexpr int32_t Success = 0;
// Made by this client, not by the service: no answer arrived, or the answer could not be read.
inline constexpr int32_t Unknown = 1;
inline constexpr int32_t ConnectionError = 2;
inline constexpr int32_t JsonParseError = 3;
inline constexpr int32_t InvalidParams = 1000;
inline constexpr int32_t AccountNotFound = 1001;
inline constexpr int32_t AccountBanned = 1002;
inline constexpr int32_t InvalidTitleId = 1004;
inline constexpr int32_t LinkedAccountAlreadyClaimed = 1012;
inline constexpr int32_t InvalidFacebookToken = 1013;
inline constexpr int32_t InvalidReceipt = 1021;
inline constexpr int32_t ReceiptAlreadyUsed = 1022;
inline constexpr int32_t ReceiptCancelled = 1023;
inline constexpr int32_t PlatformNotSupported = 1038;
inline constexpr int32_t UnknownError = 1039;
inline constexpr int32_t ItemNotFound = 1047;
inline constexpr int32_t InvalidVirtualCurrency = 1051;
inline constexpr int32_t WrongVirtualCurrency = 1052;
inline constexpr int32_t WrongPrice = 1053;
inline constexpr int32_t InsufficientFunds = 1059;
inline constexpr int32_t NotAuthenticated = 1074;
inline constexpr int32_t PurchaseFailed = 1093;
inline constexpr int32_t ReceiptDoesNotContainInAppItems = 1096;
inline constexpr int32_t ReceiptContainsMultipleInAppItems = 1097;
inline constexpr int32_t InvalidBundleID = 1098;
inline constexpr int32_t InvalidSessionTicket = 1100;
// Automated play's made-up failure of a call that was never sent (PlayFabHttp::simulateFailChance).
inline constexpr int32_t SimulatedFailure = 1112;
inline constexpr int32_t ServiceUnavailable = 1123;
// A version that is not served: an app version the game no longer takes, a leaderboard version that is gone.
inline constexpr int32_t VersionUnavailable = 1124;
inline constexpr int32_t FacebookAPIError = 1143;
inline constexpr int32_t ExpiredAuthToken = 1153;
inline constexpr int32_t NoMatchingCatalogItemForReceipt = 1178;
inline constexpr int32_t InvalidCurrencyCode = 1179;
inline constexpr int32_t LinkedIdentifierAlreadyClaimed = 1184;
inline constexpr int32_t CloudScriptAPIRequestError = 1210;
inline constexpr int32_t UserCancelled = 20000;
}  // namespace PlayFabErrorCode

// The name of a code ("AccountNotFound"); empty for a code this client has no name for.
std::string_view PlayFabErrorName(int32_t code);
// The name, or the number as text when there is no name.
std::string PlayFabErrorCodeText(int32_t code);

// A failed call of the service: what HTTP said, the service's code (`Error`, a number) and its name, the
// message and per-field details. Server-function replies carry the same record.
struct PlayFabError {
    int32_t HttpCode = 0;
    std::string HttpStatus;
    int32_t Error = PlayFabErrorCode::Unknown;
    std::string ErrorName;
    std::string ErrorMessage;
    std::optional<engine::OrderedMap<std::string, std::vector<std::string>>> ErrorDetails;
    std::string CustomData;

    // The message, then one line per detail field: "Field: first problem, second problem".
    std::string GenerateErrorReport() const;
};
ENGINE_RECORD(PlayFabError, HttpCode, HttpStatus, Error, ErrorName, ErrorMessage, ErrorDetails, CustomData);

}  // namespace playfab
