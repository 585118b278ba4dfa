#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Cloth;
class SphereCollider;
class Transform;
}  // namespace engine

namespace courtrover {

// One basket of the court: the top (board and ring) wobbles after ring and board contacts and dunks, bends
// down while a dunker hangs on the ring, and the net gets an upward push when a ball drops through.
class Basket : public engine::Component {
public:
    // The amplitude while a dunker hangs, in degrees.
    static constexpr float DUNKHANGAMP = 9.0f;

    engine::Ref<engine::Transform> basketTop;
    engine::Ref<engine::Transform> ring;
    engine::Ref<engine::Cloth> net;
    float amplitude = 0;  // degrees
    float angle = 0;      // radians
    float maxAmplitude = 3;
    bool hanging = false;
    float netTimer = 0;  // seconds
    // While the match shows a replay the baskets hold still; the match driver sets it.
    bool replaying = false;

    void Start() override;
    void FixedUpdate() override;

    void Reset();
    // The ball's sphere collider becomes the only collider the net keeps out.
    void AssignBall(engine::SphereCollider& ballCollider);
    // A ball at the given speed touched the ring, or the board.
    void RingHit(float ballSpeed);
    void BoardHit(float ballSpeed);
    void MoveNet();
    void DunkRing();
    void HangingOnRing();
    void LetGoRing();

    // The top's tilt applied at the last physics step, in degrees.
    float Wobble() const { return wobble_; }

private:
    void Hit(float strength, float restartPhase);
    // Amounts per frame are scaled to the frame's share of a 60th of a second.
    static float FrameFactor();

    float wobble_ = 0;
};

}  // namespace courtrover
