// The knock-down: the falling ragdoll is pushed along, lies still, its limbs blend into the first pose of the
// stand-up clip for the side it lies on, and the stand-up begins.

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

using engine::Vector3;

// Brings an angle into -180 to 180, with both ends left as they are: 270 becomes -90 and -190
// becomes 170.
float WrapDegrees(float angle) {
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

}  // namespace

// The stages run 1, 2, 3, and each hand-over restarts `timer`, which the next stage measures from.
// The pelvis is checked here because the stage methods use it unchecked.
void Stick::AnimKnockDown() {
    if (!animatedCharacter || !animatedCharacter->bodyPelvis) return;
    switch (faint) {
        case 1:
            KnockDownFalling();
            break;
        case 2:
            KnockDownLying();
            break;
        case 3:
            KnockDownBlending();
            break;
        default:
            break;
    }
}

void Stick::KnockDownFalling() {
    GameEngineAnimatedCharacter& model = *animatedCharacter;
    MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
    curSpeed *= CalcFactorWithDeltaTime(0.95f);
    engine::Rigidbody& pelvis = *model.bodyPelvis;
    if (pelvis.Velocity().y > 0) {
        // Two separate draws between 450 and 550 push the knees unequally, so that falls differ
        // from one another.
        const float p1 = 500 + engine::Random::Range(-50.0f, 50.0f);
        const float p2 = 500 + engine::Random::Range(-50.0f, 50.0f);
        const Vector3 along{runDir.x, -0.2f, runDir.y};
        // While the pelvis still rises, the knees are driven along the run and the head and pelvis
        // against it, which sweeps the legs from under the body. Afterwards a downward force
        // brings it to the floor.
        if (model.bodyLeftKnee) model.bodyLeftKnee->AddForce(along * p1);
        if (model.bodyRightKnee) model.bodyRightKnee->AddForce(along * p2);
        if (model.bodyHead) model.bodyHead->AddForce(Vector3{-runDir.x, 0.5f, -runDir.y} * p2);
        pelvis.AddForce(Vector3{-runDir.x, 0, -runDir.y} * p2);
    } else {
        pelvis.AddForce({0, -3000, 0});
    }
    const float head = model.bodyHead ? model.bodyHead->GetTransform().Position().y : 0;
    // The three-second limit ends the fall even if the head stays propped up. A model without a
    // head body reads as height 0.
    if (head < 0.8f * Game::CHESTY || timer > 3) {
        faint = 2;
        timer = 0;
    }
}

void Stick::KnockDownLying() {
    if (timer <= 0.5f) return;
    const engine::Transform& pelvis = animatedCharacter->bodyPelvis->GetTransform();
    // The side is settled before the blend, because it selects the rest angle here and the end
    // pose and clip side later.
    ragdoll2AnimTurnOnBack = pelvis.Forward().y >= 0;
    Vector3 angles = pelvis.EulerAngles();
    angles.x = WrapDegrees(angles.x);
    const float rest = ragdoll2AnimTurnOnBack ? -90.0f : 90.0f;
    // Keeps the pitch within half a turn of its rest angle, so the blend takes the shorter way.
    // Lying on the front at -120, the difference to 90 is -210; the start becomes 240 and the body
    // turns 150 degrees.
    if (angles.x - rest > 180) angles.x -= 360;
    if (angles.x - rest < -180) angles.x += 360;
    ragdoll2AnimBodyStartAngle = angles;
    for (int i = 0; i < kRagdollBlendParts; ++i) {
        const auto& part = ragdoll2AnimParts[static_cast<size_t>(i)];
        // A missing part still fills its slot, which keeps the start angles in step with the
        // parts.
        ragdoll2AnimStartAngles[static_cast<size_t>(i)] =
            part ? part->LocalRotation() : engine::Quaternion::Identity();
    }
    faint = 3;
    timer = 0;
}

void Stick::KnockDownBlending() {
    engine::Rigidbody& pelvis = *animatedCharacter->bodyPelvis;
    if (timer < 0.5f) {
        // Physics would pull against the rotations set here, so the pelvis and the limbs below are
        // made kinematic while they are posed.
        pelvis.SetIsKinematic(true);
        const float share = engine::Mathf::Clamp01(2 * timer);
        const float restX = ragdoll2AnimTurnOnBack ? -80.0f : 90.0f;
        const Vector3 start = ragdoll2AnimBodyStartAngle;
        // Pitch alone is blended, so the body keeps the direction it fell in. From 240 to 90, a
        // timer of 0.25 gives 165.
        pelvis.GetTransform().SetRotation(
            engine::Quaternion::Euler(start.x + (restX - start.x) * share, start.y, start.z));
        const auto& ends = ragdoll2AnimTurnOnBack ? ragdoll2AnimBackEndAngles : ragdoll2AnimFrontEndAngles;
        // One index selects the part, its start and its end pose, so the three lists need the same
        // order and at least as many entries as there are parts.
        for (size_t i = 0; i < ragdoll2AnimParts.size(); ++i) {
            engine::Transform* part = ragdoll2AnimParts[i].Get();
            if (!part) continue;
            if (auto* body = part->Owner().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
            part->SetLocalRotation(engine::Quaternion::Lerp(ragdoll2AnimStartAngles[i],
                                                            engine::Quaternion::Euler(ends[i]), 2 * timer));
        }
        return;
    }
    engine::Transform& pelvisTransform = pelvis.GetTransform();
    // The shift along the pelvis's own axis has to come before pos3d is read, because the
    // character stands up from that point.
    pelvisTransform.SetPosition(pelvisTransform.Position() +
                                pelvisTransform.Up() * (ragdoll2AnimTurnOnBack ? 0.45f : 0.1f));
    pos3d = pelvisTransform.Position();
    pelvis.SetIsKinematic(false);
    doStandUp();
}

}  // namespace courtrover
