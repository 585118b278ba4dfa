/*
 * Shows the match HUD's banner with a team logo, two texts and an optional player card, and takes
 * it away again. Show fills the parts and may schedule Close; Close starts the hiding animation
 * and schedules Hide, which switches the object off. The object's active flag serves as the state:
 * while it is on, a further Show changes nothing on the banner. The HUD's pause button is hidden
 * by Show and given back by Close.
 */
#include "match/PanelOverlay.h"

#include "collection/CharacterDefinition.h"
#include "collection/ClothDefinition.h"
#include "collection/PlayerCard.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Team.h"

namespace courtrover {

namespace {

HudView* Hud() {
    Global* global = Global::global();
    return global ? global->hud.Get() : nullptr;
}

void ShowPauseButton(bool show) {
    if (HudView* hud = Hud()) hud->ShowPauseButton(show);
}

// A first-match tutorial of a production build keeps the pause button hidden: the player must not leave it.
bool PauseButtonAllowed() {
    const GameProfile* profile = GameProfile::Instance();
    const bool tutorial =
        profile && profile->gameMode && profile->gameMode->gameModeType == GameModeType::Tutorial;
    const bool tutorialExplicit = profile && profile->gameMode && profile->gameMode->tutorialExplicit;
    // A tutorial that is not explicit gives false in a production build and true in any other
    // build.
    return !tutorial || tutorialExplicit || !GameEngine::IsProductionBuild();
}

}  // namespace

void PanelOverlay::Awake() {
    // The names must match those passed to Invoke and CancelInvoke below, as the delayed calls
    // find their method by them.
    BindInvoke("Close", [this] { Close(); });
    BindInvoke("Hide", [this] { Hide(); });
    Owner().SetActive(false);
}

bool PanelOverlay::Visible() const {
    return Owner().ActiveSelf();
}

void PanelOverlay::Show(const Team* team, const std::shared_ptr<Player>& player, const std::string& textMain,
                        const std::optional<std::string>& textSub, float autoHide) {
    ShowPauseButton(false);
    // A banner on screen is not replaced.
    if (Visible()) return;
    Owner().SetActive(true);
    if (transformPlayerCardRoot) GameEngineMisc::DestroyChildObjects(*transformPlayerCardRoot, true, false);
    const engine::Template* cardTemplate =
        player && player->characterDefinition ? player->characterDefinition->templateCardSmall() : nullptr;
    if (cardTemplate && transformPlayerCardRoot) {
        engine::SceneObject& copy = engine::Instantiate(*cardTemplate, transformPlayerCardRoot.Get());
        if (PlayerCard* card = copy.GetComponent<PlayerCard>()) {
            // The player is shared with the caller, so the mark stays cleared after the banner has
            // gone.
            player->isNewPlayer = false;
            card->Set(player, false);
            card->ShowOwned(true);
        }
    }
    if (animator) animator->Play(kShowState);
    if (imageTeamLogo) {
        imageTeamLogo->Owner().SetActive(team != nullptr);
        if (team && team->clothDefinitionLogo)
            imageTeamLogo->LoadAsset<engine::Sprite>(
                team->clothDefinitionLogo->assetReferenceClothPreview.assetReferenceSprite);
    }
    if (labelTextMain) labelTextMain->SetText(textMain);
    if (labelTextSub) {
        // No second text hides the line; an empty one still leaves it switched on.
        labelTextSub->Owner().SetActive(textSub.has_value());
        if (textSub) labelTextSub->SetText(*textSub);
    }
    // Exactly -1 keeps the banner up until Close is called from elsewhere.
    if (autoHide != -1) Invoke("Close", autoHide);
    // A Hide left waiting by an earlier Close would switch the new banner off.
    CancelInvoke("Hide");
    if (HudView* hud = Hud()) hud->HidePauseMenu();
}

void PanelOverlay::Close() {
    // Comes before the visibility check, so closing a hidden banner still restores the button.
    if (PauseButtonAllowed()) ShowPauseButton(true);
    if (!Visible()) return;
    if (animator) animator->Play(kHideState);
    // The object stays active for this long so that the animation can be seen, and a Show within
    // that time is still turned away.
    Invoke("Hide", kHideSeconds);
}

void PanelOverlay::Hide() {
    Owner().SetActive(false);
}

}  // namespace courtrover
