#pragma once

// The service's catalog, store, inventory and purchase calls. Each needs a signed-in player and ends in
// exactly one of its callbacks, as every call of PlayFabClient does.

#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace playfab {

void GetCatalogItems(PlayFabClient& client, const GetCatalogItemsRequest& request,
                     ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError);
void GetStoreItems(PlayFabClient& client, const GetStoreItemsRequest& request,
                   ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError);
void GetUserInventory(PlayFabClient& client, const GetUserInventoryRequest& request,
                      ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError);
void PurchaseItem(PlayFabClient& client, const PurchaseItemRequest& request,
                  ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError);
void ValidateGooglePlayPurchase(PlayFabClient& client, const ValidateGooglePlayPurchaseRequest& request,
                                ResultCallback<ValidateGooglePlayPurchaseResult> onResult,
                                ErrorCallback onError);
void ValidateIOSReceipt(PlayFabClient& client, const ValidateIOSReceiptRequest& request,
                        ResultCallback<ValidateIOSReceiptResult> onResult, ErrorCallback onError);

}  // namespace playfab
