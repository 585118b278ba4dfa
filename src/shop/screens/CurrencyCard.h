#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "shop/screens/Card.h"

namespace courtrover {

// A closed path that the light spikes of a currency card travel, looping at its end: corners in the
// path object's own space, joined by straight lines.
class CurrencyCardPath : public engine::Component {
public:
    std::vector<engine::Vector2> points;

    float Length() const;
    // The world point at that distance along the path, from its first point, looping.
    engine::Vector3 PointAtDistance(float distance) const;
    // The same in the path object's own space.
    engine::Vector2 LocalPointAtDistance(float distance) const;
};

// One light spike running around a currency card, pulsing between its smallest and largest size.
class CurrencyCardSpike {
public:
    enum class ScaleState : int32_t { ScaleUp = 0, ScaleDown = 1 };

    engine::Ref<engine::Image> image;
    engine::Ref<CurrencyCardPath> pathCreator;
    engine::Ref<engine::Transform> lookAt;
    float time = 0;
    float moveSpeed = 425;
    float scaleSpeed = 1.1f;
    engine::Color initialColor = engine::Color::White();
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 rotation{};
    float minScale = 0.35f;
    float maxScale = 1;
    ScaleState scaleState = ScaleState::ScaleUp;

    // Where the spikes of one card are this frame: the path's and the spikes' parent's spaces, the point
    // they face, and the offset of a centred spike's local position from its anchored one. Worked out once
    // a card, so that each spike is placed without walking the rect transforms up to the canvas.
    struct Frame {
        engine::Matrix4x4 pathToWorld = engine::Matrix4x4::Identity();
        engine::Matrix4x4 worldToSpikes = engine::Matrix4x4::Identity();
        std::optional<engine::Vector3> lookAt;
        engine::Vector2 anchorOffset;
    };

    void Init(engine::Image& spikeImage, CurrencyCardPath* path, engine::Transform* target, float startScale,
              float smallest, float largest, float distance, engine::Color color);
    void Step(float frameTime, const Frame& frame);
    void SetAlpha(float alpha);
};

// A currency prize: its amount, and light spikes that travel around it.
class CurrencyCard : public Card {
public:
    enum class CurrencyCardState : int32_t { PathResize = 0, InitSpikes = 1, Idle = 2 };

    // The template's currency type; the maker sets the code it shows.
    std::string _currencyType;
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> spike;
    engine::Ref<engine::Transform> cycleEffect;
    engine::Ref<CurrencyCardPath> pathCreator;
    engine::Ref<engine::Transform> spikeLookAt;
    CurrencyCardState state = CurrencyCardState::PathResize;
    int32_t count = 0;
    std::string currency;
    engine::Color initialSpikeColor = engine::Color::White();
    std::vector<CurrencyCardSpike> spikes;

    // The spikes are laid out along this much of the path.
    static constexpr float kSpikeRun = 2750;

    const std::string& CurrencyType() const { return _currencyType; }

    void Awake() override;
    using Card::Set;
    void Set(const CardPackContent& content, int32_t initialValue) override;
    void ShowItemCount(int32_t itemCount, float percentageNormalized) override;
    void SetTextsAlpha(float alpha) override;
    void Update() override;
    void LateUpdate() override;

private:
    void FitPath();
    void LayOutSpikes();
    CurrencyCardSpike::Frame SpikeFrame() const;
    engine::Image& CopyOfSpike();
};

}  // namespace courtrover
