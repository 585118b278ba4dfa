/*
 * Creates prize nodes from catalogue prefabs under a holder transform, finds them there again and
 * removes them. The holder's children are the only record of the nodes, so the list is read afresh
 * from the hierarchy at each call.
 */
#include "goals/screens/PrizeNodes.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "shop/CardPack.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

PrizeNode* MakePrizeNode(const CardPack& pack, engine::Transform& holder, float scale) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    const CardPackContent* content = pack.GetFirstCard();
    const engine::Template* prefab = resources && content ? resources->GetResource<engine::Template>(
                                                                "PrizeNodePrefabs/" + content->Type, false)
                                                          : nullptr;
    // A missing catalogue, a pack without a first card and a type without a prefab all end here,
    // before anything is added to the holder.
    if (!prefab) return nullptr;
    auto* node = engine::Instantiate(*prefab, &holder).GetComponent<PrizeNode>();
    if (!node) return nullptr;
    node->GetTransform().SetLocalScale({scale, scale, 1});
    node->SetCardPack(pack, false, true);
    return node;
}

std::vector<PrizeNode*> PrizeNodesIn(const engine::Transform& holder) {
    std::vector<PrizeNode*> nodes;
    for (engine::Transform* child : holder.Children())
        if (auto* node = child->Owner().GetComponent<PrizeNode>()) nodes.push_back(node);
    return nodes;
}

void ClearPrizeNodes(engine::Transform& holder) {
    // PrizeNodesIn returns a list of its own, so nodes can be destroyed at once while it is
    // walked; children without a PrizeNode stay.
    for (PrizeNode* node : PrizeNodesIn(holder))
        engine::DestroyImmediate(node->Owner());
}

}  // namespace courtrover
