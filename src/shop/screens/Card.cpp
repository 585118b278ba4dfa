/*
 * Gives the cards shared behaviour for flash effects and hiding, and fills each kind of card from
 * its data. References to parts are tested before use, so a template may leave out parts it has no
 * need for. Most cards are set once and then stand still; the season card turns its sunshine each
 * frame, and the piggy bank card counts down while it is shown as open.
 */
#include "shop/screens/Card.h"

#include <utility>

#include "competition/SeasonsConfiguration.h"
#include "competition/StadiumManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMisc.h"
#include "shop/CardPackContent.h"

namespace courtrover {

void Card::Awake() {
    // Null when the card sits on a plain transform, so rect_ needs a test before use.
    rect_ = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

// The base versions do nothing, so a card kind defines just the ones it has a use for and can
// still be handed the others.
void Card::Set(const CardPackContent&, int32_t) {}
void Card::Set(std::shared_ptr<Player>, bool) {}
void Card::ShowBadgeCount(int32_t) {}
void Card::ShowItemCount(int32_t, float) {}
void Card::OnStartFlashEffect() {}
void Card::OnFinishFlashEffect() {}
void Card::OnRemovedEffects() {}

// The images are handed the same material, not copies of it.
void Card::SetImagesMaterial(std::shared_ptr<engine::Material> material) {
    for (const auto& image : whitenImages) {
        if (image) image->SetMaterial(material);
    }
}

void Card::SetTextsAlpha(float alpha) {
    for (const auto& text : whitenTexts) {
        if (!text) continue;
        engine::Color color = text->GetColor();
        color.a = alpha;
        text->SetColor(color);
    }
}

bool Card::AllowDisableClicks(std::string_view) {
    return true;
}

// Uses the assigned hideContent, or else a child named "Content". The card's own image is disabled
// rather than its object, so the card itself stays active while it looks empty.
void Card::HideContent(bool hide) {
    engine::SceneObject* content = hideContent.Get();
    if (!content) {
        engine::Transform* child = GetTransform().Find("Content");
        content = child ? &child->Owner() : nullptr;
    }
    if (content) content->SetActive(!hide);
    if (auto* image = Owner().GetComponent<engine::Image>()) image->SetEnabled(!hide);
}

void Card::SetImagesShaderProperties(float blend, float outline) {
    for (const auto& image : whitenImages) {
        if (!image) continue;
        if (const std::shared_ptr<engine::Material> material = image->GetMaterial()) {
            material->SetFloat("_GradBlend", blend);
            material->SetFloat("_OutlineAlpha", outline);
        }
    }
}

void CardPackCard::Set(const CardPackContent& content, int32_t) {
    if (_labelAmount) _labelAmount->SetText(engine::Format("x{0}", content.Amount));
    // An empty SubType leaves the name and type as they were.
    if (_labelItemName && !content.SubType.empty()) {
        _labelItemName->SetText(content.SubType);
        cardPackType = content.SubType;
    }
}

void SeasonCard::Set(const SeasonConfiguration& season) {
    if (labelName) labelName->SetText(season.ID);
}

void SeasonCard::Update() {
    if (!imageSunshine) return;
    engine::Transform& sunshine = imageSunshine->GetTransform();
    // Scaled by the frame time, so the turning speed does not depend on the frame rate.
    const float turn = kSunshineDegreesPerSecond * engine::Time::DeltaTime();
    sunshine.SetLocalRotation(sunshine.LocalRotation() * engine::Quaternion::Euler({0, 0, turn}));
}

void TierCard::Set(const StadiumDefinition& stadium) {
    if (imageStadium) imageStadium->SetSprite(stadium.spriteBackground);
    if (labelName && stadium.stadiumConfiguration) labelName->SetText(stadium.stadiumConfiguration->Name);
}

void PiggyBankPointsCard::SetPoints(const std::string& points) {
    if (labelAmount) labelAmount->SetText("+" + points);
}

// Switches between the closed look and the open one with its countdown. The card can be pressed
// only if it is open and the shop may be opened from it; canOpenShop alone already hides the
// points label. With colorBackground false the background is left as it is.
void PiggyBankPointsCard::ShowOpen(bool show, bool canOpenShop, bool colorBackground) {
    // Forgets the last value shown, so that UpdateExpireTime below writes the label even if the
    // seconds have not changed.
    lastSecondsRemaining = -1;
    if (labelAmount) labelAmount->Owner().SetActive(!canOpenShop);
    if (inlay) inlay->SetActive(!show);
    for (const auto* part : {&inlayOpen, &panelExpireTime, &labelFull}) {
        if (*part) (*part)->SetActive(show);
    }
    const bool clickable = show && canOpenShop;
    if (imageOpen) imageOpen->SetActive(clickable);
    if (button) button->SetInteractable(clickable);
    if (colorBackground && imageBackground) imageBackground->SetSprite(backgroundGold);
    // Must be set before UpdateExpireTime, which returns at once while the card is not open.
    showOpen = show;
    UpdateExpireTime();
}

bool PiggyBankPointsCard::AllowDisableClicks(std::string_view context) {
    // Refuses in the "PackOpen" context, so the card can still be pressed there; other contexts
    // follow the base rule.
    return context == "PackOpen" ? false : Card::AllowDisableClicks(context);
}

engine::Vector3 PiggyBankPointsCard::GetPackOpenPigSpawnPosition() const {
    // ShowOpen keeps inlay active only in the closed look, so this picks the part now visible, and
    // the card's own position if there is no inlayOpen.
    if (inlay && inlay->ActiveSelf()) return inlay->GetTransform().Position();
    return inlayOpen ? inlayOpen->GetTransform().Position() : GetTransform().Position();
}

void PiggyBankPointsCard::Update() {
    if (!showOpen) return;
    // Counts down to the next check, so the remaining time is not asked for on every frame.
    timeBeforeUpdateExpireTime -= engine::Time::DeltaTime();
    if (timeBeforeUpdateExpireTime <= 0) UpdateExpireTime();
}

void PiggyBankPointsCard::UpdateExpireTime() {
    if (!showOpen) return;
    const int32_t seconds = secondsRemaining ? secondsRemaining() : -1;
    // The text is rebuilt only when the seconds have changed. Without a secondsRemaining function
    // the value is -1, equal to the reset value, and the label stays untouched.
    if (seconds != lastSecondsRemaining) {
        if (labelExpireTime)
            labelExpireTime->SetText(
                GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(seconds, "NOW"));
        lastSecondsRemaining = seconds;
    }
    timeBeforeUpdateExpireTime = kExpireTimeCheckSeconds;
}

void BonusCard::DisableVideo() {
    if (badge) badge->SetActive(false);
}

}  // namespace courtrover
