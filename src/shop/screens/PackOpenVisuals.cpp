/*
 * Moves and draws the pieces of the pack opening: cards, box, description, result grid, background
 * colours and the header's counters. A card sits in an emitter, whose Update() runs two
 * independent courses on frame time: a flash that fades out, and a turn that swaps the card for
 * another halfway. Finished emitters are handed to the result grid, which finds them again through
 * its children and picks a layout by their number. FinalizeCards() then starts the exchanges that
 * were noted on the emitters earlier.
 */
#include "shop/screens/PackOpenVisuals.h"

#include <algorithm>
#include <cmath>

#include "collection/PlayerCard.h"
#include "competition/RankUpCardPack.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMath.h"
#include "shop/CardPack.h"
#include "shop/HoopPack.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/Card.h"
#include "shop/screens/CurrencyCard.h"
#include "shop/screens/ShopTexts.h"
#include "ui/BloopEffect.h"
#include "ui/ConfettiEffect.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

// ---- the card emitter ----

namespace {

// The card visual a shown card is, or carries beside it (a player card's).
Card* CardOf(engine::Component& shown) {
    // The shown component may be a Card itself or just share its object with one. Null when
    // neither holds, and the flash then has nothing to draw on.
    if (auto* card = dynamic_cast<Card*>(&shown)) return card;
    return shown.Owner().GetComponent<Card>();
}

}  // namespace

void PackOpenCardEmitter::Awake() {
    // The name must match the one given to Invoke() in ExchangeToCurrency() and ExchangeToCard(),
    // or the turn never starts.
    BindInvoke("Exchange", [this] { Exchange(); });
}

void PackOpenCardEmitter::AddCard(engine::Component& newCard, float scale, bool doFlash,
                                  bool doParticleExplode, bool doBloop) {
    // The order matters: the card is noted before Flash() works on it, and it is put under the
    // holder before SetCardScale(), which scales the holder's child.
    shownCard = &newCard;
    card = CardOf(newCard);
    engine::Transform* holder = cardHolder ? cardHolder.Get() : &GetTransform();
    newCard.GetTransform().SetParent(holder, false);
    newCard.GetTransform().SetLocalPosition({});
    SetCardScale(scale);
    if (doFlash) Flash();
    if (doParticleExplode && particleExplode) particleExplode->Play(false);
    if (doBloop && bloopEffect) bloopEffect->Play();
}

void PackOpenCardEmitter::SetCardScale(float scale) {
    // Remembered so that a card exchanged in later comes in at the same size.
    cardScale = scale;
    const engine::Vector3 scaled{scale, scale, 1};
    engine::Transform* holder = cardHolder ? cardHolder.Get() : &GetTransform();
    // The holder's first child is the card on show. A currency card waiting for its turn sits
    // behind it, so it is scaled through its own reference below.
    if (holder->ChildCount() > 0) holder->GetChild(0)->SetLocalScale(scaled);
    if (instantiatedCurrencyCard) instantiatedCurrencyCard->GetTransform().SetLocalScale(scaled);
}

// Takes down the images' own colours before the first draw whitens them. DrawFlash() and
// EndFlash() work from these saved colours.
void PackOpenCardEmitter::Flash() {
    flashState = FlashState::FadeOut;
    flashGradient = kFlashStart;
    unflashedColors_.clear();
    if (Card* shown = card.Get()) {
        shown->OnStartFlashEffect();
        if (materialGradientWhite) shown->SetImagesMaterial(materialGradientWhite);
        for (const engine::Ref<engine::Image>& image : shown->whitenImages)
            if (image) unflashedColors_.emplace_back(image, image->GetColor());
    }
    DrawFlash(kFlashStart);
}

// Draws one moment of the flash, from white at 1 to the card's own look at 0. It starts from the
// saved colours and not the current ones, so repeated frames do not add up.
void PackOpenCardEmitter::DrawFlash(float value) {
    Card* shown = card.Get();
    if (!shown) return;
    // The shader gets the value as it is, even above 1; just the image colours and texts use the
    // limited one.
    shown->SetImagesShaderProperties(value, value * 0.5f);
    const float white = std::clamp(value, 0.0f, 1.0f);
    for (const auto& [image, color] : unflashedColors_) {
        if (!image) continue;
        // Moves each channel toward 1 by the share of white and leaves alpha alone: 0.4 at half
        // white becomes 0.4 + 0.6 * 0.5 = 0.7.
        const engine::Color whitened{color.r + (1 - color.r) * white, color.g + (1 - color.g) * white,
                                     color.b + (1 - color.b) * white, color.a};
        image->SetColor(whitened);
    }
    shown->SetTextsAlpha(1 - white);
}

void PackOpenCardEmitter::EndFlash() {
    flashGradient = 0;
    flashState = FlashState::None;
    // Drawing at 0 puts the saved colours back, so it has to come before the list is cleared.
    DrawFlash(0);
    unflashedColors_.clear();
    if (Card* shown = card.Get()) shown->OnFinishFlashEffect();
}

// Just notes the prize. The exchange itself starts in FinalizeCard(), once the card is to be
// settled.
void PackOpenCardEmitter::SetupExchangedPrize(const CardPackContentExchange& exchange) {
    exchangedPrize = exchange;
    needsExchange = true;
}

// Makes the coin or gem card hidden and starts the turn; SwapCards() uncovers it halfway. Without
// a prefab the turn still runs and the old card stays.
void PackOpenCardEmitter::ExchangeToCurrency() {
    Invoke("Exchange", 0);
    // Whatever is not CN is treated as gems.
    const bool gems = exchangedPrize.CurrencyType != CardPackContentExchange::Currency::CN;
    const engine::Template* source = gems ? prefabGemCard : prefabCoinCard;
    engine::Transform* holder = cardHolder ? cardHolder.Get() : &GetTransform();
    if (source) {
        engine::SceneObject& made = engine::Instantiate(*source, holder);
        instantiatedCurrencyCard = made.GetComponent<CurrencyCard>();
        if (CurrencyCard* currencyCard = instantiatedCurrencyCard.Get()) {
            currencyCard->currency = gems ? "GM" : "CN";
            currencyCard->GetTransform().SetLocalScale({cardScale, cardScale, 1});
            currencyCard->ShowItemCount(exchangedPrize.Amount, -1);
            currencyCard->HideContent(true);
        }
        DisableCardClicks(&made);
    }
    // Cleared so that a second FinalizeCard() does not make another currency card.
    needsExchange = false;
}

// Readies a card the caller made. It is not given a new parent here, so the position and scale
// count within the parent the caller chose.
void PackOpenCardEmitter::ExchangeToCard(engine::Component& newCard) {
    exchangeCard = &newCard;
    newCard.GetTransform().SetLocalPosition({});
    newCard.GetTransform().SetLocalScale({cardScale, cardScale, 1});
    if (auto* hidden = dynamic_cast<Card*>(&newCard)) hidden->HideContent(true);
    DisableCardClicks(&newCard.Owner());
    Invoke("Exchange", 0);
}

// Sets the state and nothing more; Update() does the turning.
void PackOpenCardEmitter::Exchange() {
    rotationState = RotationState::Forward;
}

void PackOpenCardEmitter::Update() {
    const float frameTime = engine::Time::DeltaTime();
    timeActive += frameTime;
    if (rotationState == RotationState::Forward) {
        rotationY += rotationSpeed * frameTime;
        // The swap happens once, in the frame that reaches kSwapAngle, and the same frame sets the
        // way back. The angle may overshoot a little here, but the way back is stopped at exactly
        // 0, so the card ends up straight.
        if (rotationY >= kSwapAngle) {
            SwapCards();
            rotationState = RotationState::Backward;
        }
        ApplyRotation();
    } else if (rotationState == RotationState::Backward) {
        rotationY -= rotationSpeed * frameTime;
        if (rotationY <= 0) {
            rotationY = 0;
            rotationState = RotationState::None;
        }
        ApplyRotation();
    }
    if (flashState == FlashState::FadeOut && flashGradient > 0) {
        // flashSpeed is a loss per second: at 2, a frame of 0.05 seconds takes off 0.1. While the
        // gradient is above 1 the drawn value stays at 1, which holds the card fully white for a
        // moment before it fades.
        flashGradient -= flashSpeed * frameTime;
        if (flashGradient <= 0)
            EndFlash();
        else
            DrawFlash(std::min(flashGradient, 1.0f));
    }
}

void PackOpenCardEmitter::ApplyRotation() {
    GetTransform().SetLocalEulerAngles({0, rotationY, 0});
}

void PackOpenCardEmitter::SwapCards() {
    // A card given to ExchangeToCard() goes before a currency card. With neither, nothing is
    // swapped.
    engine::Component* incoming = exchangeCard ? exchangeCard.Get() : instantiatedCurrencyCard.Get();
    if (!incoming) return;
    if (auto* shown = dynamic_cast<Card*>(incoming)) shown->HideContent(false);
    // instantiatedCurrencyCard stays set after its swap, so another turn may bring the very card
    // that is on show; the comparison keeps that one from being destroyed.
    if (engine::Component* old = shownCard.Get(); old && old != incoming)
        engine::DestroyImmediate(old->Owner());
    // The saved colours belong to the old card's images, which have no part in the new card.
    unflashedColors_.clear();
    card = CardOf(*incoming);
    shownCard = incoming;
    exchangeCard = nullptr;
}

// Tests the emitter's own rectangle, not the card's. An emitter without a RectTransform contains
// no point.
bool PackOpenCardEmitter::ContainsPoint(engine::Vector2 point, float tolerance) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corner 0 is taken as the bottom left and corner 2 as the top right: (100, 200) and (300,
    // 500) give an area 200 wide and 300 high.
    const engine::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
    return GameEngineMath::DoesLeftBottomRectContainPoint(area, point, tolerance);
}

// Works on the given object, or else on the card holder, or else on the emitter itself. The
// buttons are destroyed and not switched off, so this cannot be undone on the same card.
void PackOpenCardEmitter::DisableCardClicks(engine::SceneObject* target) {
    engine::SceneObject* root = target ? target : (cardHolder ? &cardHolder->Owner() : &Owner());
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
        engine::DestroyImmediate(*button);
    for (engine::CanvasGroup* group : root->GetComponentsInChildren<engine::CanvasGroup>(true))
        group->SetBlocksRaycasts(false);
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(false);
}

void PackOpenCardEmitter::RemoveEffects() {
    // A card put into the grid mid-flash shows its own colours and texts at once.
    if (IsFlashing()) EndFlash();
    if (Card* shown = card.Get()) {
        // Takes off the white material that Flash() put on. EndFlash() has run by now, so its last
        // values were written before the material goes.
        shown->SetImagesMaterial(nullptr);
        shown->OnRemovedEffects();
    }
    if (bloopEffect) bloopEffect->Reset();
    if (particleExplode) {
        if (particleExplode->particleSystem)
            particleExplode->particleSystem->Stop(true,
                                                  engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particleExplode->Stop();
    }
}

// Settles the card in one of two ways. A noted exchange goes first, and a player card then skips
// its own animation.
void PackOpenCardEmitter::FinalizeCard() {
    if (needsExchange) {
        ExchangeToCurrency();
        return;
    }
    if (auto* playerCard = dynamic_cast<PlayerCard*>(shownCard.Get())) playerCard->FinalizeAnimateToCards();
}

// ---- the box ----

void PackOpenCardPack::SetImages(const CardPack& pack) {
    // A pack without a season keeps the images the box came with.
    if (!pack.HasSeasonId()) return;
    const ResourceProvider* resources = ResourceProvider::Instance();
    const ResourceProviderCardPack* set =
        resources ? resources->GetSeasonalCardPackCollection(pack.SeasonId) : nullptr;
    if (!set) return;
    const auto take = [resources](const engine::Ref<engine::Image>& image,
                                  const std::shared_ptr<engine::Sprite>& sprite) {
        // The placeholder for missing art is refused, so the box keeps its own picture. The three
        // images are judged one by one, and a set with just some of the sprites replaces just
        // those.
        if (image && sprite && sprite != resources->missingSprite) image->SetSprite(sprite);
    };
    take(_imagePack, set->SpritePack);
    take(_imagePackUpperHalf, set->SpritePackUpperHalf);
    take(_imagePackLowerHalf, set->SpritePackLowerHalf);
}

void PackOpenCardPack::OnAnimationWobble() {
    if (!audioClipWobble) return;
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->PlayOneShot(audioClipWobble, true, 1);
}

void PackOpenCardPack::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Events are matched by name, and other names are ignored.
    if (event.functionName == "OnAnimationWobble") OnAnimationWobble();
}

void PackOpenCardPack::Explode() {
    if (!animationTriggerOpen.empty() && animator) animator->SetTrigger(animationTriggerOpen);
}

// ---- the description ----

void PackOpenDescription::Set(const CardPack& pack, const PackOpenCardPack* box) {
    // The name comes from the pack, then from the box, then from the sub type. It is put in
    // capitals before it is translated, so the translation keys must be in capitals too: a sub
    // type "Gold" looks up "GOLD PACK".
    std::string name = pack.DisplayName;
    if (name.empty() && box) name = box->description;
    if (name.empty()) name = pack.SubType + " PACK";
    if (labelPackName) labelPackName->SetText(GameEngineLocalization::Translate(engine::ToUpperAscii(name)));
    std::string tier;
    // Hoop and rank-up packs show their rank as a level even when they also have a tier.
    if (const auto* hoop = dynamic_cast<const HoopPack*>(&pack))
        tier = GameEngineLocalization::Translate("LEVEL {0}", hoop->PlayerRank);
    else if (const auto* rankUp = dynamic_cast<const RankUpCardPack*>(&pack))
        tier = GameEngineLocalization::Translate("LEVEL {0}", rankUp->PlayerRank);
    else if (pack.Tier > 0)
        tier = GameEngineLocalization::Translate("TIER {0}", pack.Tier);
    // Set even when empty, which wipes the tier of the pack shown before.
    if (labelTier) labelTier->SetText(tier);
}

// ---- the result grid ----

std::vector<PackOpenCardEmitter*> PackOpenPanelResult::Emitters() const {
    // Built afresh from the grid's children at each call, in their order. Emitters already marked
    // for destruction are left out, so they do not count toward the layout.
    std::vector<PackOpenCardEmitter*> emitters;
    if (!grid) return emitters;
    const engine::Transform& holder = grid->GetTransform();
    for (int index = 0; index < holder.ChildCount(); ++index)
        if (auto* emitter = holder.GetChild(index)->Owner().GetComponent<PackOpenCardEmitter>())
            if (!emitter->Owner().IsDestroyRequested()) emitters.push_back(emitter);
    return emitters;
}

void PackOpenPanelResult::Clear(bool hide) {
    if (grid) {
        engine::Transform& holder = grid->GetTransform();
        // Runs from the last child to the first, because each destroyed child shortens the list
        // and would shift the ones after it.
        for (int index = holder.ChildCount() - 1; index >= 0; --index)
            engine::DestroyImmediate(holder.GetChild(index)->Owner());
    }
    if (hide) Owner().SetActive(false);
}

// A row of n cards has n cells but n - 1 gaps, so one gap is added to the width before dividing.
// For a row width of 1000, cells of 180 and gaps of 20, 1020 / 200 gives 5 cards, which take up
// 980.
int32_t PackOpenPanelResult::CardsPerRow(const PackOpenGridSetting& setting) {
    return static_cast<int32_t>(
        std::floor((setting.cellSpacing.x + kRowWidth) / (setting.cellSpacing.x + setting.cellSize.x)));
}

void PackOpenPanelResult::Show(bool show) {
    Owner().SetActive(show);
    if (show && grid) {
        const int32_t count = GetItemCount();
        // Takes the first layout with room for the count, which is the tightest as the list rises
        // in maxCards. When there are more cards than the largest layout allows, the grid keeps
        // its present values.
        const auto fitting =
            std::find_if(gridSettings.begin(), gridSettings.end(),
                         [count](const PackOpenGridSetting& setting) { return setting.maxCards >= count; });
        if (fitting != gridSettings.end()) Apply(*fitting);
        // Worked out from the grid's actual values, so it holds whether or not a layout was
        // applied. The lower limit of 1 covers a cell wider than the row, which would otherwise
        // lead to a division by 0 below.
        const int32_t perRow = std::max(1, CardsPerRow({0, grid->CellSize(), grid->Spacing()}));
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        // Rounds up: 7 cards at 5 per row give (7 + 4) / 5 = 2 rows.
        grid->SetConstraintCount((count + perRow - 1) / perRow);
    }
    if (panelAnimation) panelAnimation->Animate({}, {});
}

// Uses the grid without a check, so the caller must have made sure it is there, as Show() does.
void PackOpenPanelResult::Apply(const PackOpenGridSetting& setting) {
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    grid->SetCellSize(setting.cellSize);
    grid->SetSpacing(setting.cellSpacing);
    grid->SetPadding({setting.padding[0], setting.padding[1], setting.padding[2], setting.padding[3]});
    const std::vector<PackOpenCardEmitter*> emitters = Emitters();
    for (size_t index = 0; index < emitters.size(); ++index) {
        // The bonus card gets its extra scale in the last place alone; anywhere else it is sized
        // like the others.
        const bool bonusLast =
            index + 1 == emitters.size() && dynamic_cast<BonusCard*>(emitters[index]->card.Get());
        emitters[index]->SetCardScale(bonusLast ? setting.cardScale * kBonusScale : setting.cardScale);
    }
}

void PackOpenPanelResult::Add(engine::Transform& emitter) {
    // From here on Emitters() finds the card. Its scale and the number of rows are settled in
    // Show(), so add the cards before that.
    if (grid) emitter.SetParent(&grid->GetTransform(), false);
}

int32_t PackOpenPanelResult::GetItemCount() const {
    return static_cast<int32_t>(Emitters().size());
}

PackOpenCardEmitter* PackOpenPanelResult::GetBonusCardEmitter() const {
    // Goes by the emitter's own flag, while Apply() goes by the type of the card it carries.
    for (PackOpenCardEmitter* emitter : Emitters())
        if (emitter->isBonus) return emitter;
    return nullptr;
}

void PackOpenPanelResult::LockBonusCard() {
    // A locked bonus card no longer takes clicks in IsClickOnBonusCard(), but it stays in the grid
    // and is still found.
    if (PackOpenCardEmitter* emitter = GetBonusCardEmitter()) emitter->isLocked = true;
}

bool PackOpenPanelResult::IsClickOnBonusCard(engine::Vector2 screenPosition) const {
    const PackOpenCardEmitter* emitter = GetBonusCardEmitter();
    // The tolerance is passed on so that the click area can differ from the card's exact edge.
    return emitter && !emitter->isLocked && emitter->ContainsPoint(screenPosition, kBonusClickTolerance);
}

void PackOpenPanelResult::RemoveEmitterEffects() {
    for (PackOpenCardEmitter* emitter : Emitters())
        emitter->RemoveEffects();
}

void PackOpenPanelResult::FinalizeCards() {
    for (PackOpenCardEmitter* emitter : Emitters())
        emitter->FinalizeCard();
}

// ---- colour schemes ----

void PackOpenColorScheme::Initialize() {
    // Makes a second call harmless: the working copy and its changes are kept.
    if (materialWork) return;
    if (!material) material = std::make_shared<engine::Material>();
    // The starting brightness is noted before the copy is made, so Reset() can return to it after
    // effects have changed materialWork. The source material itself is left as it was.
    if (material->HasProperty(kBrightness)) initialHueBright = material->GetFloat(kBrightness);
    materialWork = std::make_shared<engine::Material>(*material);
}

void PackOpenColorScheme::Reset() {
    // Does nothing before Initialize() has made the working copy.
    if (materialWork) materialWork->SetFloat(kBrightness, initialHueBright);
}

// ---- the header's counters ----

void PackOpenCurrencyPanel::SetValue(int32_t amount) {
    // Jumps to the amount and stops a count that is under way, since a speed of 0 makes Update()
    // leave at once.
    value = targetValue = amount;
    shown_ = static_cast<float>(amount);
    speed_ = 0;
    Show();
}

void PackOpenCurrencyPanel::CountTo(int32_t target) {
    targetValue = target;
    // Spreads the distance over countTime: from 100 to 400 in 1.5 seconds is 200 per second. It
    // starts from the number on show, so a new target in the middle of a count goes on without a
    // jump. The lower limit of 0.01 prevents a division by 0.
    speed_ = std::abs(static_cast<float>(targetValue) - shown_) / std::max(countTime, 0.01f);
}

void PackOpenCurrencyPanel::Update() {
    if (speed_ <= 0) return;
    const float goal = static_cast<float>(targetValue);
    const float step = speed_ * engine::Time::DeltaTime();
    // Counts up or down and stops at the goal. The limit returns the goal itself, which is why the
    // exact comparison of floats below can be relied on.
    shown_ = shown_ < goal ? std::min(goal, shown_ + step) : std::max(goal, shown_ - step);
    if (shown_ == goal) {
        speed_ = 0;
        // value changes on arrival; until then it holds the amount from before the count, while
        // the label shows the steps between.
        value = targetValue;
    }
    Show();
}

void PackOpenCurrencyPanel::Show() {
    if (labelValue) labelValue->SetText(shoptext::Thousands(ShownValue()));
}

}  // namespace courtrover
