/*
 * Installs a callback on the billing service that shows a simulated purchase sheet and turns its
 * four choices into purchase outcomes; returning false reports that no sheet was shown.
 */
#include "game/SimulatedStoreSheet.h"

#include <functional>
#include <string>

#include "debug/DevelopmentBuild.h"
#include "debug/screens/GameEngineInAppPurchaseSimulate.h"
#include "sdk/store/LocalBillingService.h"

namespace courtrover::game {

void AskPurchasesThroughTheSimulatedSheet(store::LocalBillingService& billing) {
    using Kind = store::PurchaseOutcome::Kind;
    billing.SetPurchaseSheet([](const std::string& productId, std::function<void(Kind)> answer) {
        if (!IsDevelopmentBuild()) return false;
        GameEngineInAppPurchaseSimulate& sheet = GameEngineInAppPurchaseSimulate::Show(productId);
        // Each handler holds its own copy of answer, because the sheet may be answered after this
        // callback has returned.
        sheet.onPurchase = [answer] { answer(Kind::Succeed); };
        sheet.onPurchasePending = [answer] { answer(Kind::PendingThenSucceed); };
        sheet.onFail = [answer] { answer(Kind::Fail); };
        sheet.onCancel = [answer] { answer(Kind::Cancel); };
        return true;
    });
}

}  // namespace courtrover::game
