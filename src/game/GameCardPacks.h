#pragma once

namespace courtrover::game {

// The card packs' part of the game's composition root: hands the shop's card packs (which sit below the
// seasons and the collection) the season pass's perks, whether a season is played, the known avatars and the
// rarities of the catalog's items. RegisterGame calls it as it starts the run.
void WireCardPacks();

}  // namespace courtrover::game
