/*
 * Runs two displays of a trophy model: on a stand that can later rise out of the way, and at the
 * award with a holder. Showing the award resets its state and starts a clock; Update advances it
 * and runs each step as its time passes: hold at 0.5 s, lift at 2 s, glitter at 2.5 s. The hold
 * starts a second clock that ends in the grab, about 1 s into the award.
 */
#include "match/TrophyAward.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Tween.h"
#include "match/Game.h"
#include "match/Stick.h"

namespace courtrover {

void TrophyAward::Awake() {
    if (cameraTrophy) cameraTrophy->SetEnabled(false);
}

void TrophyAward::PutModelUnder(engine::Transform* holder, engine::SceneObject& model) {
    // A holder without children takes the model itself; with no holder the model is neither moved
    // nor activated.
    engine::Transform* place = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : holder;
    if (!place) return;
    engine::Transform& transform = model.GetTransform();
    const engine::Vector3 position = transform.LocalPosition();
    const engine::Quaternion rotation = transform.LocalRotation();
    const engine::Vector3 scale = transform.LocalScale();
    model.SetActive(true);
    transform.SetParent(place, false);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void TrophyAward::ShowTrophyAtLineUp(bool show, engine::SceneObject* trophy3D) {
    if (!show) {
        // The flag is set only when the rise really starts, so a call made while the stand or its
        // target is absent does not use up the one rise.
        if (trophyMovedToTop || !stand || !trophyPosAfterLineUp) return;
        trophyMovedToTop = true;
        engine::Tween::Move(*stand, trophyPosAfterLineUp->Position(), kStandRiseSeconds);
        return;
    }
    if (!trophy3D || !stand || stand->Owner().ActiveSelf()) return;
    // The stand stays where it is in the scene when the award's object moves or hides.
    stand->SetParent(nullptr, true);
    stand->Owner().SetActive(true);
    PutModelUnder(stand.Get(), *trophy3D);
}

void TrophyAward::ShowTrophyAward(bool show, Stick* holder, engine::SceneObject* trophy3D) {
    holder_ = holder;
    glitterFired = false;
    holdingTrophy = false;
    // Cancels a grab still pending from an earlier award.
    holdTime_ = -1;
    awardShown_ = show;
    Owner().SetActive(show);
    if (stand) stand->Owner().SetActive(false);
    if (trophy3D && trophy) PutModelUnder(trophy.Get(), *trophy3D);
    awardTime_ = show ? 0 : -1;
}

float TrophyAward::FieldOfViewFor(float aspect) {
    // At an aspect of 1.65 the share is 0.35 / 0.7 = 0.5, which gives 25 degrees; the clamp keeps
    // every other screen within 20 to 30.
    const float share = std::clamp((aspect - kNarrowAspect) / (kWideAspect - kNarrowAspect), 0.0f, 1.0f);
    return kWidestDegrees + (kNarrowestDegrees - kWidestDegrees) * share;
}

void TrophyAward::InitCameraWithAspectRatio() {
    if (!cameraTrophy) return;
    const int height = engine::Screen::Height();
    // A height of 0 counts as aspect 0, which the clamp turns into the widest view, 30 degrees.
    const float aspect =
        height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 0;
    cameraTrophy->ResetAspect();
    cameraTrophy->SetFieldOfView(FieldOfViewFor(aspect));
}

void TrophyAward::HoldTrophy() {
    Stick* holder = holder_.Get();
    if (!holder) return;
    if (const auto& spot = playerPositions[5]) {
        // Position and running target become the same point, so he has no distance left to run.
        holder->pos3d = holder->runTo = spot->Position();
        holder->GetTransform().SetPosition(holder->pos3d);
    }
    holder->resetStats(true);
    holder->doThrowinIdle();
    holdingTrophy = true;
    holdTime_ = 0;
}

void TrophyAward::GrabTrophy() {
    Stick* holder = holder_.Get();
    if (!holder || !trophy) return;
    engine::Transform* hand = holder->transformRightHandFingers.Get();
    trophy->SetParent(hand ? hand : &holder->GetTransform(), false);
    trophy->SetLocalPosition(kGripPosition);
    trophy->SetLocalEulerAngles(kGripRotation);
}

void TrophyAward::LiftTrophy() {
    if (Stick* holder = holder_.Get()) holder->doChearLiftTrophy();
}

void TrophyAward::FireGlitterGuns() {
    if (glitterFired) return;
    glitterFired = true;
    for (const auto& particles : glitterParticles)
        if (particles) particles->Play();
    if (game) game->PlayRecordableAudioClip(audioClipGlitter, GetTransform().Position(), 1);
}

// The award's timeline: each step once, in the frame its time is reached.
void TrophyAward::RunSteps(float from, float to) {
    // The start is excluded and the end included: a frame from 0.48 to 0.52 runs the hold, and the
    // next, starting at 0.52, does not. One long frame can run several steps, in order.
    const auto reached = [from, to](float at) { return from < at && to >= at; };
    if (reached(kHoldSeconds)) HoldTrophy();
    if (reached(kLiftSeconds)) LiftTrophy();
    if (reached(kGlitterSeconds)) FireGlitterGuns();
}

void TrophyAward::Update() {
    const float frameTime = engine::Time::DeltaTime();
    if (awardTime_ >= 0) {
        const float before = awardTime_;
        awardTime_ += frameTime;
        // The first frame of the award counts from just before zero, so that a step at 0 s would run.
        RunSteps(before == 0 ? -1 : before, awardTime_);
    }
    // Comes after RunSteps, so a hold begun in this frame already counts the frame's full time.
    if (holdTime_ >= 0) {
        const float before = holdTime_;
        holdTime_ += frameTime;
        if (before < kGrabAfterHoldSeconds && holdTime_ >= kGrabAfterHoldSeconds) {
            holdTime_ = -1;
            GrabTrophy();
        }
    }
}

}  // namespace courtrover
