// Hand and head IK: the hands reach for a ball coming to be caught, carry the held ball ahead, or grip the
// ring while hanging; the head follows the ball.

#include "collection/ClothDefinition.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

using engine::AvatarIKGoal;
using engine::Vector3;

// Both answers yes for either hand; a single hand answers yes just for itself.
bool Reaches(Stick::Hands catching, Stick::Hands hand) {
    return catching == hand || catching == Stick::Hands::Both;
}

}  // namespace

// Takes one of three routes: inactive or seated characters drop the hand weights at once, a
// hanging dunker grips the ring, and the rest follow the ball. The weights and targets are members
// because each call eases on from the last one's values.
void Stick::OnAnimatorIK([[maybe_unused]] int layerIndex) {
    if (!game || !ball || !animator) return;
    engine::Animator& rig = *animator;
    if (!active || sitting != 0) {
        IKweightRight = IKweightLeft = 0;
        rig.SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
        rig.SetIKPositionWeight(AvatarIKGoal::LeftHand, 0);
        return;
    }
    const float dtf = Game::deltaTimeFactor();
    const engine::Transform& transform = GetTransform();
    const Vector3 right = transform.Right();

    if (hangingOnRing) {
        // With 1 the right hand lies on the character's right of the grip point, with -1 the hands
        // change places.
        const float swap = dunkDefinition && dunkDefinition->hangSwapHands ? -1.0f : 1.0f;
        IKRightHand = hangingOnRingHandPos + right * (swap * Game::BALL_R);
        IKLeftHand = hangingOnRingHandPos - right * (swap * Game::BALL_R);
        if (const Basket* basket = BasketOnSide(); basket && basket->ring) {
            const engine::Transform& ring = *basket->ring;
            const Vector3 centre = ring.Position();
            const Vector3 ringRight = ring.Right();
            // The pointers let one body adjust both member positions in place, before they go to
            // the rig.
            for (Vector3* hand : {&IKRightHand, &IKLeftHand}) {
                *hand = Game::MoveDirection(centre, *hand, Game::BASKETRING_R + Game::FINGERLENGTH);
                // The grip follows the ring's tilt.
                hand->y = Game::ScaleValue(false, hand->x, centre.x - ringRight.x, centre.x + ringRight.x,
                                           centre.y - ringRight.y, centre.y + ringRight.y) +
                          0.2f * Game::BALL_R;
            }
        }
        rig.SetIKPosition(AvatarIKGoal::RightHand, IKRightHand);
        rig.SetIKPosition(AvatarIKGoal::LeftHand, IKLeftHand);
        const Hands hangHand = dunkDefinition ? dunkDefinition->hangHand : Hands::Both;
        // Each test names the opposite hand, so Both raises the two together. The grip closes in
        // about five sixtieths of a second, and a hand left out keeps the weight it had.
        if (hangHand != Hands::Left) IKweightRight = engine::Mathf::Min(1.0f, IKweightRight + 0.2f * dtf);
        if (hangHand != Hands::Right) IKweightLeft = engine::Mathf::Min(1.0f, IKweightLeft + 0.2f * dtf);
        rig.SetIKPositionWeight(AvatarIKGoal::RightHand, IKweightRight);
        rig.SetIKPositionWeight(AvatarIKGoal::LeftHand, IKweightLeft);
        return;
    }

    const Vector3 ballPosition = ball->Position();
    // In the character's own space z tells whether the ball is in front and x on which side it
    // passes.
    const Vector3 local = transform.InverseTransformPoint(ballPosition);
    const bool catcher = game->getBall == KI || receive != 0;
    if (game->hasBall == -1 && catcher) {
        // The hand is chosen early in the flight and then kept, so that it does not change as the
        // ball comes in: without a jump, a local.x of 0.3 picks Left, -0.3 Right and 0.05 Both. A
        // jumping receiver switches to Both even later.
        if (ball->flyTime < 0.1f) {
            IKcatchHand = jump != 0         ? Hands::Both
                          : local.x > 0.1f  ? Hands::Left
                          : local.x < -0.1f ? Hands::Right
                                            : Hands::Both;
        } else if (jump != 0 && receive != 0) {
            IKcatchHand = Hands::Both;
        }
    }
    // The fade comes first, so an approaching ball can overwrite it below. Once the reach no
    // longer applies, a full weight takes about twenty sixtieths to vanish.
    if (IKweightRight > 0) IKweightRight = engine::Mathf::Max(0.0f, IKweightRight - 0.05f * dtf);
    if (IKweightLeft > 0) IKweightLeft = engine::Mathf::Max(0.0f, IKweightLeft - 0.05f * dtf);
    const bool jumpingToReceive = jump != 0 && receive != 0;
    if (local.z > 0 && catcher && (distanceToBall < distanceToBallPrev || jumpingToReceive)) {
        // The weight goes with the distance, pairing BLOCKX with 1 and twice BLOCKX with 0.
        const float reach = Game::ScaleValue(true, distanceToBall, Game::BLOCKX, 2 * Game::BLOCKX, 1, 0);
        if (Reaches(IKcatchHand, Hands::Right)) IKweightRight = reach;
        if (Reaches(IKcatchHand, Hands::Left)) IKweightLeft = reach;
    }
    if (dunk != 0) {
        // This comes on top of the fade above, so the arms return to the dunk animation faster.
        // The hand targets stay where they were.
        IKweightRight = engine::Mathf::Max(0.0f, IKweightRight - 0.1f * dtf);
        IKweightLeft = engine::Mathf::Max(0.0f, IKweightLeft - 0.1f * dtf);
    } else if (hasBall()) {
        Vector3 ahead = pos3d + transform.Forward();
        ahead.y = jumpingToReceive ? Game::HEADY : Game::HAND_Y;
        // Closes a third of the gap per call, so a gap of 0.3 becomes 0.2 and then 0.13. The hands
        // glide from the catch to the carrying position.
        IKRightHand += (ahead + right * Game::BALL_R - IKRightHand) * 0.333f;
        IKLeftHand += (ahead - right * Game::BALL_R - IKLeftHand) * 0.333f;
    } else {
        IKRightHand = ballPosition + right * Game::BALL_R;
        IKLeftHand = ballPosition - right * Game::BALL_R;
    }
    rig.SetIKPositionWeight(AvatarIKGoal::RightHand, IKweightRight);
    rig.SetIKPositionWeight(AvatarIKGoal::LeftHand, IKweightLeft);
    rig.SetIKPosition(AvatarIKGoal::RightHand, IKRightHand);
    rig.SetIKPosition(AvatarIKGoal::LeftHand, IKLeftHand);

    // The head lets go of the ball when it is behind, held by this character, or when another
    // action owns the body. The weight moves by 0.05 per sixtieth, so a full change takes about a
    // third of a second.
    const bool lookAway = !IsLivePlay() || local.z <= -Game::BLOCKX || hasBall() || dunk != 0 || steal != 0 ||
                          trip != 0 || emotion != 0 || game->isSlamDunk;
    IKweightHead = engine::Mathf::Clamp01(IKweightHead + (lookAway ? -0.05f : 0.05f) * dtf);
    const bool isReferee = characterType == CharacterType::Referee;
    if (distanceToBall > 0 || isReferee) {
        IKHead = ballPosition;
        // The height limits keep the gaze from following the ball down to the floor or far above
        // the basket.
        IKHead.y =
            isReferee ? Game::HEADY : engine::Mathf::Clamp(ballPosition.y, Game::CHESTY, Game::BASKETY);
        // A close ball is replaced by a point further out in the same direction, because a target
        // near the body would make the head swing sharply.
        if (distanceToBall < Game::BLOCKX) {
            const Vector3 away = Vector3{ballPosition.x - pos3d.x, 0, ballPosition.z - pos3d.z}.Normalized();
            IKHead.x = pos3d.x + away.x * Game::BLOCKX;
            IKHead.z = pos3d.z + away.z * Game::BLOCKZ;
        }
    }
    rig.SetLookAtPosition(IKHead);
    rig.SetLookAtWeight(IKweightHead);
}

}  // namespace courtrover
