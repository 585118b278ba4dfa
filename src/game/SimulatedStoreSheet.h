#pragma once

namespace store {
class LocalBillingService;
}  // namespace store

namespace courtrover::game {

// In development builds a purchase the store stand-in has no scripted answer for asks the player through
// the simulated store sheet (purchase, pending, fail or cancel); other builds buy as the stand-in does.
void AskPurchasesThroughTheSimulatedSheet(store::LocalBillingService& billing);

}  // namespace courtrover::game
