/*
 * Puts the offers of a reward ladder on screen as tiles, one kind for the shop tab and one for the
 * popup, and switches each tile's look with the state of its offer. Both Set methods take the same
 * path: turn away null arguments, build a new inner reward tile if the offer's UID differs from
 * the stored one, then apply the state and the rule for hidden content. Taps come back through
 * OnVideoClicked, which checks the stored state before it calls the owner's callback. The time
 * line's marker only opens and closes.
 */
#include "shop/screens/ProgressiveRewardsNodes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineAudio.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"

namespace courtrover {

namespace {

constexpr const char* kInvalidNode = "ProgressiveRewardsNode: Invalid node configuration";

// The template's path is the collection and the pack's content type joined by a slash; an offer
// without custom data or without a card pack falls back to "CardPack", as in
// "ShopNodeSmallPrefabs/CardPack". Returns null when there is no ResourceProvider, and both Set
// methods then log the node as invalid and return false.
const engine::Template* RewardTileTemplate(const std::string& collection, const ShopItem& offer) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    if (!resources) return nullptr;
    const auto& custom = offer.CustomData;
    const std::string kind = custom && custom->CardPack ? custom->CardPack->GetContentType() : "CardPack";
    return resources->GetResource<engine::Template>(collection + "/" + kind);
}

bool HidesLockedContent(const ShopItem& offer) {
    return offer.CustomData && offer.CustomData->HideLockedContent;
}

// A locked reward may keep what it holds a surprise until it is taken.
void ApplyContentRule(PanelShopNodeSmall* tile, const ShopItem& offer, ProgressiveRewardsNodeState state) {
    if (!tile) return;
    // The reward to take next counts as locked too: only Redeemed reveals what an offer hides.
    if (state != ProgressiveRewardsNodeState::Redeemed && HidesLockedContent(offer)) {
        tile->HideContent();
    } else {
        // The explicit show matters because a tile is kept while its UID stays the same: one
        // hidden as Current has to be opened again when the offer comes back as Redeemed.
        tile->ShowContent();
    }
}

// Works in both directions: false brings back the colours and the taps of a tile that was greyed
// before.
void SetGrey(PanelShopNodeSmall* tile, bool grey) {
    if (!tile) return;
    if (tile->effectGrayscale) tile->effectGrayscale->Grayscale(grey);
    if (tile->canvasGroup) tile->canvasGroup->SetInteractable(!grey);
}

}  // namespace

// ---- the shop tab's tile ----

bool ProgressiveRewardsShopNode::Set(std::shared_ptr<ShopItem> shopItem,
                                     std::shared_ptr<GameEngineStoreItem> storeItem,
                                     ShopItemDefinition* shopItemDefinition,
                                     ProgressiveRewardsNodeState state, const std::string& nodeType) {
    // Checked before anything changes, so a refused call leaves the previous offer on display.
    if (!shopItem || !storeItem || !shopItemDefinition) return false;
    const ShopItem& offer = *shopItem;
    // A repeated call for the same offer keeps its tile and goes straight on to the state, so a
    // refresh after a video does not rebuild the reward.
    if (offer.UID != _uId) {
        _uId = offer.UID;
        if (_nodeObject) engine::Destroy(*_nodeObject);
        _nodeObject = nullptr;
        _panelShopNode = nullptr;
        const engine::Template* prefab = RewardTileTemplate(nodeType, offer);
        engine::SceneObject* made = prefab ? &engine::Instantiate(*prefab, _nodeObjectHolder.Get()) : nullptr;
        _nodeObject = made;
        _panelShopNode = made ? made->GetComponent<PanelShopNodeSmall>() : nullptr;
        if (!_panelShopNode || !_panelShopNode->SetShopItem(shopItem, storeItem, shopItemDefinition, false)) {
            engine::Log::Error(kInvalidNode);
            return false;
        }
        // The callback holds a Ref and tests it before the call, as the tile keeps this function
        // and may invoke it when the node is already gone.
        _panelShopNode->onPurchase = [self = engine::Ref<ProgressiveRewardsShopNode>(this)] {
            if (self) self->OnVideoClicked();
        };
        _panelShopNode->SetTouchable(false);
    }
    ApplyState(state);
    ApplyContentRule(_panelShopNode.Get(), offer, state);
    return true;
}

// Redeemed shows the check mark, removes the video button and greys the reward. Current shows the
// button in colour and lets it take taps. Future keeps the button in view, but grey and without
// taps.
void ProgressiveRewardsShopNode::ApplyState(ProgressiveRewardsNodeState state) {
    _state = state;
    const bool redeemed = state == ProgressiveRewardsNodeState::Redeemed;
    const bool current = state == ProgressiveRewardsNodeState::Current;
    if (_checkMark) _checkMark->SetActive(redeemed);
    SetVideoButtonEnabled(!redeemed);
    if (_buttonVideoGroup) _buttonVideoGroup->SetInteractable(current);
    if (_buttonGrayScale) _buttonGrayScale->Grayscale(!current);
    // A reward still to come keeps its look.
    if (state != ProgressiveRewardsNodeState::Future) SetGrey(_panelShopNode.Get(), redeemed);
}

void ProgressiveRewardsShopNode::SetVideoButtonEnabled(bool isEnabled) {
    shoptext::Show(_buttonVideo.Get(), isEnabled);
}

void ProgressiveRewardsShopNode::OnVideoClicked() {
    // The button's group already blocks taps in other states, but the reward tile's onPurchase
    // also leads here and does not pass through that group, so the state is checked again.
    if (_state != ProgressiveRewardsNodeState::Current) return;
    GameEngineAudio::ClickIfAwake();
    // The node passes itself along, so one handler can serve several tiles and still tell which
    // was tapped.
    if (onVideoClicked) onVideoClicked(*this);
}

// ---- the popup's tile ----

bool ProgressiveRewardsNode::Set(std::shared_ptr<ShopItem> shopItem,
                                 std::shared_ptr<GameEngineStoreItem> storeItem,
                                 ShopItemDefinition* shopItemDefinition,
                                 ProgressiveRewardsNodeState nodeState) {
    if (!shopItem || !storeItem || !shopItemDefinition) return false;
    const ShopItem& offer = *shopItem;
    if (offer.UID != UID) {
        UID = offer.UID;
        // The new reward sits where the template's (or the last offer's) did.
        const engine::Vector3 at =
            nodeObject ? nodeObject->GetTransform().Position() : GetTransform().Position();
        // The old reward may go only now, after its position has been read for the new one.
        if (nodeObject) engine::Destroy(*nodeObject);
        nodeObject = nullptr;
        nodeItem = nullptr;
        const engine::Template* prefab = RewardTileTemplate("ShopNodeSmallPrefabs", offer);
        // The reward becomes a child of this node, but with an explicit position and no rotation,
        // unlike the shop tile, which is created under a holder.
        engine::SceneObject* made =
            prefab ? &engine::Instantiate(*prefab, at, engine::Quaternion::Identity(), &GetTransform())
                   : nullptr;
        nodeObject = made;
        nodeItem = made ? made->GetComponent<PanelShopNodeSmall>() : nullptr;
        if (!nodeItem || !nodeItem->SetShopItem(shopItem, storeItem, shopItemDefinition, false)) {
            engine::Log::Error(kInvalidNode);
            return false;
        }
        // The border's button watches the video; the reward's own price would be a second one.
        nodeItem->HideAllPanels();
    }
    // Stored ahead of the visuals and on every accepted call, since OnVideoClicked judges a tap by
    // this field.
    state = nodeState;
    switch (state) {
        case ProgressiveRewardsNodeState::Redeemed:
            ShowBorder(false);
            nodeItem->DisableAndGreyOut();
            break;
        case ProgressiveRewardsNodeState::Current:
            ShowBorder(true);
            break;
        case ProgressiveRewardsNodeState::Future:
            ShowBorder(false);
            break;
    }
    ApplyContentRule(nodeItem.Get(), offer, state);
    return true;
}

// The border and its button go together, so a tile marked as next is also the one that offers the
// video.
void ProgressiveRewardsNode::ShowBorder(bool show) {
    if (background) background->Owner().SetActive(show);
    shoptext::Show(buttonVideo.Get(), show);
}

void ProgressiveRewardsNode::OnVideoClicked() {
    if (state != ProgressiveRewardsNodeState::Current) return;
    GameEngineAudio::ClickIfAwake();
    if (onVideoClicked) onVideoClicked(*this);
}

// ---- the marker ----

void ProgressiveRewardsTimeSpot::SetOpen(bool open) {
    // The picture shows the closed look, hence the negation: open hides it and uncovers the marker
    // beneath.
    if (imageClosed) imageClosed->Owner().SetActive(!open);
}

}  // namespace courtrover
