/*
 * Fills the confirmation dialog for one purchase with a translated question, a button label and a
 * preview tile. Set stores the references, then writes the texts, then builds the preview, and the
 * confirmation type picks both the question and the tile. The dialog holds one preview at a time
 * in _preview, and a new Set replaces it. Missing data isn't reported: the question stays as it
 * was, or the preview is left out or keeps its template's look.
 */
#include "shop/screens/DialogConfirmPurchase.h"

#include <utility>

#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "collection/Avatar.h"
#include "collection/PiggyBankManager.h"
#include "collection/screens/AvatarNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemDefinition.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/ShopTexts.h"
#include "ui/Dialog.h"

namespace courtrover {

void DialogConfirmPurchase::Set(std::shared_ptr<const ShopItem> shopItem,
                                std::shared_ptr<const playfab::StoreItem> storeItem,
                                std::shared_ptr<const Avatar> avatar, ConfirmationType confirmationType) {
    _shopItem = std::move(shopItem);
    _storeItem = std::move(storeItem);
    _avatar = std::move(avatar);
    _confirmationType = confirmationType;
    // Must come before BuildPreview, since it also borrows the dialog's content rect, and without
    // that no tile can be placed.
    SetTexts();
    BuildPreview();
}

void DialogConfirmPurchase::TakeTheDialogsParts() {
    const Dialog* dialog = Owner().GetComponent<Dialog>();
    if (!dialog) return;
    // Runs on every Set, so a field already filled, by the template or an earlier call, is kept.
    if (!_subtitleText) _subtitleText = dialog->labelTitle;
    if (!_confirmButtonText) _confirmButtonText = dialog->labelButtonLeft;
    if (!_content) _content = dialog->contentRect;
}

void DialogConfirmPurchase::SetTexts() {
    TakeTheDialogsParts();
    enum class Needs { ShopItem, StoreItem, Avatar, Nothing };
    struct Question {
        ConfirmationType type;
        Needs needs;
        const char* text;
    };
    // Each row ties a kind to the reference it can't do without and to the text handed to
    // Translate. A new kind needs a row here and a case in BuildPreview.
    static constexpr Question kQuestions[] = {
        {ConfirmationType::LegendaryMonday, Needs::ShopItem, "YOU ARE GOING TO BUY THIS CARD"},
        {ConfirmationType::PlayerDeal, Needs::ShopItem, "YOU ARE GOING TO BUY THIS PLAYER DEAL"},
        {ConfirmationType::DailyDeal, Needs::ShopItem, "YOU ARE GOING TO BUY THIS DAILY DEAL"},
        {ConfirmationType::ShopCardPack, Needs::StoreItem, "YOU ARE GOING TO BUY THIS PACK"},
        {ConfirmationType::Avatar, Needs::Avatar, "YOU ARE GOING TO BUY THIS AVATAR"},
        {ConfirmationType::RoverTickets, Needs::StoreItem, "YOU ARE GOING TO BUY THESE ROVER TICKETS"},
        {ConfirmationType::PiggyBank, Needs::Nothing, "YOU ARE GOING TO OPEN THE PIGGY BANK"},
    };
    const auto has = [this](Needs needs) {
        switch (needs) {
            case Needs::ShopItem:
                return _shopItem != nullptr;
            case Needs::StoreItem:
                return _storeItem != nullptr;
            case Needs::Avatar:
                return _avatar != nullptr;
            case Needs::Nothing:
                break;
        }
        return true;
    };
    for (const Question& question : kQuestions) {
        if (question.type == _confirmationType && has(question.needs) && _subtitleText)
            _subtitleText->SetText(GameEngineLocalization::Translate(question.text));
    }
    // Set for every kind, even when the question was left unchanged.
    if (_confirmButtonText) _confirmButtonText->SetText(GameEngineLocalization::Translate("CONFIRM"));
}

namespace {

// Gives null without a store item, while Items isn't awake, or when the id leads to no
// ShopItemDefinition.
ShopItemDefinition* CatalogItemOf(const playfab::StoreItem* storeItem) {
    Items* items = Items::InstanceIfAwake();
    return storeItem && items
               ? dynamic_cast<ShopItemDefinition*>(items->GetItemDefinitionByID(storeItem->ItemId))
               : nullptr;
}

// A pack tile without a background of its own takes the one its catalog background names.
std::string PackBackground(const std::string& spriteBackground) {
    // The first match wins, so MegaBox must stand before Mega, which it contains; the other way
    // round, a MegaBox background would come out as Legendary instead of Mythical.
    static constexpr std::pair<const char*, const char*> kBackgrounds[] = {
        {"MegaBox", "Mythical"}, {"Mega", "Legendary"}, {"Basic", "Common"},
        {"Super", "Rare"},       {"Gold", "Epic"},
    };
    for (const auto& [name, background] : kBackgrounds)
        if (spriteBackground.find(name) != std::string::npos)
            return std::string("ShopNodeSmallBackground/") + background;
    // An empty result tells the caller to leave the tile's background alone.
    return {};
}

}  // namespace

void DialogConfirmPurchase::BuildPreview() {
    if (_preview) {
        // Out of the content at once: the dialog's layout sees only the new preview this frame.
        _preview->SetActive(false);
        _preview->GetTransform().SetParent(nullptr, false);
        engine::Destroy(*_preview);
    }
    // Cleared before the early returns below, so that none of them leaves _preview on the
    // destroyed tile.
    _preview = nullptr;
    // A definition is found only when _storeItem is set, so dereferencing it below is valid. It
    // also means that a non-null storeItem implies a definition, which the cases rely on.
    ShopItemDefinition* definition = CatalogItemOf(_storeItem.get());
    // The tile prices itself from the store's record as the dialog got it.
    const auto storeItem =
        definition ? std::make_shared<GameEngineStoreItem>(nullptr, *_storeItem, definition) : nullptr;
    // The dialog holds the item as const while the tile is given a mutable one, so the tile gets
    // its own copy.
    const std::shared_ptr<ShopItem> shopItem = _shopItem ? std::make_shared<ShopItem>(*_shopItem) : nullptr;
    switch (_confirmationType) {
        case ConfirmationType::LegendaryMonday:
        case ConfirmationType::PlayerDeal:
        case ConfirmationType::DailyDeal: {
            if (!shopItem || !storeItem) return;
            // The pack's content type names the tile's template; a deal without custom data or a
            // pack falls back to the card pack tile.
            const auto& custom = shopItem->CustomData;
            engine::SceneObject* tile =
                MakeSmallTile(custom && custom->CardPack ? custom->CardPack->GetContentType() : "CardPack");
            auto* small = tile ? tile->GetComponent<PanelShopNodeSmall>() : nullptr;
            if (small) small->SetShopItem(shopItem, storeItem, definition, true);
            break;
        }
        case ConfirmationType::ShopCardPack: {
            if (!storeItem) return;
            engine::SceneObject* tile = MakeSmallTile("CardPack");
            auto* small = tile ? tile->GetComponent<PanelShopNodeSmall>() : nullptr;
            if (!small) return;
            small->SetShopItem(nullptr, storeItem, definition, true);
            // Checked after SetShopItem, so that a background the tile has by then is kept.
            if (small->imageBackground && !small->imageBackground->GetSprite())
                if (const std::string background = PackBackground(definition->SpriteBackground);
                    !background.empty())
                    small->imageBackground->SetSprite(shoptext::Sprite(background));
            break;
        }
        case ConfirmationType::RoverTickets: {
            if (!storeItem) return;
            engine::SceneObject* tile = MakeSmallTile("Tickets");
            if (auto* tickets = tile ? tile->GetComponent<PanelShopNodeTickets>() : nullptr)
                tickets->SetStoreItem(storeItem);
            break;
        }
        case ConfirmationType::Avatar: {
            // Looked up at the first avatar purchase and kept for later ones, unless the template
            // supplied it.
            if (!_prefabAvatarNode) _prefabAvatarNode = engine::Templates::Find(kAvatarNodeTemplate);
            if (!_prefabAvatarNode || !_content) return;
            engine::SceneObject& node = engine::Instantiate(*_prefabAvatarNode, _content.Get());
            _preview = &node;
            if (auto* rect = node.GetRectTransform()) rect->SetAnchoredPosition({0, 0});
            node.GetTransform().SetLocalScale({0.40384614f, 0.40384614f, 0.40384614f});
            // Without an avatar the node stays as its template made it, but _preview already holds
            // it, so the next Set still removes it.
            if (!_avatar) break;
            // Anchors only: the full sizing would overwrite the scale set just above with 1.15.
            Size(node, true);
            // The tile shows the avatar being bought: its picture, frame, name and price.
            if (auto* tile = node.GetComponentInChildren<AvatarNode>(true)) {
                // The cast drops const without copying, so the tile works on the same avatar
                // object the dialog holds.
                tile->SetPreview(std::const_pointer_cast<Avatar>(_avatar), false);
                tile->UpdateNode();
            }
            break;
        }
        case ConfirmationType::PiggyBank: {
            engine::SceneObject* tile = MakeSmallTile("PiggyBank");
            auto* small = tile ? tile->GetComponent<PanelShopNodeSmall>() : nullptr;
            const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
            // The price comes from the bank, not from a store record. If the bank isn't awake, the
            // tile stays visible with its template's price.
            if (!small || !bank) return;
            // A store purchase brings a price that is already formatted as text; otherwise the
            // optional price is used, and when it is empty the tile is left as it is.
            if (bank->IsBoughtInStore())
                small->SetFormattedPrice(bank->GetIapPriceFormatted());
            else if (const auto price = bank->GetPrice())
                small->SetPrice(*price);
            break;
        }
    }
}

engine::SceneObject* DialogConfirmPurchase::MakeSmallTile(const std::string& kind) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    // The kind completes the resource path: Tickets loads ShopNodeSmallPrefabs/Tickets.
    const engine::Template* prefab =
        resources ? resources->GetResource<engine::Template>("ShopNodeSmallPrefabs/" + kind) : nullptr;
    if (!prefab || !_content) return nullptr;
    engine::SceneObject& tile = engine::Instantiate(*prefab, _content.Get());
    // Recorded before the caller fills the tile, so that a caller returning early still leaves it
    // for the next BuildPreview to remove.
    _preview = &tile;
    Size(tile, false);
    return &tile;
}

void DialogConfirmPurchase::Size(engine::SceneObject& preview, bool anchorsOnly) const {
    engine::RectTransform* rect = preview.GetRectTransform();
    if (rect) {
        // By default both anchors sit at the content's centre, so the preview doesn't stretch with
        // it.
        rect->SetAnchorMin(_anchorMinCenter);
        rect->SetAnchorMax(_anchorMaxCenter);
    }
    if (anchorsOnly) return;
    preview.GetTransform().SetLocalPosition({0, -25, 0});
    // Small tiles are enlarged evenly in x and y: one 200 wide shows at 230.
    preview.GetTransform().SetLocalScale({1.15f, 1.15f, 1});
}

}  // namespace courtrover
