#pragma once

namespace courtrover::game {

// The economy's part of the game's composition root: hands the account (which sits below every feature)
// the build's item definitions, the catalog's definition classes, the managers that hear of a new catalog
// in their order, the store bridge, and the screens' spinners and location. RegisterGame calls it, before
// the item registry is first used.
void WireEconomy();

}  // namespace courtrover::game
