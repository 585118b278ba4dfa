/*
 * Shows one step of the season road, with a row of prizes for each lane. Set keeps the step,
 * builds the prize nodes, sizes the column by the fullest lane and then calls UpdateNode, which
 * can also run alone to refresh the prizes' states for a new rank. Each prize carries its lane and
 * pack index; clicks, redemption checks and state updates all identify the prize by these. A click
 * goes to the menu, either to collect or to offer the premium pass.
 */
#include "competition/screens/SeasonPassNode.h"

#include <algorithm>
#include <string>

#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/SeasonScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PrizeNodeItems.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using season_screens::Joined;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The catalogue's prize node for a pack's first content ("PrizeNodePrefabs/" + its type, or "FullKit"),
// made under the lane; nothing when the catalogue has none for it.
PrizeNode* MakePrizeNode(const std::string& type, engine::RectTransform& lane) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    const engine::Template* prefab =
        resources ? resources->GetResource<engine::Template>("PrizeNodePrefabs/" + type) : nullptr;
    if (!prefab) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*prefab, &lane);
    PrizeNode* node = made.GetComponent<PrizeNode>();
    // A template without a PrizeNode would leave a stray object in the lane, so it is destroyed
    // before null is returned.
    if (!node) engine::Destroy(made);
    return node;
}

// Empty entries are dropped, so positions in the result can differ from pack indices in the lane.
// Only the full kit uses this list, as it treats the packs as one prize.
std::vector<CardPack> PacksOf(const SeasonConfigurationLane& lane) {
    std::vector<CardPack> packs;
    for (const auto& pack : lane.CardPacks)
        if (pack) packs.push_back(*pack);
    return packs;
}

}  // namespace

// The fullest lane decides: lanes with 1 and 3 prizes give three prize widths. The count starts at
// 1, so a step without prizes still takes up one width, and the end of the road takes one whatever
// it holds.
float SeasonPassNode::Width() const {
    if (!reward || reward->EndOfRoad) return kPrizeWidth;
    size_t most = 1;
    for (const auto& lane : prizeNodes)
        most = std::max(most, lane.size());
    return kPrizeWidth * static_cast<float>(most);
}

void SeasonPassNode::Set(const SeasonConfigurationReward& step, const SeasonRank& seasonRank) {
    // Only the address is kept, so the step must outlive this node or the next Set.
    reward = &step;
    // Must come before Width, which counts the prize nodes made here.
    SetRewards();
    const float width = Width();
    if (auto* element = Owner().GetComponent<engine::LayoutElement>()) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
    if (imageBackground) imageBackground->SetEnabled(step.index % 2 == 0);
    UpdateNode(seasonRank);
}

// Makes the prize nodes lane by lane. A lane gets either one node for a full kit or one node per
// pack. Packs that are empty, have no template or are not eligible are left out, so a position in
// prizeNodes is not a pack index; the node's own seasonCardPackIndex is.
void SeasonPassNode::SetRewards() {
    prizeNodes.assign(panelLaneNodes.size(), {});
    const Season* joined = Joined();
    for (size_t i = 0; i < panelLaneNodes.size(); ++i) {
        const auto laneIndex = static_cast<int32_t>(i);
        auto* lane = const_cast<SeasonConfigurationReward*>(reward)->GetLane(laneIndex);
        if (!lane || !panelLaneNodes[i]) continue;
        const bool premium = SeasonConfiguration::IsPremiumLane(laneIndex);
        // Later packs stand before earlier ones; premium prizes are larger, on the orange tile.
        const auto place = [&](PrizeNode& node, int32_t packIndex) {
            // Each new node goes to the front, so packs 0, 1, 2 stand as 2, 1, 0 in the lane,
            // while prizeNodes keeps them in pack order.
            node.GetTransform().SetAsFirstSibling();
            const float scale = premium ? 1.2f : 1.0f;
            node.GetTransform().SetLocalScale({scale, scale, scale});
            node.SetBackground(premium ? PrizeNode::PrizeNodeBackground::Orange
                                       : PrizeNode::PrizeNodeBackground::Blue);
            node.seasonLaneIndex = laneIndex;
            node.seasonCardPackIndex = packIndex;
            if (node.button) node.button->SetEnabled(true);
            engine::Ref<SeasonPassNode> self(this);
            engine::Ref<PrizeNode> prize(&node);
            const bool kit = lane->IsFullKit();
            // The season is read again at the click, so a pass bought after the node was built
            // counts at once. Without it, a tap on a premium prize leads to the purchase instead
            // of collecting.
            node.onClicked = [self, prize, kit] {
                if (!self || !prize || !self->menu) return;
                const Season* season = Joined();
                if (SeasonConfiguration::IsPremiumLane(prize->seasonLaneIndex) &&
                    !(season && season->IsPremium))
                    self->menu->OnPurchasePremiumPassClicked();
                else
                    self->menu->CollectReward(*self, prize->seasonLaneIndex, prize->seasonCardPackIndex, kit);
            };
            prizeNodes[i].push_back(prize);
        };
        const auto collected = [&](int32_t packIndex) {
            return joined && joined->HasRedeemedReward(*reward, laneIndex, packIndex);
        };
        if (lane->IsFullKit()) {
            const std::vector<CardPack> packs = PacksOf(*lane);
            // An ineligible kit leaves the lane empty; its packs are not shown singly instead.
            if (!PrizeNodeKit::IsEligible(packs)) continue;
            auto* kit = dynamic_cast<PrizeNodeKit*>(MakePrizeNode(FULL_KIT_TYPE, *panelLaneNodes[i]));
            if (!kit) continue;
            // A kit has no single pack, so the lane's index stands in the pack index. The
            // redemption check below uses the same value, and UpdateNode later reads it back from
            // the node.
            place(*kit, laneIndex);
            kit->SetPreview(packs, false, !collected(laneIndex),
                            lane->GetFullKitContent().KitName.value_or(FULL_KIT_TYPE));
            continue;
        }
        for (size_t k = 0; k < lane->CardPacks.size(); ++k) {
            const auto& pack = lane->CardPacks[k];
            const CardPackContent* first = pack ? PrizeNode::GetFirstCard(*pack) : nullptr;
            if (!first) continue;
            PrizeNode* node = MakePrizeNode(first->Type, *panelLaneNodes[i]);
            if (!node) continue;
            // Eligibility is a question to the node itself, so the node has to be made first. A
            // refused one is destroyed before place can list it or give it a click handler.
            if (!node->IsEligible(*pack)) {
                engine::Destroy(node->Owner());
                continue;
            }
            const auto packIndex = static_cast<int32_t>(k);
            place(*node, packIndex);
            node->SetCardPack(*pack, false, !collected(packIndex));
        }
    }
}

// Each prize is first reset to plain and untappable, then given the state that applies, so nothing
// lingers from an earlier call. Without a joined season the reset is all that happens.
void SeasonPassNode::UpdateNode(const SeasonRank& seasonRank) {
    if (!reward) return;
    const Season* joined = Joined();
    const bool premiumPlayer = joined && joined->IsPremium;
    const bool reached = reward->isFree || seasonRank.rank >= reward->rank;
    SetShown(imageFreeReward, reward->isFree);
    if (labelRank) {
        labelRank->Owner().SetActive(!reward->isFree);
        // The end of the road moves ahead of the player: for a step at rank 50, a player at rank
        // 53 sees 54, while one at rank 20 sees 50.
        labelRank->SetText(
            std::to_string(reward->EndOfRoad ? std::max(reward->rank, seasonRank.rank + 1) : reward->rank));
    }
    if (imageRankMark)
        imageRankMark->SetColor(reached ? layout::palette::kGold : layout::palette::kPanelLight);
    for (auto& lane : prizeNodes)
        for (auto& node : lane) {
            if (!node) continue;
            SetShown(node->badgeOwned, false);
            SetShown(node->imageCollect, false);
            SetShown(node->imageLocked, false);
            if (node->button) node->button->SetInteractable(false);
            SetShown(node->panelCount, false);
            node->UpdateCard();
            if (!joined) continue;
            const bool collectable = joined->CanCollectReward(*reward, node->seasonLaneIndex,
                                                              node->seasonCardPackIndex, seasonRank);
            const bool collected =
                joined->HasRedeemedReward(*reward, node->seasonLaneIndex, node->seasonCardPackIndex);
            const bool premiumLane = SeasonConfiguration::IsPremiumLane(node->seasonLaneIndex);
            if (premiumLane) {
                if (node->labelCollect)
                    node->labelCollect->SetText(
                        GameEngineLocalization::Translate(premiumPlayer ? "COLLECT" : "UNLOCK"));
                // The count appears only from two rewards up, as in "X3", and only on premium
                // prizes at the end of the road.
                const int32_t count = joined->GetClaimableEndOfRoadRewards(seasonRank);
                if (reward->EndOfRoad && count > 1) {
                    SetShown(node->panelCount, true);
                    if (node->labelCount) node->labelCount->SetText("X" + std::to_string(count));
                }
            }
            // The order decides the look: a prize that can be collected shows so even if it also
            // counts as redeemed. On a premium lane without the pass it shows the lock as well,
            // and its tap leads to the purchase.
            if (collectable) {
                if (node->button) node->button->SetInteractable(true);
                SetShown(node->imageCollect, true);
                SetShown(node->imageLocked, premiumLane && !premiumPlayer);
            } else if (collected) {
                SetShown(node->badgeOwned, true);
            } else if (premiumLane && !premiumPlayer) {
                // A locked premium prize stays tappable even before its rank is reached, so that
                // it can offer the pass.
                if (node->button) node->button->SetInteractable(true);
                SetShown(node->imageLocked, true);
            }
        }
}

// Reads the collect marks that UpdateNode set, so the answer is as old as the last update.
bool SeasonPassNode::HasCollectableNode(bool isPremium) const {
    for (size_t lane = 0; lane < prizeNodes.size(); ++lane) {
        // Premium prizes carry the collect mark even for a player without the pass, so those lanes
        // must be skipped for him or they would count as collectable.
        if (SeasonConfiguration::IsPremiumLane(static_cast<int32_t>(lane)) && !isPremium) continue;
        for (const auto& node : prizeNodes[lane])
            if (node && node->imageCollect && node->imageCollect->ActiveSelf()) return true;
    }
    return false;
}

}  // namespace courtrover
