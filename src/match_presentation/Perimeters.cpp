/*
 * Scrolls the perimeter boards by moving one common texture offset that is added to each
 * material's own, and runs the adverts on them. The animation alternates between waiting and
 * scrolling: Update counts the wait down, Scroll moves toward the target, and on arrival
 * DrawNextDirection sets a new target and begins the next wait. Perimeters stops the advert
 * session when it wakes and starts one in Initialize, so Initialize has to come after Awake. Each
 * advert slot decides in its own Awake whether it stays on, and then takes its texture scale from
 * the title data.
 */
#include "match_presentation/Perimeters.h"

#include <algorithm>
#include <optional>

#include "account/TitleDataRecord.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {

namespace {

std::optional<GameModeType> CurrentMode() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile || !profile->gameMode) return std::nullopt;
    return profile->gameMode->gameModeType;
}

// The spelling has to match exactly: "Half" gives Half, while "half", an empty or an unknown value
// ends at Quarter.
FrameplayAdSpace::TextureScale TextureScaleOf(const std::string& multiplier) {
    if (multiplier == "Original") return FrameplayAdSpace::TextureScale::Original;
    if (multiplier == "Half") return FrameplayAdSpace::TextureScale::Half;
    return FrameplayAdSpace::TextureScale::Quarter;
}

}  // namespace

void PerimetersAnimation::Start() {
    offsetX = 0;
    offsetY = 0;
    targetX = 0;
    targetY = kVerticalStep;
    scrollDirection = ScrollDirection::Down;
}

void PerimetersAnimation::Update() {
    if (!scroll) {
        // The wait runs only between scrolls. timeUntilScroll is 0 at first, so the first scroll
        // begins as soon as time passes; at a scrollTime of 1 half a texture then takes 0.5 s, and
        // the next scroll starts 3 s after that.
        timeUntilScroll -= engine::Time::UnscaledDeltaTime();
        if (timeUntilScroll >= 0) return;
        timeUntilScroll = kWaitBetweenScrolls;
        scroll = true;
    }
    const bool arrived = Scroll(engine::Time::DeltaTime());
    ApplyOffsets();
    // While paused the check comes again every frame, so that the boards move on in the first frame after.
    if (arrived && !isPaused) DrawNextDirection();
}

bool PerimetersAnimation::Scroll(float deltaTime) {
    const float step = deltaTime / scrollTime;
    switch (scrollDirection) {
        case ScrollDirection::Up:
            // Clamping to the target makes the exact float comparison work: going down from 0.49
            // with a step of 0.02 gives 0.5 itself, not 0.51.
            offsetY = std::max(offsetY - step, targetY);
            return offsetY == targetY;
        case ScrollDirection::Down:
            offsetY = std::min(offsetY + step, targetY);
            return offsetY == targetY;
        case ScrollDirection::Left:
            offsetX = std::min(offsetX + step, targetX);
            return offsetX == targetX;
        case ScrollDirection::Right:
            offsetX = std::max(offsetX - step, targetX);
            return offsetX == targetX;
    }
    return false;
}

void PerimetersAnimation::ApplyOffsets() {
    for (const PerimetersAnimationMaterial& entry : materials) {
        if (entry.material)
            entry.material->SetMainTextureOffset({offsetX + entry.offset.x, offsetY + entry.offset.y});
    }
}

void PerimetersAnimation::DrawNextDirection() {
    scrollDirection = static_cast<ScrollDirection>(engine::Random::Range(0, 4));
    // The upper bound is never drawn, so this is 1, 2 or 3 steps: 0.33333, 0.66666 or 0.99999.
    const auto thirds = static_cast<float>(engine::Random::Range(1, 4)) * kHorizontalStep;
    switch (scrollDirection) {
        case ScrollDirection::Up:
            targetY -= kVerticalStep;
            break;
        case ScrollDirection::Down:
            targetY += kVerticalStep;
            break;
        case ScrollDirection::Left:
            targetX = offsetX + thirds;
            break;
        case ScrollDirection::Right:
            targetX = offsetX - thirds;
            break;
    }
    scroll = false;
}

void Perimeters::Awake() {
    if (GameEngineAdsFrameplay* adverts = GameEngineAdsFrameplay::Instance()) adverts->StopSession();
}

void Perimeters::SetIsPaused(bool paused) {
    _isPaused = paused;
    if (perimetersAnimation) perimetersAnimation->isPaused = paused;
}

void Perimeters::Initialize() {
    if (GameEngineAdsFrameplay* adverts = GameEngineAdsFrameplay::Instance()) adverts->StartSession();
}

void PerimeterAd::Awake() {
    if (IsDisabledInThisMode()) {
        Owner().SetActive(false);
        return;
    }
    ApplyTextureScale();
}

bool PerimeterAd::IsDisabledInThisMode() const {
    const Global* global = Global::global();
    const Game* game = global ? global->game.Get() : nullptr;
    if (!game) return false;
    // Without a profile or game mode CurrentMode is empty and compares unequal, so only the
    // tutorial switch can still turn the slot off.
    const bool slamDunk = CurrentMode() == GameModeType::SlamDunk;
    if (game->slamDunk && disableLuckyShot && slamDunk) return true;
    return game->tutorial && disableTutorial && !slamDunk;
}

void PerimeterAd::ApplyTextureScale() {
    auto* space = Owner().GetComponent<FrameplayAdSpace>();
    if (!space) return;
    const std::optional<FrameplaySettings> settings =
        ReadTitleDataRecord<FrameplaySettings>(&PlayerAccountTitleData::Frameplay);
    if (!settings) return;
    for (const FrameplayConfiguration& configuration : settings->Configurations) {
        // The first eligible configuration wins, so their order in the title data matters; with
        // none the slot keeps its own scale.
        if (!configuration.IsEligible()) continue;
        space->textureScale = TextureScaleOf(configuration.TextureMultiplier);
        return;
    }
}

}  // namespace courtrover
