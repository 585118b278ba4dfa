/*
 * Fills a panel with a pack's name, tier, picture, card count, top prizes and hint, translating
 * the words on the way, and tells whether the panel is open from its owner's active flag.
 */
#include "shop/screens/PackInfoPanel.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/ShopTexts.h"

namespace courtrover {

void PackInfoPanel::Set(const std::string& name, int32_t tier, std::shared_ptr<engine::Sprite> sprite,
                        int32_t cards, int32_t maxCurrencyCN, int32_t maxCurrencyGM,
                        const std::string& hint) {
    // An empty name clears the header without a lookup; upper case comes after translation, so it
    // applies to the translated word.
    shoptext::Write(
        labelHeader.Get(),
        name.empty() ? std::string() : engine::ToUpperInvariant(GameEngineLocalization::Translate(name)));
    shoptext::Write(labelTier.Get(), GameEngineLocalization::Translate("TIER {0}", tier));
    if (imageCardPack) imageCardPack->SetSprite(std::move(sprite));
    // Five cards read "CARDS: X5" where the translation leaves the word unchanged.
    shoptext::Write(labelCards.Get(),
                    GameEngineLocalization::Translate("CARDS") + ": X" + std::to_string(cards));
    shoptext::Write(labelPrizes.Get(), shoptext::PrizesUpTo(maxCurrencyCN, maxCurrencyGM));
    shoptext::Write(labelHint.Get(), GameEngineLocalization::Translate(hint));
}

bool PackInfoPanel::IsOpen() const {
    return Owner().ActiveSelf();
}

}  // namespace courtrover
