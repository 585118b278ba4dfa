#pragma once

namespace courtrover::game {

// The shop's part of the game's composition root: hands the shop (which sits below the collection, the
// seasons, the ads and the screens) what it asks of them, and the account the shop's turning of a purchase
// left over from an earlier run into its packs. RegisterGame calls it.
void WireShop();

}  // namespace courtrover::game
