#include "competition/screens/SeasonPassNode.h"

#include <algorithm>
#include <string>

#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/SeasonScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using season_screens::Joined;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A prize drawn in code: a tile with its lane's colour, the collect mark, the lock and the owned tick.
layout::Node PrizeLayout(bool premium, const std::string& caption) {
    using namespace layout;
    return Node("PrizeNode", At(Anchor::Centre, {}, {300, 300}))
        .Picture(
            {.color = premium ? palette::kGold : palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
        .With<SeasonPrizeNode>()
        .Button()
        .Bind(&SeasonPrizeNode::button)
        .Children({
            Label("LabelPack", At(Anchor::Centre, {0, 30}, {280, 80}), caption,
                  {.size = 30, .color = palette::kInk, .translate = false}),
            Node("CollectMark", At(Anchor::Bottom, {0, 20}, {240, 70}))
                .Inactive()
                .Picture(art::Accent())
                .Bind(&SeasonPrizeNode::collectMark)
                .Child(Caption("COLLECT", text::Button()).Bind(&SeasonPrizeNode::labelCollect)),
            Node("Lock", At(Anchor::TopRight, {-10, -10}, {70, 70}))
                .Inactive()
                .Picture(art::Icon({}, "Lock", palette::kInk))
                .Bind(&SeasonPrizeNode::lock),
            Node("Owned", At(Anchor::TopLeft, {10, -10}, {70, 70}))
                .Inactive()
                .Picture(art::Icon({}, "Check", palette::kGreen))
                .Bind(&SeasonPrizeNode::owned),
            Label("LabelCount", At(Anchor::Top, {0, -10}, {120, 50}), {}, {.size = 28, .translate = false})
                .Bind(&SeasonPrizeNode::labelCount),
        });
}

}  // namespace

float SeasonPassNode::Width() const {
    if (!reward || reward->EndOfRoad) return kPrizeWidth;
    size_t most = 1;
    for (const auto& lane : prizeNodes)
        most = std::max(most, lane.size());
    return kPrizeWidth * static_cast<float>(most);
}

void SeasonPassNode::Set(const SeasonConfigurationReward& step, const SeasonRank& seasonRank) {
    reward = &step;
    SetRewards();
    const float width = Width();
    if (auto* element = Owner().GetComponent<engine::LayoutElement>()) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
    if (imageBackground) imageBackground->SetEnabled(step.index % 2 == 0);
    UpdateNode(seasonRank);
}

void SeasonPassNode::SetRewards() {
    prizeNodes.assign(panelLaneNodes.size(), {});
    for (size_t i = 0; i < panelLaneNodes.size(); ++i) {
        const auto* lane = reward->GetLane(static_cast<int32_t>(i));
        if (!lane || !panelLaneNodes[i]) continue;
        const bool premium = SeasonConfiguration::IsPremiumLane(static_cast<int32_t>(i));
        const auto add = [&](int32_t pack, bool kit, const std::string& caption) {
            engine::SceneObject& made =
                LayoutBuilder::Build(PrizeLayout(premium, caption), panelLaneNodes[i].Get());
            made.GetTransform().SetAsFirstSibling();
            const float scale = premium ? 1.2f : 1.0f;
            made.GetTransform().SetLocalScale({scale, scale, scale});
            auto* node = made.GetComponent<SeasonPrizeNode>();
            node->laneIndex = static_cast<int32_t>(i);
            node->cardPackIndex = pack;
            node->isFullKit = kit;
            engine::Ref<SeasonPassNode> self(this);
            engine::Ref<SeasonPrizeNode> prize(node);
            node->button->onClick.Subscribe(*this, [self, prize] {
                if (!self || !prize || !self->menu) return;
                const Season* season = Joined();
                if (SeasonConfiguration::IsPremiumLane(prize->laneIndex) && !(season && season->IsPremium))
                    self->menu->OnPurchasePremiumPassClicked();
                else
                    self->menu->CollectReward(*self, prize->laneIndex, prize->cardPackIndex,
                                              prize->isFullKit);
            });
            prizeNodes[i].push_back(prize);
        };
        auto& mutableLane = const_cast<SeasonConfigurationLane&>(*lane);
        if (mutableLane.IsFullKit()) {
            add(static_cast<int32_t>(i), true,
                mutableLane.GetFullKitContent().KitName.value_or(FULL_KIT_TYPE));
            continue;
        }
        for (size_t k = 0; k < lane->CardPacks.size(); ++k) {
            const auto& pack = lane->CardPacks[k];
            if (!pack || !pack->GetFirstCard()) continue;
            add(static_cast<int32_t>(k), false, pack->GetFirstCard()->Type);
        }
    }
}

void SeasonPassNode::UpdateNode(const SeasonRank& seasonRank) {
    if (!reward) return;
    const Season* joined = Joined();
    const bool premiumPlayer = joined && joined->IsPremium;
    const bool reached = reward->isFree || seasonRank.rank >= reward->rank;
    SetShown(imageFreeReward, reward->isFree);
    if (labelRank) {
        labelRank->Owner().SetActive(!reward->isFree);
        labelRank->SetText(
            std::to_string(reward->EndOfRoad ? std::max(reward->rank, seasonRank.rank + 1) : reward->rank));
    }
    if (imageRankMark)
        imageRankMark->SetColor(reached ? layout::palette::kGold : layout::palette::kPanelLight);
    for (auto& lane : prizeNodes)
        for (auto& node : lane) {
            if (!node) continue;
            SetShown(node->owned, false);
            SetShown(node->collectMark, false);
            SetShown(node->lock, false);
            if (node->button) node->button->SetInteractable(false);
            if (node->labelCount) node->labelCount->Owner().SetActive(false);
            if (!joined) continue;
            const bool collectable =
                joined->CanCollectReward(*reward, node->laneIndex, node->cardPackIndex, seasonRank);
            const bool collected = joined->HasRedeemedReward(*reward, node->laneIndex, node->cardPackIndex);
            const bool premiumLane = SeasonConfiguration::IsPremiumLane(node->laneIndex);
            if (premiumLane) {
                if (node->labelCollect)
                    node->labelCollect->SetText(
                        GameEngineLocalization::Translate(premiumPlayer ? "COLLECT" : "UNLOCK"));
                const int32_t count = joined->GetClaimableEndOfRoadRewards(seasonRank);
                if (reward->EndOfRoad && node->labelCount && count > 1) {
                    node->labelCount->Owner().SetActive(true);
                    node->labelCount->SetText("X" + std::to_string(count));
                }
            }
            if (collectable) {
                if (node->button) node->button->SetInteractable(true);
                SetShown(node->collectMark, true);
                SetShown(node->lock, premiumLane && !premiumPlayer);
            } else if (collected) {
                SetShown(node->owned, true);
            } else if (premiumLane && !premiumPlayer) {
                if (node->button) node->button->SetInteractable(true);
                SetShown(node->lock, true);
            }
        }
}

bool SeasonPassNode::HasCollectableNode(bool isPremium) const {
    for (size_t lane = 0; lane < prizeNodes.size(); ++lane) {
        if (SeasonConfiguration::IsPremiumLane(static_cast<int32_t>(lane)) && !isPremium) continue;
        for (const auto& node : prizeNodes[lane])
            if (node && node->collectMark && node->collectMark->ActiveSelf()) return true;
    }
    return false;
}

}  // namespace courtrover
