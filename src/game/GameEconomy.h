#pragma once

namespace courtrover {

// The economy's part of the game's composition root: hands the account (which sits below every feature)
// the build's item definitions, the catalog's definition classes, the managers that hear of a new catalog
// in their order, the store bridge, the screens' spinners and location, and the features that finish
// leftover purchases. Call once at start-up, before the item registry is first used.
void WireEconomy();

}  // namespace courtrover
