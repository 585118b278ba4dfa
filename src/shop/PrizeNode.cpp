/*
 * Fills in the preview node of a one-prize card pack: a shared base resets marks and badges, and
 * the currency and box kinds add their amount and picture. SetCardPack is the entry point; the
 * derived versions run the base reset first, then read the pack's first content entry, and finish
 * with SetOwned. Pictures are fetched by path from the ResourceProvider, while the new badge also
 * depends on the signed-in account's title data. Scene references may be unset, so each is tested
 * before use and a template can leave out the parts it does not need.
 */
#include "shop/PrizeNode.h"

#include <string>

#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkewImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shop/CardPack.h"
#include "shop/ResourceProvider.h"
#include "ui/EffectGrayscale.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null when no provider exists or the identifier is empty. The empty case occurs when PileSprite
// knows no picture for a currency, and the image is then given a null sprite.
std::shared_ptr<engine::Sprite> Sprite(const std::string& identifier) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    return resources && !identifier.empty() ? resources->GetResource<engine::Sprite>(identifier) : nullptr;
}

// The title data's tournaments record lets prize nodes carry the "new" badge.
bool PrizesShowNewBadge() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Tournaments) return false;
    const engine::Json& tournaments = *account->titleData->Tournaments;
    const auto flag = tournaments.find("ShowPrizesNewBadge");
    // The flag must be a real JSON boolean: a missing key, a number or the text "true" all count
    // as off.
    return flag != tournaments.end() && flag->is_boolean() && flag->get<bool>();
}

}  // namespace

const CardPackContent* PrizeNode::GetFirstCard(const CardPack& cardPack) {
    return cardPack.Content.empty() ? nullptr : &cardPack.Content.front();
}

bool PrizeNode::IsEligible(const CardPack&) const {
    return true;
}

void PrizeNode::AddLeadingText(const std::string&) {}
void PrizeNode::UpdateCard() {}

void PrizeNode::GrayScale(bool on) {
    if (effectGrayscale) effectGrayscale->Grayscale(on);
}

void PrizeNode::ShowNew(bool show) {
    Show(badgeNew, show && PrizesShowNewBadge());
}

void PrizeNode::OnClicked() {
    if (onClicked) onClicked();
}

void PrizeNode::SkewBackground(float skew) {
    // The cast yields null both for an unset background and for an image that is not a skew image,
    // so either is left as it is.
    if (auto* skewed = dynamic_cast<engine::SkewImage*>(imageBackground.Get())) skewed->SetSkew(skew, skew);
}

void PrizeNode::SetBackground(PrizeNodeBackground background) {
    const bool orange = background == PrizeNodeBackground::Orange;
    // A value outside the two enumerators, such as one cast from a number, changes nothing.
    if (!imageBackground || (!orange && background != PrizeNodeBackground::Blue)) return;
    // The provider can answer with a placeholder sprite that has no texture. The image then keeps
    // the sprite it has and only the tint below tells orange from blue.
    if (auto sprite = Sprite(orange ? "ShopNodeSmallBackground/Orange" : "ShopNodeSmallBackground/Blue");
        sprite && sprite->texture)
        imageBackground->SetSprite(sprite);
    imageBackground->SetColor(orange ? layout::palette::kAccent : layout::palette::kBlue);
}

// Since this clears the new badge, a caller that wants the badge has to call ShowNew after
// SetCardPack. The owned badge is not touched here; the derived versions set it last.
void PrizeNode::SetCardPack(const CardPack&, bool, bool) {
    Show(imageLocked, false);
    Show(imageCollect, false);
    Show(badgeNew, false);
    Show(panelCount, false);
}

void PrizeNode::HideBorders(bool centerContent, bool hideBottomLabel) {
    if (imageBackground) imageBackground->Owner().SetActive(false);
    Show(badgeOwned, false);
    if (hideBottomLabel) Show(panelFree, false);
    if (centerContent && CenterContent) {
        engine::RectTransform& content = *CenterContent;
        // Only the vertical position moves; the horizontal one is written back unchanged.
        content.SetAnchoredPosition({content.AnchoredPosition().x, CenterOffset});
    }
    Show(badgeNew, false);
    SetOwned(false);
}

// Owning a prize hides its new badge, but losing ownership does not bring the badge back; that
// takes another ShowNew.
void PrizeNode::SetOwned(bool owned) {
    Show(badgeOwned, owned);
    if (owned) Show(badgeNew, false);
}

std::string PrizeNodeCurrency::PileSprite(const std::string& currency) {
    if (currency == "CN") return "CurrencyPiles/Coins1";
    if (currency == "GM") return "CurrencyPiles/Gems1";
    if (currency == "RT") return "CurrencyPiles/Tickets2";
    if (currency == "MP") return "CurrencyPiles/MissionPoints";
    if (currency == "SP") return "CurrencyPiles/SeasonPoints";
    if (currency == "GD") return "CurrencyPiles/GoldenDunk";
    if (currency == "SD") return "CurrencyPiles/SlamDunk";
    return {};
}

bool PrizeNodeCurrency::IsEligible(const CardPack& cardPack) const {
    const CardPackContent* content = GetFirstCard(cardPack);
    return content && !PileSprite(content->Currency).empty();
}

// For an empty pack the amount and picture keep their earlier values; only the base reset and the
// owned mark apply.
void PrizeNodeCurrency::SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) {
    PrizeNode::SetCardPack(cardPack, owned, addContentCards);
    if (const CardPackContent* content = GetFirstCard(cardPack)) {
        // The dunk tokens are counted, not piled, each on its own colour.
        const bool golden = content->Currency == "GD";
        const bool token = golden || content->Currency == "SD";
        // Three golden dunk tokens read "X3"; other currencies go through the N0 number format
        // without the "X".
        SetText(labelAmount,
                token ? "X" + std::to_string(content->Amount) : engine::Format("{0:N0}", content->Amount));
        if (imageCurrency) imageCurrency->SetSprite(Sprite(PileSprite(content->Currency)));
        if (token) SetBackground(golden ? PrizeNodeBackground::Orange : PrizeNodeBackground::Blue);
    }
    SetOwned(owned);
}

// Works on the text already in the label, so it must follow SetCardPack, which overwrites that
// text. Calling it twice stacks both leads.
void PrizeNodeCurrency::AddLeadingText(const std::string& lead) {
    if (labelAmount) labelAmount->SetText(lead + labelAmount->GetText());
}

void PrizeNodeCardPack::SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) {
    PrizeNode::SetCardPack(cardPack, owned, addContentCards);
    if (const CardPackContent* content = GetFirstCard(cardPack)) {
        SetText(labelAmount, "X" + std::to_string(content->Amount));
        // The pack's own SubType wins over that of its content. With an empty pack SubType and
        // content SubType "Gold", the picture asked for is "CardPacks/Gold".
        const std::string& subType = cardPack.SubType.empty() ? content->SubType : cardPack.SubType;
        if (imageCardPack) imageCardPack->SetSprite(Sprite("CardPacks/" + subType));
    }
    SetOwned(owned);
}

}  // namespace courtrover
