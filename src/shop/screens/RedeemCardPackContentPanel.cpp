/*
 * Presents one prize from a card pack: its name, its count and, for a player or a currency, a bar
 * with an amount. SetUpForCardPackContent clears what the last prize left, fills the bar according
 * to the content's Type, then starts the fade and writes the count. The bar begins at the
 * initialValue the caller passes, while the count label takes the Amount of the content itself.
 */
#include "shop/screens/RedeemCardPackContentPanel.h"

#include <utility>

#include "collection/CharacterConfiguration.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"
#include "shop/CardPackContent.h"
#include "shop/screens/ShopTexts.h"

namespace courtrover {

using shoptext::Write;

// Levels count from 0 in the data and from 1 on screen, so upgradeLevel 0 reads "1". The amount
// comes from the caller and not from the player: 12 cards with 20 needed reads "12 / 20". A null
// configuration means there is no further level.
void RedeemCardPackAmountPanel::SetFromPlayer(const Player& player, int32_t amount) {
    isShowingPlayer = true;
    Write(labelUpgradeLevel.Get(), std::to_string(player.upgradeLevel + 1));
    const CharacterUpgradeConfiguration* next = player.GetUpgradeConfiguration();
    SetText(next ? std::to_string(amount) + " / " + std::to_string(next->Cards)
                 : GameEngineLocalization::Translate("FULLY UPGRADED"));
}

void RedeemCardPackAmountPanel::SetCount(int32_t count) {
    SetText(std::to_string(count));
}

void RedeemCardPackAmountPanel::SetText(const std::string& text) {
    Write(labelCards.Get(), text);
}

void RedeemCardPackAmountPanel::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void RedeemCardPackAmountPanel::ShowIconText(bool shown) {
    if (labelUpgradeLevel) labelUpgradeLevel->Owner().SetActive(shown);
}

namespace {

// A code outside the table gives an empty string, which leaves the prize without a description.
std::string CurrencyName(const std::string& currency) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"CN", "COINS"}, {"GM", "GEMS"}, {"GD", "GOLDEN DUNKS"}, {"SD", "SLAM DUNKS"}};
    for (const auto& [code, name] : kNames)
        if (currency == code) return GameEngineLocalization::Translate(name);
    return {};
}

}  // namespace

void RedeemCardPackContentPanel::ClearContent() {
    if (panelAmount) panelAmount->Owner().SetActive(false);
    Write(labelItemDescription.Get(), "");
}

void RedeemCardPackContentPanel::SetUpForCardPackContent(const CardPackContent& content,
                                                         const RedeemCardPackEffectDefinition* effect,
                                                         int32_t initialValue) {
    // Clearing first means that an unknown Type, or a player who cannot be found, shows no bar or
    // name from the prize before.
    ClearContent();
    RedeemCardPackAmountPanel* amount = panelAmount.Get();
    // Without an effect the bar keeps the icon it already has.
    if (amount && effect) amount->SetIcon(effect->rewardBarIcon);
    if (content.Type == "Player") {
        const std::shared_ptr<Player> player =
            PlayerManager::IsAwake() ? PlayerManager::Instance()->GetPlayerWithItemID(content.ItemID)
                                     : nullptr;
        if (amount && player) {
            amount->Owner().SetActive(true);
            amount->SetFromPlayer(*player, initialValue);
            amount->ShowIconText(true);
        }
        // Kept apart from the bar's block so that the name appears even if no amount bar is bound.
        if (player && player->characterDefinition)
            Write(labelItemDescription.Get(), player->characterDefinition->itemName);
    } else if (content.Type == "Currency") {
        if (amount) {
            // SetCount leaves isShowingPlayer alone, so a bar that last showed a player has to
            // drop the flag here.
            amount->Reset();
            amount->SetCount(initialValue);
            amount->Owner().SetActive(true);
            amount->ShowIconText(false);
        }
        Write(labelItemDescription.Get(), CurrencyName(content.Currency));
    }
    if (animator) animator->SetTrigger("FadeIn");
    ShowCount(content.Amount);
}

// 3 gives "x3"; 1, 0 or less writes an empty string, which also wipes the count of the previous
// prize.
void RedeemCardPackContentPanel::ShowCount(int32_t count) {
    Write(labelCount.Get(), count > 1 ? "x" + std::to_string(count) : std::string());
}

}  // namespace courtrover
