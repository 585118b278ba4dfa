/*
 * Builds the simulated store dialog on a canvas of its own and reports one answer to the opener.
 * Show creates it; the four buttons and the timer started under automated play all end in Answer,
 * which lets the first through and removes the dialog.
 */
#include "debug/screens/GameEngineInAppPurchaseSimulate.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

// Over every screen and dialog of the scene: it stands in for the store's sheet.
constexpr int kSortingOrder = 200;
constexpr const char* kAutomatedAnswer = "AutomatedAnswer";

}  // namespace

GameEngineInAppPurchaseSimulate& GameEngineInAppPurchaseSimulate::Show(const std::string& productId) {
    engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("InAppPurchaseSimulate", kSortingOrder);
    engine::SceneObject& built = LayoutBuilder::Build(Layout(), &canvas.GetTransform());
    auto& dialog = *built.GetComponent<GameEngineInAppPurchaseSimulate>();
    if (dialog.labelProduct) dialog.labelProduct->SetText(productId);
    return dialog;
}

void GameEngineInAppPurchaseSimulate::Start() {
    if (!GameEngineAutoplayBase::Running()) return;
    // Draws 0 to 99: 0 to 33 cancel, 34 to 66 fail, and 67 to 99 purchase.
    const int draw = engine::Random::Range(0, 100);
    BindInvoke(kAutomatedAnswer, [this, draw] {
        if (draw <= 33) {
            OnClickCancel();
        } else if (draw <= 66) {
            OnClickFail();
        } else {
            OnClickPurchase();
        }
    });
    Invoke(kAutomatedAnswer, kAutomatedAnswerSeconds);
}

void GameEngineInAppPurchaseSimulate::Answer(const std::function<void()>& callback) {
    if (answered_) return;
    // Set before the callback runs, so an answer given from inside it is ignored.
    answered_ = true;
    CancelInvoke();
    GameEngineAudio::ClickIfAwake();
    // Runs before the destruction, because callback refers to a member of this dialog; an empty
    // one is skipped and the dialog still closes.
    if (callback) callback();
    // The dialog's canvas goes with it.
    engine::Transform* canvas = Owner().GetTransform().Parent();
    engine::Destroy(canvas ? canvas->Owner() : Owner());
}

void GameEngineInAppPurchaseSimulate::OnClickPurchase() {
    Answer(onPurchase);
}
void GameEngineInAppPurchaseSimulate::OnClickPending() {
    Answer(onPurchasePending);
}
void GameEngineInAppPurchaseSimulate::OnClickFail() {
    Answer(onFail);
}
void GameEngineInAppPurchaseSimulate::OnClickCancel() {
    Answer(onCancel);
}

}  // namespace courtrover
