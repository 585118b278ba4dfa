#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Cloth;
class SphereCollider;
class Transform;
}  // namespace engine

namespace courtrover {

class Ball;

// One basket of the court: the top (board and ring) wobbles after ring and board contacts and dunks, bends
// down while a dunker hangs on the ring, and the net gets an upward push when a ball drops through. It
// holds still while the match driver plays a replay; amounts per step follow the driver's frame factor.
class Basket : public engine::Component {
public:
    engine::Ref<engine::Transform> basketTop;
    engine::Ref<engine::Transform> ring;
    engine::Ref<engine::Cloth> net;
    float amplitude = 0;  // degrees
    float angle = 0;      // radians
    float maxAmplitude = 3;
    bool hanging = false;
    float netTimer = 0;  // seconds

    void Start() override;
    void FixedUpdate() override;

    void Reset();
    // The ball's sphere collider becomes the only collider the net keeps out.
    void AssignBall(Ball& ball);
    // The ball touched the ring, or the board, at its speed.
    void RingHit(const Ball& ball);
    void BoardHit(const Ball& ball);
    void MoveNet();
    void DunkRing();
    void HangingOnRing();
    void LetGoRing();

    // The top's tilt applied at the last physics step, in degrees.
    float Wobble() const { return wobble_; }

private:
    void Hit(float strength, float restartPhase);

    float wobble_ = 0;
};

}  // namespace courtrover
