#include "competition/screens/PopUpLevelUp.h"

#include <cmath>
#include <utility>
#include <vector>

#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "analytics/GameEngineAnalytics.h"
#include "competition/RankManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/ShopManager.h"
#include "ui/ImpactEffect.h"
#include "ui/StripeAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void FadeMusicTo(float volume) {
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->SetBackgroundMusicVolume(volume, PopUpLevelUp::kMusicFadeSeconds);
}

int32_t CurrentRank() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return RankDefinition::GetRankInfo(account ? account->userProfile.xp() : 0).rank;
}

}  // namespace

// ---- the effects ----

void PopupLevelUpEffects::Update() {
    PlayFrame(Showing::Held, Showing::Held, materialStar.get(), engine::Time::DeltaTime());
}

void PopupLevelUpEffects::Reset() {
    if (imageBackground) imageBackground->SetMaterial(nullptr);
    ResetEffects();
    if (popupLevelUp && popupLevelUp->stripeAnimation) popupLevelUp->stripeAnimation->Reset();
    // Until the star lands no frame is keyed and none is drawn: the last showing's final frames must not
    // come back.
    medalShineAnimationIndex = lightningAnimationIndex = -1;
    for (engine::Image* image : {imageStarShine.Get(), imageLightning.Get()})
        if (image) NoFrameYet(*image);
}

void PopupLevelUpEffects::OnStarImpact() {
    if (popupLevelUp && popupLevelUp->impactEffect) {
        // The effect moves this part under itself while it shakes and gives it back to the popup after.
        popupLevelUp->impactEffect->StartEffect(GetTransform(), &popupLevelUp->GetTransform(), 65, 20);
    }
    if (labelRank)
        labelRank->SetText(std::to_string(rankEvaluation ? rankEvaluation->RankAfter : CurrentRank()));
    if (popupLevelUp && popupLevelUp->stripeAnimation)
        popupLevelUp->stripeAnimation->Reset(kImpactStripeSpeed);
    SetColorScheme(impactColorScheme, true);
    for (engine::ParticleSystem* particles : {dotParticlesBig.Get(), dotParticlesSmall.Get()})
        if (particles) particles->Play();
}

void PopupLevelUpEffects::SetColorScheme(PackOpenColorScheme& colorScheme, bool boostHue) {
    MedalEffects::SetColorScheme(colorScheme, boostHue);
    if (imageBackground) imageBackground->SetMaterial(colorScheme.materialWork);
    if (popupLevelUp && popupLevelUp->stripeAnimation)
        popupLevelUp->stripeAnimation->SetColor(colorScheme.stripeColor);
}

// ---- the popup ----

void PopUpLevelUp::setRankEvaluation(std::optional<RankEvaluation> evaluation) {
    rankEvaluation_ = std::move(evaluation);
    if (effects) effects->rankEvaluation = rankEvaluation_;
}

void PopUpLevelUp::OnMenuOpening() {
    Menu::OnMenuOpening();
    FadeMusicTo(kMusicVolumeWhileOpen);
}

void PopUpLevelUp::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (animatorContent) animatorContent->SetTrigger("Intro");
    introTime_ = 0;
    if (effects) {
        effects->popupLevelUp = this;
        effects->rankEvaluation = rankEvaluation_;
        effects->Reset();
    }
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        if (audioClipLevelUp) audio->PlayOneShot(audioClipLevelUp, true, 1);
    if (rankEvaluation_)
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->PlayerRankedUp(rankEvaluation_->RankAfter);
    // Offers that depend on the rank follow the new one with the next shop update.
    if (ShopManager* shop = ShopManager::Instance()) shop->UpdateShop([] {});
}

void PopUpLevelUp::Update() {
    Menu::Update();
    if (introTime_ >= 0) PlayIntro(engine::Time::DeltaTime());
}

// This build's intro in place of an animation clip: it sets the values the effects play from.
void PopUpLevelUp::PlayIntro(float frameTime) {
    const float before = introTime_;
    introTime_ += frameTime;
    if (!effects) return;
    if (before < kStarImpactSeconds && introTime_ >= kStarImpactSeconds) effects->OnStarImpact();
    if (introTime_ < kStarImpactSeconds) return;
    const float sinceImpact = introTime_ - kStarImpactSeconds;
    const auto frame = static_cast<int32_t>(std::floor(sinceImpact * kFramesPerSecond));
    effects->medalShineAnimationIndex = frame;
    effects->lightningAnimationIndex = frame;
    effects->medalWhitenValue = std::max(0.0f, 1 - sinceImpact / kWhitenSeconds);
}

void PopUpLevelUp::OnCollectClicked() {
    GameEngineAudio::ClickIfAwake();
    const RankManager* ranks = RankManager::Instance();
    if (ranks && ranks->GetFirstCardPack()) {
        ShowPopupPackOpen();
        return;
    }
    FadeMusicTo(1);
    PopMenu();
}

void PopUpLevelUp::ShowPopupPackOpen() {
    const RankManager* ranks = RankManager::Instance();
    if (!ranks) return;
    // A popup of the main menu's queue opens only its own rank's packs and those below: the higher ranks'
    // popups follow with theirs.
    std::vector<RankUpCardPack> packs = limitRedeemToRank && rankEvaluation_
                                            ? ranks->GetCardPacksWithMaxRank(rankEvaluation_->RankAfter)
                                            : ranks->GetCardPacks();
    PopMenu();
    if (MenuManager* manager = MenuManager::Current()) manager->ShowPopupPackOpen(packs, {}, true, -1, true);
}

}  // namespace courtrover
