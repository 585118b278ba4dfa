/*
 * Sends light spikes around a closed path on a currency card, each pulsing in width and turning
 * towards a shared target. Awake records the template spike's colour, which copies and fades build
 * on. Update then fits the path in its first call and lays out the spikes in its second. From
 * there each Update works out one Frame of shared matrices and offsets and steps the spikes with
 * it.
 */
#include "shop/screens/CurrencyCard.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMath.h"
#include "shop/CardPackContent.h"

namespace courtrover {

float CurrencyCardPath::Length() const {
    float length = 0;
    // The modulo adds the closing edge from the last corner to the first. A single point gives 0,
    // and two points count their edge twice, there and back.
    for (size_t i = 0; i < points.size(); ++i)
        length += (points[(i + 1) % points.size()] - points[i]).Magnitude();
    return length;
}

engine::Vector3 CurrencyCardPath::PointAtDistance(float distance) const {
    if (points.empty() || Length() <= 0) return GetTransform().Position();
    const engine::Vector2 at = LocalPointAtDistance(distance);
    return GetTransform().TransformPoint({at.x, at.y, 0});
}

engine::Vector2 CurrencyCardPath::LocalPointAtDistance(float distance) const {
    const float length = Length();
    if (points.empty() || length <= 0) return {};
    // fmod keeps the sign of the distance: on a path of length 100, -10 stays -10 and becomes 90
    // below.
    float left = std::fmod(distance, length);
    if (left < 0) left += length;
    // Needs no end test, as left is at most the sum of the edges. If rounding leaves a sliver
    // after the last edge, the index wraps and the first edge takes it.
    for (size_t i = 0;; i = (i + 1) % points.size()) {
        const engine::Vector2 from = points[i];
        const engine::Vector2 to = points[(i + 1) % points.size()];
        const float edge = (to - from).Magnitude();
        // With 25 left on an edge of 100 the point lies a quarter along. An edge between equal
        // corners returns its start, which avoids dividing by zero.
        if (left <= edge) return edge > 0 ? from + (to - from) * (left / edge) : from;
        left -= edge;
    }
}

void CurrencyCardSpike::Init(engine::Image& spikeImage, CurrencyCardPath* path, engine::Transform* target,
                             float startScale, float smallest, float largest, float distance,
                             engine::Color color) {
    image = &spikeImage;
    pathCreator = path;
    lookAt = target;
    scale = {startScale, 1, 1};
    minScale = smallest;
    maxScale = largest;
    time = distance;
    initialColor = color;
}

void CurrencyCardSpike::Step(float frameTime, const Frame& frame) {
    if (!image) return;
    // Here time is a distance along the path, not seconds: at a moveSpeed of 425, a frame of 0.02
    // s adds 8.5. The path lookup does the wrapping.
    time += frameTime * moveSpeed;
    engine::Transform& transform = image->GetTransform();
    if (pathCreator) {
        const engine::Vector2 onPath = pathCreator->LocalPointAtDistance(time);
        const engine::Vector3 world = frame.pathToWorld.MultiplyPoint3x4({onPath.x, onPath.y, 0});
        // The path and the spikes may have different parents, so the point goes through world
        // space. A rect transform then takes off the shared offset: local x 120 with offset 20 is
        // anchored at 100.
        const engine::Vector3 local = frame.worldToSpikes.MultiplyPoint3x4(world);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform))
            rect->SetAnchoredPosition({local.x - frame.anchorOffset.x, local.y - frame.anchorOffset.y});
        else
            transform.SetLocalPosition(local);
        if (frame.lookAt) {
            rotation.z = GameEngineMath::AngleFromToD({world.x, world.y}, {frame.lookAt->x, frame.lookAt->y});
            transform.SetLocalRotation(engine::Quaternion::Euler(rotation));
        }
    }
    // Only x pulses; y and z keep the 1 that Init gave them. At a scaleSpeed of 1.1, growing from
    // 0.4 to 0.95 takes half a second. Clamping at each limit stops a long frame from
    // overshooting.
    if (scaleState == ScaleState::ScaleUp) {
        scale.x += frameTime * scaleSpeed;
        if (scale.x >= maxScale) {
            scale.x = maxScale;
            scaleState = ScaleState::ScaleDown;
        }
    } else {
        scale.x -= frameTime * scaleSpeed;
        if (scale.x <= minScale) {
            scale.x = minScale;
            scaleState = ScaleState::ScaleUp;
        }
    }
    transform.SetLocalScale(scale);
}

void CurrencyCardSpike::SetAlpha(float alpha) {
    if (!image) return;
    engine::Color color = image->GetColor();
    // Scales the initial alpha, not the current one, so repeated fades don't compound: 0.8 at
    // alpha 0.5 gives 0.4 however often it is called.
    color.a = alpha * initialColor.a;
    image->SetColor(color);
}

void CurrencyCard::Awake() {
    Card::Awake();
    state = CurrencyCardState::PathResize;
    if (spike) initialSpikeColor = spike->GetColor();
}

void CurrencyCard::Set(const CardPackContent& content, int32_t) {
    if (labelAmount) labelAmount->SetText(std::to_string(content.Amount));
}

void CurrencyCard::ShowItemCount(int32_t itemCount, float) {
    count = itemCount;
    if (labelAmount) labelAmount->SetText(engine::Format("{0:N0}", count));
}

void CurrencyCard::SetTextsAlpha(float alpha) {
    Card::SetTextsAlpha(alpha);
    // The first spike is the template of the others, laid out among them.
    bool firstLaidOut = false;
    for (CurrencyCardSpike& laidOut : spikes) {
        laidOut.SetAlpha(alpha);
        firstLaidOut = firstLaidOut || laidOut.image.Get() == spike.Get();
    }
    // Before LayOutSpikes has run, the template isn't among the spikes and would miss the fade.
    if (spike && !firstLaidOut) {
        engine::Color color = spike->GetColor();
        color.a = alpha * initialSpikeColor.a;
        spike->SetColor(color);
    }
}

void CurrencyCard::Update() {
    switch (state) {
        case CurrencyCardState::PathResize:
            FitPath();
            state = CurrencyCardState::InitSpikes;
            break;
        case CurrencyCardState::InitSpikes:
            LayOutSpikes();
            state = CurrencyCardState::Idle;
            break;
        case CurrencyCardState::Idle:
            break;
    }
    const float frameTime = engine::Time::DeltaTime();
    // SpikeFrame reads the first spike, so the list must not be empty.
    if (!spikes.empty()) {
        const CurrencyCardSpike::Frame frame = SpikeFrame();
        for (CurrencyCardSpike& running : spikes)
            running.Step(frameTime, frame);
    }
    if (GetTransform().HasChanged()) FitPath();
}

void CurrencyCard::LateUpdate() {
    // Catches a change to the transform made after Update in the same frame.
    if (GetTransform().HasChanged()) FitPath();
}

void CurrencyCard::FitPath() {
    if (!pathCreator) return;
    const float depth = GetTransform().LossyScale().z;
    // A world z scale of 2 gives the path a z scale of 0.5; zero has no inverse and leaves the
    // path as it was.
    if (depth != 0) pathCreator->GetTransform().SetLocalScale({1, 1, 1 / depth});
}

CurrencyCardSpike::Frame CurrencyCard::SpikeFrame() const {
    CurrencyCardSpike::Frame frame;
    const engine::Transform& first =
        spikes.front().image ? spikes.front().image->GetTransform() : GetTransform();
    if (pathCreator) frame.pathToWorld = pathCreator->GetTransform().LocalToWorldMatrix();
    // Without a parent the matrix stays the identity, as local and world space are then the same.
    if (const engine::Transform* parent = first.Parent()) frame.worldToSpikes = parent->WorldToLocalMatrix();
    if (spikeLookAt) frame.lookAt = spikeLookAt->Position();
    // Every spike is centred like the template, so they share the offset.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&first)) {
        const engine::Vector3 local = rect->LocalPosition();
        frame.anchorOffset = {local.x - rect->AnchoredPosition().x, local.y - rect->AnchoredPosition().y};
    }
    return frame;
}

engine::Image& CurrencyCard::CopyOfSpike() {
    engine::SceneObject& copy = engine::SceneObject::CreateWithRect("Spike");
    engine::Transform* parent = cycleEffect ? cycleEffect.Get() : spike->GetTransform().Parent();
    copy.GetTransform().SetParent(parent, false);
    if (auto* source = dynamic_cast<engine::RectTransform*>(&spike->GetTransform())) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy.GetTransform())) {
            // Anchors, pivot and size must match the template's, because SpikeFrame measures the
            // anchored offset on the first spike alone.
            rect->SetAnchorMin(source->AnchorMin());
            rect->SetAnchorMax(source->AnchorMax());
            rect->SetPivot(source->Pivot());
            rect->SetSizeDelta(source->SizeDelta());
        }
    }
    auto& image = copy.AddComponent<engine::Image>();
    image.SetSprite(spike->GetSprite());
    // The recorded colour is used because the template itself may already be faded by now.
    image.SetColor(initialSpikeColor);
    image.SetRaycastTarget(false);
    return image;
}

void CurrencyCard::LayOutSpikes() {
    if (!spike) return;
    float distance = 0;
    while (distance < kSpikeRun) {
        // The template becomes the first spike, and copies are made only from the second on.
        engine::Image* image = spikes.empty() ? spike.Get() : &CopyOfSpike();
        // The two ranges don't overlap, so smallest stays below largest and the start scale falls
        // between them. Random starts keep the spikes from pulsing in step.
        const float smallest = engine::Random::Range(0.2f, 0.6f);
        const float largest = engine::Random::Range(0.8f, 1.0f);
        const float startScale = engine::Random::Range(smallest, largest);
        CurrencyCardSpike laidOut;
        laidOut.Init(*image, pathCreator.Get(), spikeLookAt.Get(), startScale, smallest, largest, distance,
                     initialSpikeColor);
        spikes.push_back(laidOut);
        // Uneven gaps decide how many spikes there are: steps of 100 would give 28, at 0 through
        // 2700.
        distance += static_cast<float>(engine::Random::Range(75, 115));
    }
}

}  // namespace courtrover
