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
    enum class Needs { ShopItem, StoreItem, Avatar, Nothing };
    struct Question {
        ConfirmationType type;
        Needs needs;
        const char* text;
    };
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
    if (_confirmButtonText) _confirmButtonText->SetText(GameEngineLocalization::Translate("CONFIRM"));
}

}  // namespace courtrover
