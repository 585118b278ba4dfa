#include "shop/screens/DialogConfirmPurchase.h"

#include <utility>

#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "ui/Dialog.h"

namespace courtrover {

void DialogConfirmPurchase::Set(std::shared_ptr<const ShopItem> shopItem,
                                std::shared_ptr<const playfab::StoreItem> storeItem,
                                std::shared_ptr<const Avatar> avatar, ConfirmationType confirmationType) {
    _shopItem = std::move(shopItem);
    _storeItem = std::move(storeItem);
    _avatar = std::move(avatar);
    _confirmationType = confirmationType;
    SetTexts();
}

void DialogConfirmPurchase::TakeTheDialogsParts() {
    const Dialog* dialog = Owner().GetComponent<Dialog>();
    if (!dialog) return;
    if (!_subtitleText) _subtitleText = dialog->labelTitle;
    if (!_confirmButtonText) _confirmButtonText = dialog->labelButtonLeft;
    if (!_content) _content = dialog->contentRect;
}

void DialogConfirmPurchase::SetTexts() {
    TakeTheDialogsParts();
    const char* question = nullptr;
    switch (_confirmationType) {
        case ConfirmationType::LegendaryMonday:
            if (_shopItem) question = "YOU ARE GOING TO BUY THIS CARD";
            break;
        case ConfirmationType::PlayerDeal:
            if (_shopItem) question = "YOU ARE GOING TO BUY THIS PLAYER DEAL";
            break;
        case ConfirmationType::DailyDeal:
            if (_shopItem) question = "YOU ARE GOING TO BUY THIS DAILY DEAL";
            break;
        case ConfirmationType::ShopCardPack:
            if (_storeItem) question = "YOU ARE GOING TO BUY THIS PACK";
            break;
        case ConfirmationType::Avatar:
            if (_avatar) question = "YOU ARE GOING TO BUY THIS AVATAR";
            break;
        case ConfirmationType::RoverTickets:
            if (_storeItem) question = "YOU ARE GOING TO BUY THESE ROVER TICKETS";
            break;
        case ConfirmationType::PiggyBank:
            question = "YOU ARE GOING TO OPEN THE PIGGY BANK";
            break;
    }
    if (question && _subtitleText) _subtitleText->SetText(GameEngineLocalization::Translate(question));
    if (_confirmButtonText) _confirmButtonText->SetText(GameEngineLocalization::Translate("CONFIRM"));
}

}  // namespace courtrover
