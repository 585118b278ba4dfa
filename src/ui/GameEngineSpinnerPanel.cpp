/*
 * Builds and runs the busy indicator. A repeating call advances the dots once a second, while
 * Update advances the picture by the time since the panel was enabled. Set and UpdateAnimation
 * both change state and then redraw through UpdateAssets, which needs animationCount to stay
 * within 0 to 2.
 */
#include "ui/GameEngineSpinnerPanel.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

layout::Node GameEngineSpinnerPanel::Layout(std::string name, const layout::Place& place, bool dims) {
    using namespace layout;
    Node panel(std::move(name), place);
    panel.With<GameEngineSpinnerPanel>([](GameEngineSpinnerPanel& spinner) {
        spinner.animationFPS = 12;
        spinner.animationSprites = {PlaceholderArt::Icon("Ball")};
    });
    // Without dims no Background node is made and imageBackground is not bound here, which is why
    // HideBackground checks it.
    if (dims) {
        panel.Child(Node("Background", Fill()).Picture(art::Backdrop(palette::kShade)).Bind(&GameEngineSpinnerPanel::imageBackground));
    }
    return panel.Children({
        Node("Image", At(Anchor::Centre, {0, 70}, {140, 140}))
            .Picture({.sprite = "Ball", .color = palette::kAccent})
            .Bind(&GameEngineSpinnerPanel::image),
        Label("Text", At(Anchor::Centre, {0, -60}, {1200, 70}), {}, text::Value(44)).Bind(&GameEngineSpinnerPanel::labelText),
        Label("Dots", At(Anchor::Centre, {0, -115}, {200, 60}), {}, text::Value(44)).Bind(&GameEngineSpinnerPanel::labelTextDots),
    });
}

namespace {
constexpr std::string_view kEllipsis = "...";
}

void GameEngineSpinnerPanel::Awake() {
    if (labelTextDots) labelTextDots->SetText("");
    Set(std::nullopt, false, false);
    // Set moved the picture to the default position already, so that becomes the position it is held at.
    if (image) initialPosition = image->GetTransform().LocalPosition();
    BindInvoke("UpdateAnimation", [this] { UpdateAnimation(); });
    InvokeRepeating("UpdateAnimation", 1.0f, 1.0f);
    // Starts with three dots, so the first tick wraps round to one.
    animationCount = 2;
    UpdateAssets();
}

void GameEngineSpinnerPanel::Set(std::optional<std::string> newText, bool /*animateTextFlag*/,
                                 bool /*animateAssetsFlag*/) {
    text = GameEngineLocalization::Translate(newText ? *newText : std::string("UPDATING"));
    // The ending is cut after translation, so a translated "Loading..." also becomes "Loading" and
    // does not show its own dots beside the animated ones.
    if (text.size() >= kEllipsis.size() && text.ends_with(kEllipsis))
        text.resize(text.size() - kEllipsis.size());
    UpdateAssets();
}

void GameEngineSpinnerPanel::UpdateAssets() {
    if (labelText) labelText->SetText(text);
    // One more dot than the count, so 0, 1, 2 show as one, two, three.
    if (labelTextDots) labelTextDots->SetText(std::string(static_cast<size_t>(animationCount + 1), '.'));
    if (image) image->GetTransform().SetLocalPosition(initialPosition);
}

void GameEngineSpinnerPanel::UpdateAnimation() {
    animationCount = (animationCount + 1) % 3;
    UpdateAssets();
}

void GameEngineSpinnerPanel::SetVisibility(bool isVisible) {
    // Switches only the canvas; the panel's own state, such as timeAlive, is left as it is.
    if (_canvas) _canvas->SetEnabled(isVisible);
}

void GameEngineSpinnerPanel::HideBackground() {
    if (imageBackground) imageBackground->SetEnabled(false);
}

void GameEngineSpinnerPanel::Update() {
    timeAlive += engine::Time::DeltaTime();
    // The running flag makes Play happen once per enabling, not on every frame after the delay.
    if (timeAlive > kAnimationStartSeconds && !animationRunning) {
        animationRunning = true;
        if (animation) animation->Play();
    }
    if (animationSprites.empty()) return;
    const int count = static_cast<int>(animationSprites.size());
    // At 12 frames a second, 0.5 s gives frame 6, which with 4 sprites wraps to 2. With a single
    // sprite the frame stays 0, so the picture is not touched.
    const int frame = static_cast<int>(std::floor(animationFPS * timeAlive)) % count;
    if (frame != animationSpriteIndex) {
        // The picture shows the frame one step behind the computed one.
        if (image && animationSpriteIndex >= 0 && animationSpriteIndex < count) {
            image->SetSprite(animationSprites[static_cast<size_t>(animationSpriteIndex)]);
        }
        animationSpriteIndex = frame;
    }
}

void GameEngineSpinnerPanel::OnDisable() {
    if (animation) animation->Stop();
    animationRunning = false;
    // Starting again from zero makes the next enabling wait the full delay and play the frames
    // from the beginning.
    timeAlive = 0;
}

void GameEngineSpinnerPanel::OnDestroy() {
    // The repeating call holds a pointer to this panel, so it must end before the panel is gone.
    CancelInvoke("UpdateAnimation");
}

}  // namespace courtrover
