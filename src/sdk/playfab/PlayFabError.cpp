/*
 * Maps error codes to names and renders an error as text. One constant table backs both lookups:
 * PlayFabErrorName searches it, and PlayFabErrorCodeText builds on that with a numeric fallback.
 * The client uses the names to fill ErrorName when the service sends none.
 */
#include "sdk/playfab/PlayFabError.h"

#include <utility>

namespace playfab {

namespace {
struct NamedCode {
    int32_t code;
    std::string_view name;
};

// The names are string literals, so views of them stay valid for the whole run. A code added to
// PlayFabErrorCode needs a row here to get a name.
constexpr NamedCode kNames[] = {
    {PlayFabErrorCode::Success, "Success"},
    {PlayFabErrorCode::Unknown, "Unknown"},
    {PlayFabErrorCode::ConnectionError, "ConnectionError"},
    {PlayFabErrorCode::JsonParseError, "JsonParseError"},
    {PlayFabErrorCode::InvalidParams, "InvalidParams"},
    {PlayFabErrorCode::AccountNotFound, "AccountNotFound"},
    {PlayFabErrorCode::AccountBanned, "AccountBanned"},
    {PlayFabErrorCode::InvalidTitleId, "InvalidTitleId"},
    {PlayFabErrorCode::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
    {PlayFabErrorCode::InvalidFacebookToken, "InvalidFacebookToken"},
    {PlayFabErrorCode::InvalidReceipt, "InvalidReceipt"},
    {PlayFabErrorCode::ReceiptAlreadyUsed, "ReceiptAlreadyUsed"},
    {PlayFabErrorCode::ReceiptCancelled, "ReceiptCancelled"},
    {PlayFabErrorCode::PlatformNotSupported, "PlatformNotSupported"},
    {PlayFabErrorCode::UnknownError, "UnknownError"},
    {PlayFabErrorCode::ItemNotFound, "ItemNotFound"},
    {PlayFabErrorCode::InvalidVirtualCurrency, "InvalidVirtualCurrency"},
    {PlayFabErrorCode::WrongVirtualCurrency, "WrongVirtualCurrency"},
    {PlayFabErrorCode::WrongPrice, "WrongPrice"},
    {PlayFabErrorCode::InsufficientFunds, "InsufficientFunds"},  // not the server function
    {PlayFabErrorCode::NotAuthenticated, "NotAuthenticated"},
    {PlayFabErrorCode::PurchaseFailed, "PurchaseFailed"},
    {PlayFabErrorCode::ReceiptDoesNotContainInAppItems, "ReceiptDoesNotContainInAppItems"},
    {PlayFabErrorCode::ReceiptContainsMultipleInAppItems, "ReceiptContainsMultipleInAppItems"},
    {PlayFabErrorCode::InvalidBundleID, "InvalidBundleID"},
    {PlayFabErrorCode::InvalidSessionTicket, "InvalidSessionTicket"},
    {PlayFabErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {PlayFabErrorCode::VersionUnavailable, "VersionUnavailable"},
    {PlayFabErrorCode::FacebookAPIError, "FacebookAPIError"},
    {PlayFabErrorCode::ExpiredAuthToken, "ExpiredAuthToken"},
    {PlayFabErrorCode::NoMatchingCatalogItemForReceipt, "NoMatchingCatalogItemForReceipt"},
    {PlayFabErrorCode::InvalidCurrencyCode, "InvalidCurrencyCode"},
    {PlayFabErrorCode::LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed"},
    {PlayFabErrorCode::CloudScriptAPIRequestError, "CloudScriptAPIRequestError"},
    {PlayFabErrorCode::UserCancelled, "UserCancelled"},
};
}  // namespace

// Searches from the top, so the first row would win if two shared a code. An unlisted code gives
// an empty view, which callers test for.
std::string_view PlayFabErrorName(int32_t code) {
    for (const auto& entry : kNames) {
        if (entry.code == code) return entry.name;
    }
    return {};
}

// Never empty: a code without a row comes out as its digits, so -7 would read "-7".
std::string PlayFabErrorCodeText(int32_t code) {
    const std::string_view name = PlayFabErrorName(code);
    return name.empty() ? std::to_string(code) : std::string(name);
}

// Puts the message first, then one line per field with its problems joined by commas. The client's
// missing title id gives "A title id is needed to sign in", then "TitleId: The TitleId field is
// required." on the next line. Two problems "a" and "b" read "Field: a, b"; a field with no
// problems still gets its name and colon.
std::string PlayFabError::GenerateErrorReport() const {
    std::string report = ErrorMessage;
    if (!ErrorDetails) return report;
    for (const auto& [field, problems] : *ErrorDetails) {
        report += "\n" + field + ":";
        for (size_t i = 0; i < problems.size(); ++i)
            report += (i == 0 ? " " : ", ") + problems[i];
    }
    return report;
}

}  // namespace playfab
