// The floor markers under a character (shadow holder, ring with sprint arc, direction arrow, shot mark), the
// AI debug display and the inspector name.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameProfile.h"
#include "match/BrainCanvas.h"
#include "match/Joypad.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/StickArrow.h"
#include "match/StickControl.h"
#include "match/TransformPlacement.h"

namespace courtrover {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kShotRed{1, 0, 0, 1};
constexpr Color kShotYellow{1, 0.92156863f, 0.015686275f, 1};

// Blends all four channels and does not limit t: 0 gives `from`, 1 gives `to`.
Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The point count is set before the points, so that indexes 0 and 1 exist when they are written.
void ShowLine(engine::LineRenderer& line, float width, Vector3 start, Vector3 end) {
    line.Owner().SetActive(true);
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    line.SetPositionCount(2);
    line.SetPosition(0, start);
    line.SetPosition(1, end);
}

}  // namespace

// Called from LateUpdate, after the animation has posed the spine, and during playback too. First
// it decides what is visible, then it turns, scales and colours what is shown.
void Stick::DrawShadowsArrows() {
    if (animatedCharacter && animatedCharacter->boneMiddleSpine) {
        const Vector3 spine = animatedCharacter->boneMiddleSpine->Position();
        // The shadow follows the spine rather than pos3d, so it stays under the visible body. The
        // small height lifts it off the floor surface; without a spine bone the last position
        // remains.
        posShadow = {spine.x, 0.01f, spine.z};
    }
    if (visualParts) PlaceAt(*visualParts, posShadow);
    const bool user = game->HasCtrl(KI);
    const bool demo = gp && gp->demo;
    const bool notStarted = game->start == 0 && game->shootout == 0 && game->kickoff < 2;
    const bool markers = !(notStarted || game->end != 0 || game->goal != TeamSide::NotSet ||
                           game->replay != TeamSide::NotSet || game->foulStick != -1 || demo);
    const bool passTarget = game->passTarget == KI;
    bool ring = markers && (user || passTarget || teamSide == TeamSide::Team1);
    // While kickoff is not 0 the pass target loses its ring, even when the user controls it.
    if (game->kickoff != 0 && passTarget && !demo) ring = false;
    // The arrow depends on the ring and the shot mark on the arrow, so hiding the ring hides all
    // three.
    const bool arrow = user && ring;
    const bool shotMark =
        markers && arrow && hasBall() && !game->isTutor && game->throwin == Game::Out::NotSet;
    if (arrows) arrows->Owner().SetActive(arrow);
    if (shotSuccess) shotSuccess->Owner().SetActive(shotMark);
    if (control) {
        if (control->spriteRendererControl) control->spriteRendererControl->Owner().SetActive(ring);
        // The sprint arc goes with the ring; shown, the ring's marking decides about it.
        if (!ring && control->spriteRendererSprint) control->spriteRendererSprint->Owner().SetActive(false);
        if (ring) {
            // The pass target is tested first, so a character that is both target and controlled
            // gets the highlighted pulse and no sprint arc.
            if (passTarget) {
                control->MarkPlayer(true, life);
            } else if (user) {
                control->SetControlling(sprint);
            } else if (teamSide == TeamSide::Team1) {
                // A constant in place of the running `life` holds the pulse still, at about 0.73
                // of the neutral alpha.
                control->MarkPlayer(false, 0.5f);
            }
        }
    }
    // Characters without a team have had their markers switched above and need none of the drawing
    // below.
    if (teamSide == TeamSide::NotSet) return;

    if (arrows) {
        StickArrow& pointer = *arrows;
        if (arrow) {
            if (pointer.arrow3D) pointer.arrow3D->Owner().SetActive(false);
            // In first person the flat arrow is hidden, and its direction and scale are left as
            // they were.
            if (game->IsFirstPersonCamActive()) {
                if (pointer.arrow) pointer.arrow->Owner().SetActive(false);
            } else {
                if (pointer.arrow) pointer.arrow->Owner().SetActive(true);
                // The current heading serves until the stick is moved. A stick at (1, 0) then
                // gives 0 degrees and one at (0, 1) gives -90.
                float direction = rot3dnow;
                float grow = 0;
                if (joypad) {
                    if (joypad->joy != engine::Vector2::Zero())
                        direction =
                            engine::Mathf::Atan2(joypad->joy.x, joypad->joy.y) * engine::Mathf::Rad2Deg - 90;
                    // The growth is complete after two thirds of a second of buttonPressTime.
                    if (hasBall() && joypad->ButtonPush(0))
                        grow = engine::Mathf::Min(1.0f, 1.5f * joypad->buttonPressTime);
                }
                // The 90 degrees about x lay the arrow flat on the floor; the direction then turns
                // it about the vertical.
                if (pointer.arrow) pointer.arrow->SetRotation(engine::Quaternion::Euler(90, direction, 0));
                pointer.arrowEulerAngleY = direction;
                pointer.SetScale(grow, direction);
            }
        } else {
            pointer.ResetColor();
        }
    }
    // Switches off the component's whole object, whatever was decided for the ring above.
    if (game->isSlamDunk && control) control->Owner().SetActive(false);

    if (shotSuccess && shotSuccess->Owner().ActiveSelf()) {
        const float chance = game->maxPercentSuccess;
        Color target = kShotRed;
        // The thresholds are tested from the top down, so a chance above both turns green, one
        // above the lower alone yellow, and the rest keep red.
        if (chance > Game::SHOTSUCCESSPERCENTGREEN) {
            const Color light = game->hud ? game->hud->ShotMeterLightGreen() : Color::Green();
            const Color dark = game->hud ? game->hud->ShotMeterDarkGreen() : Color::Green();
            target = Mix(dark, light, Game::ScaleValue(true, chance, 0.65f, 1, 0, 1));
        } else if (chance > Game::SHOTSUCCESSPERCENTYELLOW) {
            target = kShotYellow;
        }
        // Covers a tenth of the remaining difference per call, so the colour glides when the
        // chance jumps.
        shotSuccess->SetColor(Mix(shotSuccess->GetColor(), target, 0.1f));
    }
}

void Stick::UpdateBrainDebug() {
    if (!gp || !gp->enableBrainDebug || !debugLine1 || !debugLine2) return;
    // Both lines start hidden, so they show only if a selected option below switches them on
    // again.
    debugLine1->Owner().SetActive(false);
    debugLine2->Owner().SetActive(false);
    if (!canvasBrain) return;
    if (!hasBall() || !IsLivePlay()) {
        canvasBrain->Owner().SetActive(false);
        return;
    }
    canvasBrain->Owner().SetActive(true);
    GetPassTargetFromBrain();
    for (const BrainBehaviour& option : brainBehaviours) {
        if (!option.selected || !option.stickChild) continue;
        if (option.node) option.node->UpdateBehaviourNode(option);
        const int32_t k = option.stickChild->KI;
        // KI indexes the line tables, so a value outside them is skipped. The options share two
        // line renderers, and with several selected the last one drawn stays visible.
        if (k < 0 || k >= static_cast<int32_t>(debugLinesStart.size())) continue;
        const auto mate = static_cast<size_t>(k);
        ShowLine(*debugLine1, 2 * debugLineWidth1, debugLinesStart[mate][0], debugLinesEnd[mate][0]);
        ShowLine(*debugLine2, 2 * debugLineWidth2, debugLinesStart[mate][1], debugLinesEnd[mate][1]);
    }
}

// Gives names such as "Team1 / KI:3", with the role in between for active characters. An enum
// value without a name leaves an empty part.
void Stick::SetInspectorName() {
    const std::string side(engine::EnumToName(teamSide).value_or(""));
    std::string name = side;
    if (active) name += " / " + std::string(engine::EnumToName(role()).value_or(""));
    name += " / KI:" + std::to_string(KI);
    Owner().SetName(std::move(name));
}

}  // namespace courtrover
