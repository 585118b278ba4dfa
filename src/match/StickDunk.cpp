// The dunk step: the flight to the ring with its slow motion, the ball in the dunking hand, the ball through
// the ring or off it, the hang on the ring, the drop and the landing.

#include "collection/ClothDefinition.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

using engine::Vector3;

constexpr float kPi = engine::Mathf::PI;

}  // namespace

// The clock `timer` splits the dunk: before 0.65 of kFly the ball is tied to the hand, after it
// the ball is scored or missed and an optional hang runs, and once kFly has passed with the feet
// on the floor the dunker stands.
void Stick::AnimDunk() {
    Basket* basket = BasketOnSide();
    if (!basket || !basket->ring || !dunkDefinition) return;
    const ClothDunkDefinition& definition = *dunkDefinition;
    const Vector3 ring = basket->ring->Position();
    const float dt = DeltaTime();
    const float dtf = dt * 60;
    // dtf counts sixtieths of a second, so curSpeed is a distance per sixtieth: a dt of 0.02 gives
    // a factor of 1.2.
    float step = curSpeed * dtf;
    constexpr float kFly = Game::DUNKFLYTIME;

    // The approach side is taken once and kept, or the hang point would wander round the ring as
    // the dunker moves. Zero means it is not taken yet, so it has to be zero when a new dunk
    // begins.
    if (hangingOnRingDir == engine::Vector2::Zero())
        hangingOnRingDir = engine::Vector2(pos3d.x - ring.x, pos3d.z - ring.z).Normalized();
    const float hangRadius =
        Game::BASKETRING_R * 1.35f + Game::BASKETRING_R * definition.hangDistanceCorrection;
    hangingOnRingPos = {ring.x + hangingOnRingDir.x * hangRadius,
                        ring.y - 1.3f * GetCharacterHeight() + Game::HEAD_R * definition.hangHeightCorrection,
                        ring.z + hangingOnRingDir.y * hangRadius};
    hangingOnRingHandPos = {ring.x + hangingOnRingDir.x * 1.1f * Game::BASKETRING_R, ring.y,
                            ring.z + hangingOnRingDir.y * 1.1f * Game::BASKETRING_R};
    holdingBall = Hands::None;
    const Vector3 right = GetTransform().Right();
    // The sideways shift puts the body beside the dunking hand. It shrinks during the hang, which
    // brings the body back under the ring.
    if (dunkHand == Hands::Left) hangingOnRingPos += right * hangingOnRingMoveX;
    if (dunkHand == Hands::Right) hangingOnRingPos -= right * hangingOnRingMoveX;
    // Needs the finished hang position, because it sets the runDir that the flight and the drop
    // move along.
    HeadToward(hangingOnRingPos);

    const bool timeScaleAllowed = !game->isTutor && !game->isSlamDunk;
    if (timer > 0.1f * kFly && !slowmoPlayed && game->foul == TeamSide::NotSet) {
        // This latch keeps the sound and the slow motion to one start per dunk.
        slowmoPlayed = true;
        if (!game->isSlamDunk) game->PlayRecordableAudioClip(game->audioClipSlowmo, pos3d, 0.75f);
        if (timeScaleAllowed)
            engine::Time::SetTimeScale(definition.slowMoTimeStep != 0 ? definition.slowMoTimeStep : 0.8f);
    }

    if (timer < 0.65f * kFly) {
        float multiplier = definition.dunkAnimMultiplier;
        if (dunkFreeze) {
            multiplier *= 0.1f;
            // FixedUpdate adds a whole dt to the clock, so taking back 0.9 of it leaves the dunk
            // running at a tenth of its speed; the animation and the step are cut to match.
            timer -= 0.9f * dt;
        }
        if (animator) animator->SetFloat("DunkAnimMultiplier", multiplier);
        if (dunkHand != Hands::None && hasBall() && ball) {
            Vector3 target;
            if (definition.useAnimationBallPivot && dunkBallPivot) {
                const float scaleY = GetTransform().LocalScale().y;
                target = dunkBallPivot->Position();
                target.y -= pos3d.y / Game::ScaleValue(true, scaleY, 2.22f, 2.88f, 2, 1);
            } else {
                target = HoldPoint(dunkHand);
            }
            const Vector3 ballPosition = ball->Position();
            // The ball covers three quarters of the gap to the hand at the start and all of it
            // from 0.25 on the clock, so it slides into the hand instead of jumping.
            ball->fixedPos = ballPosition + (target - ballPosition) * engine::Mathf::Clamp01(timer + 0.75f);
            ball->fixedPosRotateSpeed = 0;
        }
    } else {
        if (timeScaleAllowed) RestoreTimeScaleAfterDunk();
        // A fixedPos other than zero counts as the ball still being carried, which gates the
        // score, the miss and the ring's reaction.
        const bool ballHeld = ball && ball->fixedPos != Vector3::Zero();
        if (missed) {
            if (ballHeld) {
                if (hasBall()) ball->DunkMiss();
                basket->DunkRing();
            }
            hangingOnRing = false;
        } else {
            if (ballHeld) {
                if (hasBall()) ball->DunkIntoRing();
                if (dunkHangTimer == 0) basket->DunkRing();
            }
            if (dunkHangTimer > 0) {
                // The step's clock stands while the dunker hangs.
                timer -= dt;
                dunkHangTimer -= dt;
                pos3d += (hangingOnRingPos - pos3d) * 0.2f;
                hangingOnRingMoveX *= CalcFactorWithDeltaTime(0.8f);
                if (dunkHangTimer > 0) {
                    // The ring is loaded after a delay: with a hangTime of 1 and a hangForceDelay
                    // of 0.2, from the moment the hang timer drops below 0.8.
                    if (dunkHangTimer < definition.hangTime - definition.hangForceDelay)
                        basket->HangingOnRing();
                } else {
                    basket->LetGoRing();
                }
                if (animator) animator->SetFloat("DunkAnimMultiplier", definition.hangAnimMultiplier);
                hangingOnRing = true;
                // With no speed left, the later drop falls straight down.
                curSpeed = 0;
            } else {
                hangingOnRing = false;
            }
        }
    }

    if (timer <= kFly || pos3d.y > 0) {
        if (hangingOnRing) return;
        const float scaleY = GetTransform().LocalScale().y;
        const float tallness = Game::ScaleValue(false, scaleY, 2.16f, 2.88f, 1.8f, 0);
        if (dunkFreeze) step *= 0.1f;
        if (timer <= 0.65f * kFly) {
            MoveAlongRunDir(step);
            // Inside the hang radius the dunker is put on the hang spot, so that the remaining
            // steps cannot carry him through the ring.
            if (game->distToBasket(KI) < hangRadius) {
                pos3d.x = hangingOnRingPos.x;
                pos3d.z = hangingOnRingPos.z;
            }
            // Half a sine wave, highest at half of kFly. At 0.65 of it the height is still about
            // 0.89 of the peak, and the drop starts from there.
            pos3d.y = engine::Mathf::Sin(kPi * timer / kFly) *
                      (definition.jumpHeightFactor * Game::DUNKJUMPHEIGHT + tallness * Game::HEAD_R) * 1.2f;
        } else {
            if (pos3d.y > 0.1f) MoveAlongRunDir(step);
            pos3d.y -= 0.2f * dtf;
            // The drop runs at twice the clock.
            timer += dt;
        }
        // Stopping at exactly 0 lets the test above end the drop once the clock is past kFly.
        pos3d.y = engine::Mathf::Clamp(pos3d.y, 0.0f, 999.0f);
        return;
    }

    if (hasBall()) game->RemoveHasBall();
    doStandInstant();
    runTo = Vector3::Zero();
    HeadToward(runTo);
}

}  // namespace courtrover
