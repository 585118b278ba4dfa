#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
}

namespace courtrover {

// One material of the boards and its own base offset.
struct PerimetersAnimationMaterial {
    std::shared_ptr<engine::Material> material;
    engine::Vector2 offset;
};

// The scrolling of the perimeter boards: every 3 s of unscaled time they scroll one step in a random
// direction (half a texture up or down, or one to three thirds sideways), on the scaled frame time.
class PerimetersAnimation : public engine::Component {
public:
    enum class ScrollDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    static constexpr float kWaitBetweenScrolls = 3;
    static constexpr float kVerticalStep = 0.5f;
    static constexpr float kHorizontalStep = 0.33333f;

    float timeBetweenScroll = 3;
    // Seconds per unit of offset.
    float scrollTime = 1;
    bool scroll = false;
    float timeUntilScroll = 0;
    float offsetY = 0;
    float offsetX = 0;
    float targetX = 0;
    float targetY = 0;
    // While paused the boards finish their step but draw no new one.
    bool isPaused = false;
    std::vector<PerimetersAnimationMaterial> materials;
    ScrollDirection scrollDirection = ScrollDirection::Down;

    void Start() override;
    void Update() override;

private:
    // Moves the offset toward its target; true once it is there.
    bool Scroll(float deltaTime);
    void ApplyOffsets();
    void DrawNextDirection();
};

// The perimeter boards: their scrolling and the in-stadium advert session of the match scene.
class Perimeters : public engine::Component {
public:
    engine::Ref<PerimetersAnimation> perimetersAnimation;

    bool isPaused() const { return _isPaused; }
    void SetIsPaused(bool paused);
    // Starts the advert session.
    void Initialize();

    void Awake() override;

private:
    bool _isPaused = false;
};

// One advert slot of the boards: off in the tutorial or the slam-dunk game when its switch says so;
// otherwise its advert texture scale follows the title data's in-stadium advert settings.
class PerimeterAd : public engine::Component {
public:
    bool disableTutorial = false;
    bool disableLuckyShot = false;

    void Awake() override;

private:
    bool IsDisabledInThisMode() const;
    void ApplyTextureScale();
};

}  // namespace courtrover
