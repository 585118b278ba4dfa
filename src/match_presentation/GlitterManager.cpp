/*
 * Runs confetti from a fixed pool. Start() builds the pieces once as children of the manager and
 * puts them away; Update() turns elapsed time into drop chances, and TryDrop() wakes the next
 * piece in turn and gives it a random course. From then on the piece moves itself each frame and
 * switches itself off at its end height, and that inactive state is what tells TryDrop() it may be
 * used again. RegisterTemplate() has to run before Start() unless prefabGlitter is already set.
 */
#include "match_presentation/GlitterManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace courtrover {

namespace {

constexpr float kAlpha = 222.0f / 255;

engine::Color PieceColor(int which) {
    switch (which) {
        case 1:
            return {50.0f / 255, 50.0f / 255, 1, kAlpha};
        case 2:
            return {1, 0, 0, kAlpha};
        default:
            return {1, 1, 1, kAlpha};
    }
}

}  // namespace

void Glitter::Activate(float minX, float maxX, float actY, float deacY) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({engine::Random::Range(minX, maxX), actY, 0});
    const engine::Color color = PieceColor(engine::Random::Range(0, 3));
    if (spriteRenderer) spriteRenderer->SetColor(color);
    // A piece dropped from higher up falls faster: 0.5 at 320, 1 at 640, beyond either too.
    const float f = 0.5f + (actY - 320) / (640 - 320) * 0.5f;
    rotationChange = static_cast<float>(engine::Random::Range(-60, 60));
    // Negative, as y grows upwards. A drop from 480 has f = 0.75, so it falls at 127.5 to 165
    // units a second.
    fallSpeed = f * engine::Random::Range(-220.0f, -170.0f);
    sideSpeed = f * engine::Random::Range(-100.0f, 100.0f);
    baseScale = engine::Random::Range(0.7f, 1.0f);
    transform.SetLocalScale({baseScale, baseScale, baseScale});
    scaleMode = ScaleMode::Shrink;
    deactivationY = deacY;
    // Between 0.12 and 0.22 of height a frame, whatever the frame's length.
    scaleSpeed = engine::Random::Range(6.0f, 11.0f) * 0.02f;
}

void Glitter::Deactivate() {
    Owner().SetActive(false);
}

void Glitter::Update() {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    if (position.y <= deactivationY) {
        Deactivate();
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    position.x += sideSpeed * deltaTime;
    position.y += fallSpeed * deltaTime;
    transform.SetLocalPosition(position);
    transform.Rotate({0, 0, rotationChange * deltaTime});
    engine::Vector3 scale = transform.LocalScale();
    // A step that would pass the limit only turns the direction, so the height holds for one
    // frame: from 1 with a speed of 0.2 it goes 0.8, 0.6, 0.4, 0.2, stays at 0.2, then grows.
    if (scaleMode == ScaleMode::Grow) {
        if (scale.y + scaleSpeed > baseScale) {
            scaleMode = ScaleMode::Shrink;
        } else {
            scale.y += scaleSpeed;
        }
    } else {
        if (scale.y - scaleSpeed < kSmallestScale) {
            scaleMode = ScaleMode::Grow;
        } else {
            scale.y -= scaleSpeed;
        }
    }
    transform.SetLocalScale(scale);
}

void GlitterManager::RegisterTemplate() {
    engine::Templates::Register(kGlitterTemplate, [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({kPieceWidth, kPieceHeight});
        auto& image = root.AddComponent<engine::Image>();
        // Confetti over a screen never takes a tap meant for what lies below it.
        image.SetRaycastTarget(false);
        root.AddComponent<Glitter>().spriteRenderer = &image;
    });
}

void GlitterManager::Start() {
    isEmitting = true;
    collectedDeltaTime = 0;
    glitters.clear();
    // Without a template the pool stays empty, and the size test in TryDrop() then drops nothing.
    if (!prefabGlitter) prefabGlitter = engine::Templates::Find(kGlitterTemplate);
    if (prefabGlitter) {
        for (int32_t i = 0; i < MAX_CNT_GLITTER; ++i) {
            engine::SceneObject& piece = engine::Instantiate(*prefabGlitter, &GetTransform());
            glitters.emplace_back(piece.GetComponent<Glitter>());
        }
    }
    Reset();
}

void GlitterManager::Reset() {
    for (const auto& glitter : glitters)
        if (glitter) glitter->Deactivate();
    isEmitting = true;
}

void GlitterManager::Update() {
    // Time is not collected while emitting is off, so no burst of pieces follows when it resumes.
    if (!isEmitting) return;
    collectedDeltaTime += engine::Time::DeltaTime();
    // What is left after whole steps carries on: with a delta of 0.01 a frame of 0.025 s gives 2
    // chances and keeps 0.005 for the next.
    const int chances = static_cast<int>(collectedDeltaTime / activationDelta);
    for (int i = 0; i < chances; ++i) {
        collectedDeltaTime -= activationDelta;
        if (engine::Random::Range(0, 100) < glitterChance) TryDrop();
    }
}

// The next piece in turn, when it is not still falling.
void GlitterManager::TryDrop() {
    // The turn moves on even when the piece is still falling, so that chance is lost, not handed
    // to another piece.
    lastActivatedIndex = (lastActivatedIndex + 1) % MAX_CNT_GLITTER;
    if (static_cast<size_t>(lastActivatedIndex) >= glitters.size()) return;
    Glitter* piece = glitters[static_cast<size_t>(lastActivatedIndex)].Get();
    if (!piece || piece->Owner().ActiveSelf()) return;
    piece->Owner().SetActive(true);
    piece->GetTransform().SetAsFirstSibling();
    const auto* area = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    const engine::Rect rect = area ? area->GetRect() : engine::Rect();
    const engine::Vector3 scale = GetTransform().LocalScale();
    piece->Activate(0, rect.width * scale.x, rect.height * scale.y, kDeactivationY);
}

}  // namespace courtrover
