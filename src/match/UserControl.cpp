// User control: the decisions of the character the user controls, from the joystick and the buttons. Each
// answers the same question as its team-AI twin.

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "match/Ball.h"
#include "match/Joypad.h"
#include "match/Stick.h"
#include "match/StickArrow.h"

namespace courtrover {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Abs;
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BLOCKZ = Game::BLOCKZ;
// Buttons: 0 either of pass and shoot, 1 pass, 2 shoot, 3 sprint.
constexpr int32_t kEither = 0, kPass = 1, kShoot = 2, kSprint = 3;
// A press up to this long passes to the first team-mate near the aiming line, a longer one to the farthest.
constexpr float kShortPressSeconds = 0.3f;
// Stoppages can be ended by a button after this long.
constexpr float kSkipAfterSeconds = 0.5f;

const Joypad& NoPad() {
    static const Joypad idle;
    return idle;
}

bool Neutral(Vector2 joy) {
    return joy.x == 0 && joy.y == 0;
}

// Both buttons shoot a free throw: a pressed pass button stands for the shoot button.
void PassButtonShoots(Joypad* pad) {
    // Changes the joypad itself, so later reads of the shoot button see the press too; a null pad
    // is ignored.
    if (pad && pad->button1 != 0) pad->button2 = pad->button1;
}

}  // namespace

// The stick sets two targets: runTo 2.5 blocks ahead while it is pushed, and joyRunTo one block
// ahead for after its release. Pushed fully along x from 0, it sends the character towards 2.5 *
// BLOCKX; let go at once, he runs on to BLOCKX and stops there. Vector2::Zero() in joyRunTo means
// that nothing is remembered.
void Stick::UserRunNoBall() {
    if (!game) return;
    const Vector2 joy = joypad ? joypad->joy : Vector2::Zero();
    if (!Neutral(joy)) {
        runTo = pos3d + Vector3(BLOCKX * joy.x, 0, BLOCKZ * joy.y) * 2.5f;
        game->joyRunTo = {pos3d.x + BLOCKX * joy.x, pos3d.z + BLOCKZ * joy.y};
    } else if (game->joyRunTo != Vector2::Zero()) {
        runTo = {game->joyRunTo.x, 0, game->joyRunTo.y};
        if (Game::distToRunTo(*this) < 0.1f * BLOCKX) game->joyRunTo = Vector2::Zero();
        dontWalk = false;
    } else {
        runTo = pos3d;
    }
}

Stick::PassOrShot Stick::UserRunWithBall() {
    if (!game) return PassOrShot::None;
    Joypad* pad = joypad.Get();
    const Joypad& buttons = pad ? *pad : NoPad();
    const Vector2 joy = buttons.joy;
    // Runs on to the remembered target without the stick: when it is neutral, or while the pass
    // button stays down after the press began. A press that starts with a neutral stick goes to
    // the other branch instead, which makes the character's own place the target and so stops him.
    if ((Neutral(joy) && !buttons.ButtonPushStart(kPass)) || buttons.ButtonPushAfterStart(kPass)) {
        Vector2& remembered = game->joyRunTo;
        if (remembered == Vector2::Zero()) {
            runTo = pos3d;
        } else {
            runTo = {remembered.x, 0, remembered.y};
            const bool reached = Game::distToRunTo(*this) < 0.1f * BLOCKX;
            const bool outside = Abs(remembered.x) > Game::RUNMAXX || Abs(remembered.y) > Game::RUNMAXZ;
            // While the pass button is down the target is kept, even if it is reached or out of
            // bounds; it is dropped on a later step without the button.
            if (!buttons.ButtonPush(kPass) && (reached || outside)) remembered = Vector2::Zero();
        }
        dontWalk = false;
    } else {
        runTo = pos3d + Vector3(BLOCKX * joy.x, 0, BLOCKZ * joy.y) * 2.5f;
        // Holding a button keeps the character running far in that direction.
        const float reach =
            buttons.ButtonPush(kPass) || buttons.ButtonPush(kShoot) ? 2 * Game::HALFX : BLOCKX;
        game->joyRunTo = Vector2(pos3d.x, pos3d.z) + joy * reach;
    }
    // The pass goes on the button's release, when the length of the press is known; the shot below
    // goes on the press.
    if (CanRun() && buttons.ButtonPushEnd(kPass)) {
        if (pad) pad->ButtonReset(0);
        return PassOrShot::Pass;
    }
    if (CanRun() && buttons.ButtonPush(kShoot))
        return game->timerPreventShot >= game->gamePlay.PreventAccidentalShotSecondsInUse()
                   ? PassOrShot::Shot
                   : PassOrShot::None;
    return PassOrShot::None;
}

// Walks nine probe points along the aiming line, up to 5.4 * BLOCKX away, and looks for team-mates
// able to run within a radius that grows with each step. The first sweep is narrow, 0.4 to 2 *
// BLOCKX; the second starts over from the character with 0.5 to 4.5 * BLOCKX. Returns a player
// index, or -1 when nobody is found.
int32_t Stick::UserStickOnPassline() const {
    if (!game) return -1;
    const float angle = (arrows ? arrows->arrowEulerAngleY : rot3d) * engine::Mathf::Deg2Rad;
    const Vector3 direction{engine::Mathf::Cos(angle), 0, -engine::Mathf::Sin(angle)};
    const bool longPress = (joypad ? joypad->buttonPressTime : 0) > kShortPressSeconds;
    // Team1 has the first indices and the other team the next: with five a side, 0 to 4 and 5 to
    // 9.
    const int32_t first = teamSide == TeamSide::Team1 ? 0 : game->stickCountTeam;
    int32_t noted = -1;
    for (int sweep = 0; sweep < 2; ++sweep) {
        Vector3 probe = pos3d;
        for (int j = 1; j <= 9; ++j) {
            const auto step = static_cast<float>(j);
            probe += direction * (0.5f * BLOCKX + 0.02f * BLOCKX * step);
            const float catchRadius = sweep == 0 ? 0.2f * BLOCKX * (1 + step) : 0.5f * BLOCKX * step;
            int32_t farthest = -1;
            float farthestDistance = -1;
            for (int32_t i = first; i < first + game->stickCountTeam; ++i) {
                const Stick* mate = game->StickAt(i);
                if (!mate || mate == this || !mate->CanRun()) continue;
                const float distance = Game::distToPos(*mate, probe);
                if (distance >= catchRadius) continue;
                // A short press ends the search at once; at one probe the lower index wins, not
                // the nearer mate.
                if (!longPress) return i;
                if (distance > farthestDistance) farthest = i, farthestDistance = distance;
            }
            // A later probe overwrites an earlier find, so a long press ends with the mate
            // farthest from the last probe that found anyone.
            if (farthest != -1) noted = farthest;
        }
    }
    return noted;
}

float Stick::UserActionPower() const {
    return joypad ? joypad->buttonPressTime : 0;
}

bool Stick::UserKickoffJump() const {
    return joypad && joypad->ButtonPushEnd(kEither);
}

int32_t Stick::UserKickoffPassTo() const {
    if (!game) return -1;
    const float y = joypad ? joypad->joy.y : 0;
    if (y < 0) return game->kickoffJumpTeam1PassTo1;
    if (y > 0) return game->kickoffJumpTeam1PassTo2;
    return Game::RandomValue() < 0.5f ? game->kickoffJumpTeam1PassTo1 : game->kickoffJumpTeam1PassTo2;
}

bool Stick::UserReboundJump() const {
    return joypad && joypad->ButtonPushEnd(kShoot);
}

Stick::ActionSelected Stick::UserThrowinStarted() const {
    if (!game) return ActionSelected::None;
    const bool released = game->timer > kSkipAfterSeconds && joypad && joypad->ButtonPushEnd(kEither);
    return released || game->timer > game->gamePlay.ThrowIn.TimeLimit ? ActionSelected::Throwin
                                                                      : ActionSelected::None;
}

void Stick::UserThrowinNoTarget(float& x, float& z) const {
    const Vector2 joy = joypad ? joypad->joy : Vector2::Zero();
    const float ballZ = ball ? ball->z() : pos3d.z;
    // With a neutral stick the target lies 3 * 0.1 = 0.3 * BLOCKZ from the character, in the
    // direction that leads from the ball's side towards z = 0.
    const float towardAxis = Neutral(joy) ? (ballZ < 0 ? 0.1f : -0.1f) : 0;
    x = pos3d.x + 3 * BLOCKX * joy.x;
    z = pos3d.z + 3 * BLOCKZ * (joy.y + towardAxis);
    if (Abs(x) > Game::HALFX)
        x *= 0.8f;
    else if (Abs(z) > Game::HALFZ)
        z = 0;
}

Stick::ActionSelected Stick::UserPenaltyStarted() const {
    if (!game) return ActionSelected::None;
    // The tutorial waits for the user.
    if (game->isTutor) game->gamePlay.Penalty.TimeLimit = 99999;
    PassButtonShoots(joypad.Get());
    const bool pressed = game->timer > kSkipAfterSeconds && joypad && joypad->ButtonPush(kEither);
    return pressed || game->timer > game->gamePlay.Penalty.TimeLimit ? ActionSelected::Penalty
                                                                     : ActionSelected::None;
}

int32_t Stick::UserPenaltyRelease() const {
    PassButtonShoots(joypad.Get());
    const bool held = joypad && joypad->ButtonPush(kEither);
    // Letting go early, say at 0.1 s, takes effect only after 0.25 s; shot above 1 releases even
    // while the button is held.
    return (timer > 0.25f && !held) || shot > 1 ? 2 : 0;
}

bool Stick::UserShotRelease() const {
    // An absent joypad counts as a released button, so the shot goes once timer passes 0.25.
    return (timer > 0.25f && !(joypad && joypad->ButtonPush(kShoot))) || shot > 1;
}

bool Stick::UserDunkRelease() const {
    // A button still held cannot delay the dunk past BALLDUNKRELEASE_TIMER.
    return (timer > 0.25f && !(joypad && joypad->ButtonPush(kShoot))) || timer > Game::BALLDUNKRELEASE_TIMER;
}

bool Stick::UserLayUpRelease() const {
    return (timer > 0.25f && !(joypad && joypad->ButtonPush(kShoot))) || timer > Game::BALLLAYUPRELEASE_TIMER;
}

void Stick::UserPassNoTarget(float& x, float& z, float dir) const {
    const Vector2 joy = joypad ? joypad->joy : Vector2::Zero();
    x = pos3d.x + (Neutral(joy) ? dir : joy.x) * BLOCKX;
    z = pos3d.z + joy.y * BLOCKZ;
}

bool Stick::UserDoBlockJumpOrSteal() const {
    if ((game && game->getBall == KI) || trip != 0 || faint != 0) return false;
    return joypad && joypad->ButtonPush(kShoot);
}

bool Stick::UserDoSprint() {
    const bool wasSprinting = isSprinting;
    if (curSpeed == 0) {
        isSprinting = false;
    } else if (joypad && joypad->ButtonPush(kSprint)) {
        // The 0.5 applies only to starting: with the button held, a sprint begun at 0.6 goes on at
        // 0.4, while none can begin there.
        if (!isSprinting && sprint >= 0.5f) isSprinting = true;
    } else if (spin == 0) {
        isSprinting = false;
    }
    // Letting go of the sprint button while dribbling fast with enough stamina is the spin move.
    return wasSprinting && !isSprinting && hasBall() && curSpeed > 0.05f && sprint > 0.8f;
}

}  // namespace courtrover
