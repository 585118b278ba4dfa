/*
 * Shows one character playing one animation, both chosen by index. The step buttons change an
 * index and call UpdateAnimation, which wraps both, hands the player to the render volume, plays
 * the clip and writes the labels. The clip and player lists are collected afresh at each update,
 * so the indexes are the only selection kept. Two named timers serve the open menu: one repeats
 * the update once, the other keeps asking for the outfit texture; Awake binds them, OnMenuOpened
 * starts them and OnMenuClosing cancels them.
 */
#include "debug/screens/MenuAnimations.h"

#include <algorithm>
#include <set>
#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "match/Player.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "ui/RenderVolumeImage.h"

namespace courtrover {

namespace {

constexpr const char* kShowAnimation = "UpdateAnimation";
constexpr const char* kRegenerateCloth = "RegenerateCloth";

// The list of every player, one per character.
std::vector<std::shared_ptr<Player>> AllPlayers() {
    std::vector<std::shared_ptr<Player>> all;
    if (const PlayerManager* players = PlayerManager::InstanceIfAwake())
        for (const auto& entry : players->players)
            if (entry.second) all.push_back(entry.second);
    return all;
}

std::string WithoutCharacter(std::string name) {
    static const std::string word = "Character";
    // The search goes on from the cut, so later occurrences go too: "CharacterRed" becomes "Red".
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at))
        name.erase(at, word.size());
    return name;
}

}  // namespace

void MenuAnimations::Awake() {
    MenuDebugDesign::Awake();
    BindInvoke(kShowAnimation, [this] { UpdateAnimation(); });
    BindInvoke(kRegenerateCloth, [this] { RegenerateCloth(); });
    if (sliderRotation)
        sliderRotation->onValueChanged.Subscribe(*this, [this](float value) { OnRotationChanged(value); });
}

void MenuAnimations::OnMenuOpening() {
    MenuDebugDesign::OnMenuOpening();
    ShowVolumeIn(renderVolume.Get(), rawImage);
}

void MenuAnimations::OnMenuOpened() {
    MenuDebugDesign::OnMenuOpened();
    UpdateAnimation();
    // Once more when the preview's model has had time to load.
    Invoke(kShowAnimation, kClothSeconds);
    InvokeRepeating(kRegenerateCloth, kClothSeconds, kClothSeconds);
}

void MenuAnimations::OnMenuClosing() {
    MenuDebugDesign::OnMenuClosing();
    CancelInvoke(kShowAnimation);
    // This timer repeats until cancelled and would go on making textures for a closed menu.
    CancelInvoke(kRegenerateCloth);
}

engine::Animator* MenuAnimations::PreviewAnimator() const {
    if (animator) return animator.Get();
    return renderVolume ? renderVolume->animator.Get() : nullptr;
}

std::vector<MenuAnimations::Clip> MenuAnimations::Clips() const {
    std::vector<Clip> clips;
    const engine::Animator* driver = PreviewAnimator();
    if (!driver || !driver->Controller()) return clips;
    std::set<std::string> seen;
    for (const auto& layer : driver->Controller()->layers)
        for (const auto& state : layer.states) {
            // A clip without a name goes by its state's name.
            const std::string& name = state.clip.name.empty() ? state.name : state.clip.name;
            // Two states with a clip of the same name give one entry, which plays the state met
            // first.
            if (seen.insert(name).second) clips.push_back({name, state.name});
        }
    // indexAnimation counts in this order, by name and not by the controller's order.
    std::sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.name < b.name; });
    return clips;
}

void MenuAnimations::UpdateAnimation() {
    const std::vector<Clip> clips = Clips();
    const std::vector<std::shared_ptr<Player>> players = AllPlayers();
    // The indexes may stand one step outside their lists here, and the lists may have changed
    // length since the last update.
    indexAnimation = WrapIndex(indexAnimation, static_cast<int>(clips.size()));
    indexCharacter = WrapIndex(indexCharacter, static_cast<int>(players.size()));
    const std::shared_ptr<Player> player =
        players.empty() ? nullptr : players[static_cast<size_t>(indexCharacter)];
    if (renderVolume) {
        renderVolume->ShowBall();
        if (player) renderVolume->SetPlayer(player);
    }
    // The player is shown even when there is no clip; both labels then keep their text.
    if (clips.empty()) return;
    const Clip& clip = clips[static_cast<size_t>(indexAnimation)];
    // Play takes the state's name, which can differ from the clip name on the label.
    if (engine::Animator* driver = PreviewAnimator()) driver->Play(clip.state);
    if (labelAnimation) labelAnimation->SetText(std::to_string(indexAnimation) + ":" + clip.name);
    if (labelCharacter && player && player->characterDefinition)
        labelCharacter->SetText(WithoutCharacter(player->characterDefinition->name) + ":" +
                                player->characterDefinition->itemName);
}

void MenuAnimations::Step(int& index, int by) {
    GameEngineAudio::ClickIfAwake();
    index += by;
    UpdateAnimation();
}

void MenuAnimations::OnNextAnimation() {
    Step(indexAnimation, 1);
}

void MenuAnimations::OnPreviousAnimation() {
    Step(indexAnimation, -1);
}

void MenuAnimations::OnNextCharacter() {
    Step(indexCharacter, 1);
}

void MenuAnimations::OnPreviousCharacter() {
    Step(indexCharacter, -1);
}

void MenuAnimations::OnRotationChanged(float degrees) {
    engine::Log::Info("slide: " + engine::ToString(degrees));
    // The menu's own playerRoot comes first, then the volume's; with neither the slider turns
    // nothing.
    engine::Transform* root =
        playerRoot ? playerRoot.Get() : (renderVolume ? renderVolume->transformPlayerRoot.Get() : nullptr);
    if (root) root->SetLocalEulerAngles({0, degrees, 0});
}

void MenuAnimations::RegenerateCloth() {
    if (!renderVolume || !renderVolume->player) return;
    // The texture may arrive after the menu is destroyed; a Ref tells that, where a captured this
    // would dangle.
    const engine::Ref<MenuAnimations> self(this);
    renderVolume->player->GenerateTextureAsync([self](std::shared_ptr<engine::Texture2D> texture) {
        if (!self || !self->rawImageCloth) return;
        // Must stay before SetTexture: the move there can leave texture null, and this test would
        // then hide the image. A missing texture hides it on purpose.
        self->rawImageCloth->SetEnabled(texture != nullptr);
        self->rawImageCloth->SetTexture(std::move(texture));
    });
}

}  // namespace courtrover
