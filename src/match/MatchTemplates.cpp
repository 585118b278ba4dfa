/*
 * Builds in code the object trees from which the court's figures, ball, trophy and overlay banner
 * are made. RegisterMatchTemplates hands each builder over under a name, and a builder receives an
 * empty root object to fill. Child, Sprite, Clip and Surface do the repeated work of adding parts.
 * The builders also store pointers to the new parts in the fields of Stick, Ball and PanelOverlay,
 * so a part added or removed here needs its field kept in step.
 */
#include "match/MatchTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match/Ball.h"
#include "match/BrainCanvas.h"
#include "match/FormationManager.h"
#include "match/IdleStateMachineBehaviour.h"
#include "match/PanelOverlay.h"
#include "match/Stick.h"
#include "match/StickArrow.h"
#include "match/StickControl.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

using engine::SceneObject;
using engine::Vector3;

SceneObject& Child(SceneObject& parent, std::string name, Vector3 localPosition = Vector3::Zero()) {
    SceneObject& child = SceneObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    // Set after the parent, so the position is measured from the parent and not from the scene's
    // origin.
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

engine::SpriteRenderer& Sprite(SceneObject& object, std::string sprite, engine::Color color) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSpriteName(std::move(sprite));
    renderer.SetColor(color);
    // Each sprite gets a material of its own. BuildStick renames the material of the sprint arc
    // and sets a value on it, which would reach the other sprites if they shared one.
    auto material = std::make_shared<engine::Material>();
    material->name = "Sprite";
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<engine::AudioClip> Clip(std::string name, float seconds) {
    return SilentClip(std::move(name), seconds);
}

std::shared_ptr<engine::PhysicMaterial> Surface(std::string name) {
    return std::make_shared<engine::PhysicMaterial>(std::move(name));
}

void BuildStick(SceneObject& root) {
    root.SetLayer(CourtLayers::Character);
    auto& stick = root.AddComponent<Stick>();
    root.AddComponent<engine::Animator>().SetController("stick");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(80);
    body.SetUseGravity(false);
    // A kinematic body is moved by code: forces and collisions do not push it, and it falls under
    // no gravity. Clearing this would hand the figure's movement to the physics step.
    body.SetIsKinematic(true);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    stick.basicRigidbody = &body;

    SceneObject& collision = Child(root, "Collision");
    // The collider sits on a child because that child has a layer of its own, apart from the
    // root's Character layer. As a trigger it reports overlaps but does not block anything.
    collision.SetLayer(CourtLayers::CharacterCollider);
    auto& sphere = collision.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.9f);
    sphere.SetIsTrigger(true);
    stick.basicCollider = &sphere;
    // A mask has one bit per layer, so the layer number is shifted and not used as it is: a layer
    // 9 would give 512.
    stick.basicColliderLayerMask = 1 << CourtLayers::CharacterCollider;
    stick.active = true;

    // The flat parts hang here, 0.01 above the root, so that they do not lie in the same plane as
    // the ground at its feet.
    SceneObject& visualParts = Child(root, "VisualParts", {0, 0.01f, 0});
    stick.visualParts = &visualParts.GetTransform();
    SceneObject& shadow = Child(visualParts, "Shadow");
    Sprite(shadow, "StickShadow", {0, 0, 0, 0.5f});
    stick.shadow1 = &shadow.GetTransform();

    SceneObject& controlObject = Child(visualParts, "Control");
    auto& control = controlObject.AddComponent<StickControl>();
    control.spriteRendererControl =
        &Sprite(Child(controlObject, "Ring"), "StickRing", engine::Color::White());
    // The arc is kept as a reference because its material is changed below; the ring needs no more
    // than its address.
    auto& arc = Sprite(Child(controlObject, "SprintArc"), "StickSprintArc", engine::Color::White());
    arc.SharedMaterial()->name = "SprintArc";
    // The arc starts at 0, and the two sprint colours below are stored with StickControl for use
    // while the match runs.
    arc.SharedMaterial()->SetFloat("_Arc1", 0);
    control.spriteRendererSprint = &arc;
    control.colorNeutral = {1, 1, 1, 0.6f};
    control.colorSprintFrom = {0.2f, 0.9f, 0.3f, 0.8f};
    control.colorSprintTo = {0.9f, 0.2f, 0.2f, 0.8f};
    stick.control = &control;

    // The second 0.01 adds to that of VisualParts: the arrow lies 0.02 above the root, over the
    // shadow and the ring at 0.01.
    SceneObject& arrowObject = Child(visualParts, "Arrow", {0, 0.01f, 0});
    auto& arrows = arrowObject.AddComponent<StickArrow>();
    SceneObject& flat = Child(arrowObject, "ArrowFlat");
    flat.GetTransform().SetLocalScale({1.5f, 1, 1});
    arrows.arrow = &flat.GetTransform();
    arrows.spriteRendererArrow = &Sprite(flat, "StickArrow", {1, 1, 1, 0.8f});
    SceneObject& arrow3D = Child(arrowObject, "Arrow3D");
    auto& arrowMesh = arrow3D.AddComponent<engine::MeshRenderer>();
    arrowMesh.SetSharedMaterial(std::make_shared<engine::Material>());
    // Both arrows exist from the start, but the solid one is switched off, so a fresh figure shows
    // the flat one.
    arrow3D.SetActive(false);
    arrows.arrow3D = &arrow3D.GetTransform();
    stick.arrows = &arrows;

    stick.shotSuccess = &Sprite(Child(visualParts, "ShotSuccess"), "StickShotSuccess", {1, 0, 0, 1});

    // The pivot hangs on the root and not on VisualParts, so moving or hiding the visual parts
    // leaves it alone. Its place is 0.9 up and 0.25 along the figure's own z axis.
    stick.dunkBallPivot = &Child(root, "DunkBallPivot", {0, 0.9f, 0.25f}).GetTransform();

    SceneObject& canvas = Child(root, "BrainCanvas", {0, 1.3f, 0});
    stick.canvasBrain = &canvas.AddComponent<BrainCanvas>();
    // Walks over the addresses of the two fields, so that writing through the pointer fills the
    // field itself. Comparing the address tells which of the two is at hand and picks the name.
    for (auto* line : {&stick.debugLine1, &stick.debugLine2}) {
        SceneObject& object = Child(root, line == &stick.debugLine1 ? "DebugLine1" : "DebugLine2");
        *line = &object.AddComponent<engine::LineRenderer>();
        // Debug lines stay out of the picture until something switches their objects on.
        object.SetActive(false);
    }
    stick.debugLineWidth1 = 0.05f;
    stick.debugLineWidth2 = 0.05f;
    // Sized here to three entries, all 0, so that an index from 0 to 2 is valid from the first
    // frame.
    stick.tutorTrigger.assign(3, 0);
    stick.audioClipPain = Clip("Pain", 0.6f);
    stick.audioClipPaingirl = Clip("PainGirl", 0.6f);
}

// The overlay banner of the match HUD: its animator, the team logo, the two text lines and the card root.
void BuildPanelOverlay(SceneObject& root) {
    // Fills the fields that PanelOverlay::Show tests before use; one left empty makes Show leave
    // out that part of the banner. The card root stays without children here, as Show puts the
    // player's card under it and clears it before the next one.
    auto& overlay = root.AddComponent<PanelOverlay>();
    overlay.animator = &root.AddComponent<engine::Animator>();
    overlay.animator->SetController("overlay");
    SceneObject& logo = Child(root, "ImageTeamLogo");
    auto& image = logo.AddComponent<GameEngineAddressableImage>();
    // The loading component and the image it draws into sit on the same object, so when Show
    // switches the logo's object off, both go with it.
    image.image = &logo.AddComponent<engine::Image>();
    overlay.imageTeamLogo = &image;
    overlay.labelTextMain = &Child(root, "LabelTextMain").AddComponent<engine::Text>();
    overlay.labelTextSub = &Child(root, "LabelTextSub").AddComponent<engine::Text>();
    overlay.transformPlayerCardRoot = &Child(root, "PlayerCardRoot").GetTransform();
}

// The stand-in trophy: a gold cup on a dark foot.
void BuildTrophyModel(SceneObject& root) {
    SceneObject& cup = Child(root, "Cup");
    // The cup is 0.7 high, so around 0.55 it begins at 0.2. That is the top of the foot, which is
    // 0.2 high around 0.1. Changing one of these heights opens a gap or sinks the cup into the
    // foot.
    cup.GetTransform().SetLocalPosition({0, 0.55f, 0});
    auto gold = std::make_shared<engine::Material>();
    gold->name = "TrophyGold";
    gold->SetColor({0.99f, 0.78f, 0.22f, 1});
    cup.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshShapes::Cylinder(0.3f, 0.7f)));
    cup.AddComponent<engine::MeshRenderer>().SetSharedMaterial(gold);
    SceneObject& foot = Child(root, "Foot");
    auto dark = std::make_shared<engine::Material>();
    dark->name = "TrophyFoot";
    dark->SetColor({0.2f, 0.16f, 0.1f, 1});
    foot.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshShapes::Box({0.5f, 0.2f, 0.5f}, {0, 0.1f, 0})));
    foot.AddComponent<engine::MeshRenderer>().SetSharedMaterial(dark);
}

// A plain ball is orange.
constexpr engine::Color kBallColor{0.9f, 0.42f, 0.12f, 1};

void BuildBall(SceneObject& root) {
    constexpr float kRadius = 0.35f;
    root.SetLayer(CourtLayers::Ball);
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(kRadius);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(0.6f);
    body.SetAngularDrag(0.5f);
    // Checks the path between two physics steps and not just the end points, so a fast ball does
    // not pass through thin parts such as the ring or the board.
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    auto& ball = root.AddComponent<Ball>();
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    // The trail covers the last 0.3 seconds of flight and narrows from 0.5 at the ball to nothing
    // at its end.
    trail.SetTime(0.3f);
    trail.SetStartWidth(0.5f);
    trail.SetEndWidth(0);
    ball.trail = &trail;

    SceneObject& shadow = Child(root, "BallShadow");
    shadow.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    Sprite(shadow, "BallShadow", {0, 0, 0, 0.6f});
    ball.shadow1 = &shadow.GetTransform();

    auto ballPhysic = Surface("Ball");
    ballPhysic->bounciness = 0.8f;
    // Averaging lets the surface count as well as the ball: against a surface of bounciness 0.4
    // that also averages, the result is (0.8 + 0.4) / 2 = 0.6.
    ballPhysic->bounceCombine = engine::PhysicMaterialCombine::Average;
    ball.ballPhysic = ballPhysic;
    // The arena's surfaces by name (data/arenas).
    ball.physicFloor = Surface("Floor");
    ball.physicNet = Surface("BasketNet");
    ball.physicFence = Surface("Fence");
    ball.physicBande = Surface("Band");
    ball.physicTargetPart = Surface("TargetPart");
    ball.physicBasketBody = Surface("BasketBody");
    ball.physicBasketRing = Surface("Ring");
    ball.physicBasketBoard = Surface("Board");

    // The ball component and the renderer below hold the same material, so a change made through
    // ballMaterial shows on the drawn ball at once.
    ball.ballMaterial = std::make_shared<engine::Material>();
    ball.ballMaterial->name = "Ball";
    ball.ballMaterial->SetColor(kBallColor);
    ball.ballDefaultTexture = std::make_shared<engine::Texture2D>(4, 4);
    ball.ballDefaultTexture->name = "BallDefault";
    // The ball is drawn as big as it bounces.
    root.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshShapes::Sphere(kRadius)));
    root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ball.ballMaterial);

    ball.audioClipBounce = Clip("BallBounce", 0.3f);
    ball.audioClipPole = Clip("BallPole", 0.4f);
    ball.audioClipMetal = Clip("BallMetal", 0.4f);
    ball.audioClipFence = Clip("BallFence", 0.4f);
    ball.audioClipStop = Clip("BallThrow", 0.2f);
    ball.audioClipNet = Clip("BallNet", 0.6f);
    ball.audioClipDummy = Clip("BallDummy", 0.1f);
    ball.audioClipBasketBody = Clip("BallBasketBody", 0.4f);
    ball.audioClipRing = Clip("BallRing", 0.5f);
    ball.audioClipBoard = Clip("BallBoard", 0.4f);
    ball.tutorTrigger.assign(3, 0);
}

}  // namespace

std::shared_ptr<engine::AudioClip> SilentClip(std::string name, float seconds) {
    constexpr int kFrequency = 22050;
    // The length is given in samples and cut to a whole number: 0.5 seconds at 22050 per second
    // make 11025 samples in one channel.
    return engine::AudioClip::Create(std::move(name), static_cast<int>(seconds * kFrequency), 1, kFrequency);
}

void RegisterMatchTemplates() {
    // The names are the keys by which templates are asked for, so renaming one here means renaming
    // it wherever it is looked up.
    engine::Templates::Register("Stick", BuildStick);
    engine::Templates::Register("Ball", BuildBall);
    engine::Templates::Register("TrophyModel", BuildTrophyModel);
    engine::Templates::Register("PanelOverlay", BuildPanelOverlay);
    FormationManager::RegisterTemplate();
    TeamManager::RegisterTemplate();
    IdleStateMachineBehaviour::Register();
}

}  // namespace courtrover
