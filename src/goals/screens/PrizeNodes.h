#pragma once

#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace courtrover {

struct CardPack;
class PrizeNode;

// The catalogue's node for a one-prize pack ("PrizeNodePrefabs/" + its content's type), made in the holder
// at that scale, not owned and with its content cards; none for a kind the catalogue has no node for.
PrizeNode* MakePrizeNode(const CardPack& pack, engine::Transform& holder, float scale);
std::vector<PrizeNode*> PrizeNodesIn(const engine::Transform& holder);
void ClearPrizeNodes(engine::Transform& holder);

}  // namespace courtrover
