/*
 * Plays the burst as a sequence led by the pig's own events. Awake gets the pig and subscribes to
 * it, and OnMenuOpen puts everything back to the state before the burst. The shaking event then
 * adds a sound, and the exploded event slows the stripes, shows the skeleton and starts the
 * button's fade, which Update carries on frame by frame. The two handled flags let each event
 * count once per opening.
 */
#include "collection/screens/PopupPiggyExplode.h"

#include <algorithm>

#include "collection/PiggyBankManager.h"
#include "collection/RenderVolumePig.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/GameEngineAudio.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void PopupPiggyExplode::Awake() {
    Menu::Awake();
    // A pig that is already set is kept; otherwise one is made from the template and put under
    // this popup.
    if (!pig) {
        if (const engine::Template* preview = engine::Templates::Find("RenderVolumePig")) {
            pig = engine::Instantiate(*preview).GetComponent<RenderVolumePig>();
            if (pig) pig->Owner().GetTransform().SetParent(&Owner().GetTransform(), false);
        }
    }
    if (pig) {
        pig->explode = true;
        // The callbacks hold a Ref and test it, so an event that comes after the popup is gone
        // does nothing.
        const engine::Ref<PopupPiggyExplode> self(this);
        pig->onPigShaking.Subscribe(*this, [self] {
            if (self) self->OnPigShaking();
        });
        pig->onPigExploded.Subscribe(*this, [self] {
            if (self) self->OnPigExploded();
        });
    }
    if (skeletonGraphic && !skeletonGraphic->GetSkeletonData())
        skeletonGraphic->SetSkeletonData(engine::SkeletonData::Load(kSkeleton));
}

void PopupPiggyExplode::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->SetBackgroundMusicVolume(kMusicVolume, kMusicFadeSeconds);
    if (pig) {
        // The pig bursts full, however full the bank looked.
        pig->targetWeight = 1;
        // The weight is capped but not raised: 1.4 becomes 1, while 0.6 stays 0.6.
        pig->currentWeight = std::min(pig->currentWeight, 1.0f);
        pig->UpdateWeight(true);
    }
    explosionHandled = false;
    shakingHandled = false;
    // Below 0 the fade in Update stands still until OnPigExploded sets it to 0.
    collectFadeTime = -1;
    if (skeletonGraphic) skeletonGraphic->Owner().SetActive(false);
    if (buttonCollect) buttonCollect->Owner().SetActive(false);
    stripeSpeed = kStripeSpeedShaking;
    // The animation is put on its track while the skeleton's object is hidden, so OnPigExploded
    // only has to switch the object on. A skeleton without animations stays in its setup pose.
    if (skeletonGraphic && skeletonGraphic->GetSkeletonData()) {
        skeletonGraphic->SetToSetupPose();
        const engine::SkeletonData& skeleton = *skeletonGraphic->GetSkeletonData();
        const std::string animation = !skeletonAnimation.empty()     ? skeletonAnimation
                                      : !skeleton.animations.empty() ? skeleton.animations.front().name
                                                                     : std::string();
        if (!animation.empty())
            skeletonGraphic->SetAnimation(engine::SkeletonGraphic::kTrack, animation, false);
    }
}

void PopupPiggyExplode::OnMenuOpened() {
    Menu::OnMenuOpened();
    ShowPigTexture();
}

void PopupPiggyExplode::ShowPigTexture() {
    if (!pig || !pigImage || !IsOpen()) return;
    if (pigImage->GetTexture() != pig->renderTexture) pigImage->SetTexture(pig->renderTexture);
}

void PopupPiggyExplode::Update() {
    Menu::Update();
    const float seconds = engine::Time::DeltaTime();
    // Scaled by the frame's time: at 60 frames a second the stripes turn 25 degrees a frame while
    // shaking and half a degree after the burst.
    if (stripes) stripes->Rotate({0, 0, stripeSpeed * seconds});
    // The pig's texture may be made again (a new size): the image follows it.
    ShowPigTexture();
    if (collectFadeTime >= 0 && collectFadeTime < kCollectFadeSeconds) {
        // Capping at the full length ends the fade at an alpha of exactly 1, and the test above
        // then stops it. Half a second in, the alpha is 0.25.
        collectFadeTime = std::min(collectFadeTime + seconds, kCollectFadeSeconds);
        if (collectGroup) collectGroup->SetAlpha(collectFadeTime / kCollectFadeSeconds);
    }
}

void PopupPiggyExplode::OnPigShaking() {
    if (shakingHandled) return;
    shakingHandled = true;
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake(); audio && shakeSound)
        audio->PlayOneShot(shakeSound, true, 1);
}

void PopupPiggyExplode::OnPigExploded() {
    if (explosionHandled) return;
    explosionHandled = true;
    stripeSpeed = kStripeSpeedDefault;
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake(); audio && explosionSound)
        audio->PlayOneShot(explosionSound, true, 1);
    if (skeletonGraphic) skeletonGraphic->Owner().SetActive(true);
    if (buttonCollect) buttonCollect->Owner().SetActive(true);
    // Starts the fade; the alpha is cleared in the same step so the button does not show at full
    // strength first.
    collectFadeTime = 0;
    if (collectGroup) collectGroup->SetAlpha(0);
}

void PopupPiggyExplode::OnCollectClicked() {
    GameEngineAudio::ClickIfAwake();
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    MenuManager* menus = MenuManager::Current();
    // Without the bank or the menu manager there is nothing to open, so the popup just leaves.
    if (!bank || !menus) return PopMenu();
    const engine::Ref<PopupPiggyExplode> self(this);
    // The popup stays until the pack opening calls back, and leaves whatever the flag passed to it
    // says.
    menus->ShowPopupPackOpen(
        bank->GetCardPacks(),
        [self](bool) {
            if (self) self->PopMenu();
        },
        true, -1, false);
}

}  // namespace courtrover
