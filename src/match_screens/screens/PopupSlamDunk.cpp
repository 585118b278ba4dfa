/*
 * Fills and restyles the slam-dunk popup and passes its clicks and closing on to handlers set from
 * outside. UpdateStyle picks the normal or golden look, UpdatePrizes fills the three prize panels
 * and the attempt counters, and ShowPrize or ShowNoPrize puts the outcome on screen. The style and
 * outcome methods write the same header and OK label, so the last call wins, and restyling also
 * clears the mark on a won prize.
 */
#include "match_screens/screens/PopupSlamDunk.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match_screens/SlamDunkManager.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

namespace {

// Parts of the popup may be unbound; these helpers skip them so that callers need no checks of
// their own.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

std::string Translate(std::string_view text) {
    return GameEngineLocalization::Translate(text);
}

}  // namespace

// The flag stays set until the popup is next opened, so it can still be read while closing and
// after it.
void PopupSlamDunk::OnReloginRequested() {
    Menu::OnReloginRequested();
    reloginRequested = true;
}

void PopupSlamDunk::OnMenuClosing() {
    Menu::OnMenuClosing();
    if (onClosing) onClosing();
}

void PopupSlamDunk::OnMenuOpen() {
    Menu::OnMenuOpen();
    reloginRequested = false;
}

void PopupSlamDunk::OnMenuClosed() {
    Menu::OnMenuClosed();
    if (onClosed) onClosed();
}

std::optional<SlamDunkRules::SlotPrize> PopupSlamDunk::GetSlamDunkPrize(bool isGolden,
                                                                        int32_t randomPrizeIndex,
                                                                        int32_t prizeIndex) {
    return SlamDunkRules::Current().GetSlamDunkPrize(isGolden, randomPrizeIndex, prizeIndex);
}

void PopupSlamDunk::UpdateStyle(bool isGolden, int32_t attemptsLeft) {
    SetShown(titleNormal, !isGolden);
    SetShown(panelContentNormal, !isGolden);
    SetShown(titleGold, isGolden);
    SetShown(panelContentGolden, isGolden);
    SetText(labelHeader, Translate(isGolden ? "GET 10X BETTER PRIZES!" : "COME BACK EVERY DAY & WIN!"));
    // The OK label follows what a press would offer: free play in the normal style, play while
    // golden attempts remain, otherwise the purchase. An offer of 3 shots puts 3 into the first
    // line and its price on the second; with no offer at hand the label falls back to a plain buy
    // text.
    if (!isGolden) {
        SetOkLabel(Translate("PLAY FREE"));
    } else if (attemptsLeft > 0) {
        SetOkLabel(Translate("PLAY"));
    } else if (const auto offer = SlamDunkManager::Instance()->GetGoldenSlamDunkConfiguration()) {
        SetOkLabel(GameEngineLocalization::Translate("{0} SLAM DUNKS\n{1}", offer->shots, offer->price));
    } else {
        SetOkLabel(Translate("BUY NOW"));
    }
    SetSprite(panelFrame, isGolden ? spritePopupFrameGolden : spritePopupFrameNormal);
    SetSprite(panelTitle, isGolden ? spriteTitleFrameGolden : spriteTitleFrameNormal);
    for (const auto& panel : panelSlamDunkPrize) {
        if (!panel) continue;
        // Takes away the mark ShowPrize put on a panel, so an earlier win does not carry over into
        // the new round.
        SetShown(panel->imageWon, false);
        SetSprite(panel->imageBackground,
                  isGolden ? panel->spriteBackgroundGolden : panel->spriteBackgroundNormal);
    }
    const engine::Color counters = isGolden ? colorBackgroundDunksGolden : colorBackgroundDunksNormal;
    for (const auto& background : {imageBackgroundDunksNormal, imageBackgroundDunksGolden})
        if (background) background->SetColor(counters);
}

// Returns the packs of the slots that have a prize, in slot order. Slots without one are skipped,
// so an index into the result need not equal the slot: with prizes in slots 0 and 2 only, slot 2
// is at index 1. With no configured table the result is empty, but the counters are still written.
std::vector<CardPack> PopupSlamDunk::UpdatePrizes(bool isGolden, int32_t randomPrizeIndex, int32_t attemptsSD,
                                                  int32_t attemptsGD) {
    std::vector<CardPack> packs;
    const SlamDunkRules rules = SlamDunkRules::Current();
    const bool hasTable = rules.Configuration() && !rules.Configuration()->SlamDunkConfigurations.empty();
    for (int32_t slot = 0; hasTable && slot < 3; ++slot) {
        const auto prize = rules.GetSlamDunkPrize(isGolden, randomPrizeIndex, slot);
        if (!prize) continue;
        const CardPack& pack = prize->prize.CardPack;
        // The pack is collected before the panel is checked, so the result does not depend on
        // which panels are bound.
        packs.push_back(pack);
        // Panels run opposite to slots: slot 0 fills panel 2, slot 1 panel 1 and slot 2 panel 0.
        const engine::Ref<PanelSlamDunkPrize>& panel = panelSlamDunkPrize[static_cast<size_t>(2 - slot)];
        if (!panel) continue;
        SetText(panel->labelDescription,
                GameEngineLocalization::Translate("{0} DUNKS", prize->requiredDunks));
        if (pack.Content.empty()) continue;
        // Only the first content entry of a pack is pictured, even if the pack holds more.
        const CardPackContent& content = pack.Content.front();
        const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
        std::string picture;
        float turn = 0;
        if (content.Type == "Currency") {
            picture = "Currency/" + content.Currency;
            SetText(panel->labelAmount, engine::Format("{0:N0}", content.Amount));
        } else if (content.Type == "CardPack") {
            picture = "CardPacks/" + content.SubType;
            SetText(panel->labelAmount, "X" + std::to_string(content.Amount));
            // Packs are drawn tilted. Currency keeps a turn of 0, which also straightens a panel
            // that showed a pack before.
            turn = -30;
        } else {
            // Other content types leave the amount and picture untouched, though the dunk count
            // above is already set.
            continue;
        }
        if (panel->imageCurrency) {
            if (resources) panel->imageCurrency->SetSprite(resources->GetResource<engine::Sprite>(picture));
            panel->imageCurrency->GetTransform().SetLocalEulerAngles({0, 0, turn});
        }
    }
    SetText(labelFreeShots, std::to_string(attemptsSD));
    SetText(labelGoldenShots, std::to_string(attemptsGD));
    return packs;
}

void PopupSlamDunk::ShowNoPrize() {
    SetOkLabel(Translate("CONTINUE"));
    SetText(labelHeader, Translate("SORRY, NO PRIZE!"));
    if (labelHeader) engine::Tween::PunchScale(labelHeader->GetTransform(), {1, 1, 1}, 2.2f);
}

// The prize number counts from 1 and picks the panel directly: 1 marks panel 0, which UpdatePrizes
// filled from slot 2, and 3 marks panel 2. A number outside 1 to 3, or an unbound panel, still
// changes the header and button but marks nothing.
void PopupSlamDunk::ShowPrize(bool isGolden, int32_t prize) {
    SetText(labelHeader, Translate("CONGRATULATIONS, YOUR PRIZE!"));
    SetOkLabel(Translate("GET PRIZE"));
    const int32_t entry = prize - 1;
    if (entry < 0 || entry > 2 || !panelSlamDunkPrize[static_cast<size_t>(entry)]) return;
    const auto& won = panelSlamDunkPrize[static_cast<size_t>(entry)]->imageWon;
    SetShown(won, true);
    if (animaton) animaton->Play();
    const engine::Ref<engine::SceneObject>& glitter =
        isGolden ? particleEffectGlitterGold : particleEffectGlitter;
    if (!glitter || !won) return;
    // The glitter object is shared by the panels, so it is moved under the winning mark and set to
    // its origin before it is switched on.
    glitter->GetTransform().SetParent(&won->GetTransform(), false);
    glitter->GetTransform().SetLocalPosition({0, 0, 0});
    glitter->SetActive(true);
}

void PopupSlamDunk::OnOkClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onOk) onOk();
}

void PopupSlamDunk::OnCancelClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onCancel) onCancel();
}

// Switches the objects that own the buttons, not just the button components, so nothing of them
// stays visible.
void PopupSlamDunk::SetButtonsShown(bool shown) {
    if (buttonOk) buttonOk->Owner().SetActive(shown);
    if (buttonCancel) buttonCancel->Owner().SetActive(shown);
}

void PopupSlamDunk::SetOkLabel(const std::string& text) {
    SetText(labelButtonOk, text);
}

}  // namespace courtrover
