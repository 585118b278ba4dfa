/*
 * Offers the shop calls as free functions on top of PlayFabClient::CallApi. Each one names its
 * call and passes its request to the Call template, which encodes it and wraps the callback so
 * that the answer arrives decoded. Nothing is stored here; session, transport and error handling
 * stay with the client.
 */
#include "sdk/playfab/PlayFabEconomy.h"

#include <string_view>
#include <utility>

#include "engine/data/JsonMapping.h"

namespace playfab {

namespace {

// Result is deduced from onResult, so callers must pass a ResultCallback and not a bare lambda.
// The fixed true makes the client refuse the call with NotAuthenticated while no ticket is held.
template <class Result, class Request>
void Call(PlayFabClient& client, std::string_view name, const Request& request,
          ResultCallback<Result> onResult, ErrorCallback onError) {
    client.CallApi(
        name, engine::ToJson(request), true,
        [onResult = std::move(onResult)](const engine::Json& data) {
            // Decoded even when onResult is empty; only the hand-over is skipped.
            const Result result = engine::FromJson<Result>(data);
            if (onResult) onResult(result);
        },
        std::move(onError));
}

}  // namespace

void GetCatalogItems(PlayFabClient& client, const GetCatalogItemsRequest& request,
                     ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError) {
    Call(client, "GetCatalogItems", request, std::move(onResult), std::move(onError));
}

void GetStoreItems(PlayFabClient& client, const GetStoreItemsRequest& request,
                   ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError) {
    Call(client, "GetStoreItems", request, std::move(onResult), std::move(onError));
}

void GetUserInventory(PlayFabClient& client, const GetUserInventoryRequest& request,
                      ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError) {
    Call(client, "GetUserInventory", request, std::move(onResult), std::move(onError));
}

void PurchaseItem(PlayFabClient& client, const PurchaseItemRequest& request,
                  ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError) {
    Call(client, "PurchaseItem", request, std::move(onResult), std::move(onError));
}

// The receipt travels as a JSON string inside the body: its quotes are escaped on the way out and
// restored by decoding, so the signed text stays the same.
void ValidateGooglePlayPurchase(PlayFabClient& client, const ValidateGooglePlayPurchaseRequest& request,
                                ResultCallback<ValidateGooglePlayPurchaseResult> onResult,
                                ErrorCallback onError) {
    Call(client, "ValidateGooglePlayPurchase", request, std::move(onResult), std::move(onError));
}

void ValidateIOSReceipt(PlayFabClient& client, const ValidateIOSReceiptRequest& request,
                        ResultCallback<ValidateIOSReceiptResult> onResult, ErrorCallback onError) {
    Call(client, "ValidateIOSReceipt", request, std::move(onResult), std::move(onError));
}

}  // namespace playfab
