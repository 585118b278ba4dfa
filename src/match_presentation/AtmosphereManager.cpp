/*
 * Sets up and animates a stadium's stands and passes match events on to its screens.
 * SetupIntroAtmosphere is the entry point: outside the preview it prepares the crowd materials,
 * switches on the crowd, flashes, flags and fires and starts both screens; in either case it sets
 * up the active perimeter boards and the league tier. From then on Update shifts the crowd's
 * texture offsets each frame while the game is ready, using the size, baseOffset and timing that
 * SetupSpectators fills. The shirt colour and logo are looked up from the team manager and the HUD
 * at the moment they are needed.
 */
#include "match_presentation/AtmosphereManager.h"

#include <string>

#include "collection/ClothDefinition.h"
#include "competition/LeagueTier.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineTextureMerger.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/DisplayScreenProvider.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Perimeters.h"

namespace courtrover {

namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

void SetActive(const engine::Ref<engine::Transform>& group, bool active) {
    if (group) group->Owner().SetActive(active);
}

// The first colour name of the user team's jersey; empty when it has none.
std::string UserShirtColor() {
    const TeamManager* teams = TeamManager::Instance();
    const Team* own = teams ? teams->teamOwn.get() : nullptr;
    const ClothDefinition* shirt = own ? own->clothDefinitionShirt.get() : nullptr;
    if (!shirt || !shirt->clothConfiguration.Colors || shirt->clothConfiguration.Colors->empty()) return "";
    return shirt->clothConfiguration.Colors->front();
}

// The sprite texture of the HUD's left logo, the user team's.
std::shared_ptr<engine::Texture2D> UserLogoTexture() {
    const HUD* hud = HUD::Current();
    const GameEngineAddressableImage* logo = hud ? hud->imageAdressableLogoLeft.Get() : nullptr;
    const engine::Image* image = logo ? logo->image.Get() : nullptr;
    // The conditional yields a temporary shared_ptr, and binding it to this const reference keeps
    // it alive to the end of the function.
    const std::shared_ptr<engine::Sprite>& sprite = image ? image->GetSprite() : nullptr;
    return sprite ? sprite->texture : nullptr;
}

}  // namespace

AtmosphereManager::FireColors AtmosphereManager::FireColorsOf(const std::string& shirtColor) {
    // "Red" and "red" match alike, and an empty name takes the black shirt's colours. A black
    // shirt blends from white to black, each other one from black to its own tint, and a name not
    // listed here from black to white.
    const std::string color = engine::ToLowerInvariant(shirtColor.empty() ? "black" : shirtColor);
    const engine::Color black = Rgb(0, 0, 0);
    if (color == "black") return {Rgb(255, 255, 255), black};
    if (color == "red") return {black, Rgb(250, 118, 103)};
    if (color == "green") return {black, Rgb(103, 250, 136)};
    if (color == "blue") return {black, Rgb(103, 187, 250)};
    if (color == "yellow") return {black, Rgb(245, 250, 103)};
    if (color == "white") return {black, Rgb(254, 255, 223)};
    return {black, Rgb(255, 255, 255)};
}

void AtmosphereManager::Awake() {
    // A Global that is already set is kept; the lookup only fills an empty reference.
    if (!global) global = Global::global();
}

// Without a Global or a game the answer is false, so the scene counts as a normal match.
bool AtmosphereManager::IsPreview() const {
    return global && global->game && global->game->spectateMode;
}

void AtmosphereManager::SetupIntroAtmosphere(bool isSpectate) {
    if (!isSpectate) {
        // Fills the per-material lists before the crowd becomes visible; until then
        // AnimateSpectators has nothing to loop over.
        SetupSpectators();
        EnableSpectators(true);
        EnableFlashlights(true);
        EnableFlags(true);
        EnableFires(true);
        if (displayScreenProviderBig) displayScreenProviderBig->Init();
        if (displayScreenProviderSmall) displayScreenProviderSmall->Init();
    }
    if (perimeters && perimeters->Owner().ActiveInHierarchy()) perimeters->Initialize();
    if (leagueTier) leagueTier->Setup();
    if (audioSourceAmbience) audioSourceAmbience->SetEnabled(!isSpectate);
    // Runs after the screens' Init so that the big screen starts with the current score; in a
    // preview OnScoreChanged does nothing.
    OnScoreChanged();
}

void AtmosphereManager::SetupSpectators() {
    baseOffset.assign(materials.size(), engine::Vector2::Zero());
    timing.assign(materials.size(), 0);
    for (size_t i = 0; i < materials.size(); ++i) {
        engine::Material* material = materials[i].get();
        if (!material) continue;
        // Only the height of one row is used for the animation, and it is the same for every
        // material, so one shared size is enough. rowCount must be above zero. With 30 rows a
        // frame is 1/30 of the texture high.
        size = {material->MainTextureScale().x, 1.0f / static_cast<float>(rowCount)};
        material->SetMainTextureScale(size);
        // Later code uses only the x part, which the animation never changes, so running this
        // setup again keeps each strip's column.
        baseOffset[i] = material->MainTextureOffset();
        // A random start of up to 999 seconds keeps the materials from moving in step.
        timing[i] = engine::Random::Range(0.0f, 999.0f);
    }
}

void AtmosphereManager::Update() {
    const Game* game = global ? global->game.Get() : nullptr;
    if (!game || !game->isGameReady || IsPreview()) return;
    AnimateSpectators();
}

// Each material runs the same strip with its own phase and a speed jittered every frame.
void AtmosphereManager::AnimateSpectators() {
    // Guards the remainder below against division by zero.
    if (totalCells <= 0) return;
    // Unscaled time keeps the crowd moving at its usual pace when the game's time is slowed or
    // stopped.
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    for (size_t i = 0; i < materials.size() && i < timing.size(); ++i) {
        timing[i] += engine::Random::Range(0.8f, 1.2f) * deltaTime;
        // A clock of 2.5 seconds at 30 fps gives 75, and 75 % 30 cells is frame 15.
        const int32_t frame = static_cast<int32_t>(timing[i] * static_cast<float>(fps)) % totalCells;
        // Frames run from the top of the texture downwards: with 30 rows, frame 0 has the offset
        // 29/30 and frame 29 has 0.
        if (materials[i])
            materials[i]->SetMainTextureOffset(
                {baseOffset[i].x, 1 - size.y - size.y * static_cast<float>(frame)});
    }
}

void AtmosphereManager::ResetMaterials() {
    // baseOffset is empty until SetupSpectators has run, and then no material is touched.
    for (size_t i = 0; i < materials.size() && i < baseOffset.size(); ++i) {
        if (materials[i]) materials[i]->SetMainTextureOffset({baseOffset[i].x, 0});
    }
}

// The flag material's picture with the user team's logo over its middle half goes onto every flag.
void AtmosphereManager::OnTeamFlagLoaded() {
    if (!flags || !materialSpectatorsFlags) return;
    const std::shared_ptr<engine::Texture> flagTexture = materialSpectatorsFlags->MainTexture();
    const std::shared_ptr<engine::Texture2D> logo = UserLogoTexture();
    if (!flagTexture || !logo) return;
    // The logo goes onto a copy, so the original flag material keeps its plain picture and a later
    // call starts from that instead of from an earlier result.
    auto copy = std::make_shared<engine::Material>(*materialSpectatorsFlags);
    const auto width = static_cast<float>(flagTexture->Width());
    const auto height = static_cast<float>(flagTexture->Height());
    GameEngineTextureMerger merger;
    const std::shared_ptr<engine::RenderTexture> target = merger.CreateCombinedRenderTexture({width, height});
    // The flag is drawn first because the logo has to lie over it.
    merger.CombineTexture(*target, *flagTexture, engine::Vector2::Zero());
    // On a flag 512 wide and 256 high the logo starts at x = 128 and is 256 wide and 256 high; it
    // is stretched to that area whatever its own proportions.
    merger.CombineTexturePart(*logo, {width * 0.25f, 0}, {width * 0.5f, height}, engine::Vector2::Zero(),
                              engine::Vector2::One());
    copy->SetMainTexture(merger.GetCombinedTexture(target));
    // The true argument takes in inactive children, so flags that are switched off get the picture
    // too.
    for (engine::SkinnedMeshRenderer* renderer :
         flags->Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        renderer->SetMaterial(copy);
}

void AtmosphereManager::EnableSpectators(bool enable) {
    SetActive(spectatorsRoot, enable);
}

void AtmosphereManager::EnableFlashlights(bool enable) {
    SetActive(flashlights, enable);
}

void AtmosphereManager::EnableFlags(bool enable) {
    SetActive(flags, enable);
}

// The shirt colour is read only on switching on. After a change of jersey, the fires keep their
// old colours until this is called with true again.
void AtmosphereManager::EnableFires(bool enable) {
    if (!fires) return;
    fires->Owner().SetActive(enable);
    if (!enable) return;
    const FireColors colors = FireColorsOf(UserShirtColor());
    for (engine::ParticleSystem* particles :
         fires->Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Main().startColor = engine::MinMaxColor(colors.from, colors.to);
}

void AtmosphereManager::SetFlagsOffscreenUpdating(bool updateOffScreen) {
    if (!flags) return;
    for (engine::SkinnedMeshRenderer* renderer :
         flags->Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        renderer->SetUpdateWhenOffscreen(updateOffScreen);
}

void AtmosphereManager::SetPerimetersPaused(bool paused) {
    if (perimeters) perimeters->SetIsPaused(paused);
}

void AtmosphereManager::OnScoreChanged() {
    if (displayScreenProviderBig && !IsPreview()) displayScreenProviderBig->UpdateScore();
}

void AtmosphereManager::OnFoulsChanged() {
    if (displayScreenProviderBig && !IsPreview()) displayScreenProviderBig->UpdateFouls();
}

void AtmosphereManager::OnClockChanged() {
    // Unlike the score and the fouls, the clock is passed on in a preview too.
    if (displayScreenProviderBig) displayScreenProviderBig->UpdateClock();
    if (displayScreenProviderSmall) displayScreenProviderSmall->UpdateClock();
}

void AtmosphereManager::SwitchOffSmallScreen() {
    if (displayScreenProviderSmall) displayScreenProviderSmall->SwitchOff();
}

void AtmosphereManager::EnableUnimportantAssets(bool enable) {
    if (displayScreenProviderBig) displayScreenProviderBig->Enable(enable);
    if (displayScreenProviderSmall) displayScreenProviderSmall->Enable(enable);
}

}  // namespace courtrover
