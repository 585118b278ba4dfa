#pragma once

// The rarity of players and cosmetics is the card packs' rarity.
#include "shop/Rarity.h"
