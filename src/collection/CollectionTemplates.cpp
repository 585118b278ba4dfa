/*
 * Registers the collection's templates and builds the piggy bank preview in code from simple
 * shapes. RegisterCollectionTemplates hands BuildPigPreview to the template registry under
 * "RenderVolumePig"; when run, it adds the preview component, hangs the pig under the content
 * transform it gets back, and attaches the animator to the root. All parts are children of one
 * "Pig" object, so they move with it.
 */
#include "collection/CollectionTemplates.h"

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/RenderVolumePig.h"
#include "collection/UserPics.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"

namespace courtrover {

namespace {

// One solid of the pig: a mesh of the shapes, in its colour, placed on the pig.
void AddPigPart(engine::Transform& pig, const char* name, engine::Mesh mesh,
                const std::shared_ptr<engine::Material>& material, engine::Vector3 position,
                engine::Vector3 scale = {1, 1, 1}, engine::Vector3 angles = {}) {
    // Parented before the local values are set, so position, scale and angles are relative to the
    // pig.
    engine::SceneObject& part = engine::SceneObject::Create(name);
    part.GetTransform().SetParent(&pig, false);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalEulerAngles(angles);
    // Each part owns its mesh, while the material is shared: changing one colour later changes all
    // parts that use that material.
    part.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(std::move(mesh)));
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

std::shared_ptr<engine::Material> PigMaterial(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor(color);
    return material;
}

// The pig the preview's camera looks at, its snout towards the camera: a round pink body on four legs, with
// ears, eyes, a snout and the coin slot on its back. The animator moves and scales the "Pig" object as a
// whole.
void BuildPig(engine::Transform& content) {
    engine::SceneObject& pigObject = engine::SceneObject::Create("Pig");
    engine::Transform& pig = pigObject.GetTransform();
    pig.SetParent(&content, false);
    // The parts below are placed around the body's centre, which this lifts to a height of 1 in
    // the content.
    pig.SetLocalPosition({0, 1, 0});
    const auto skin = PigMaterial("PigSkin", {1, 0.62f, 0.72f, 1});
    const auto snout = PigMaterial("PigSnout", {0.93f, 0.45f, 0.58f, 1});
    const auto dark = PigMaterial("PigDark", {0.18f, 0.08f, 0.12f, 1});
    AddPigPart(pig, "Body", engine::MeshShapes::Sphere(0.5f, 16, 24), skin, {0, 0, 0}, {1.25f, 1, 1.1f});
    // The quarter turn about x lays the cylinder along z, towards the camera; the legs use the
    // same shape unturned.
    AddPigPart(pig, "Snout", engine::MeshShapes::Cylinder(0.17f, 0.16f), snout, {0, -0.02f, -0.56f},
               {1, 1, 1}, {90, 0, 0});
    // side mirrors each pair across the middle: the ears sit at x -0.28 and 0.28 and tilt by -25
    // and 25 degrees.
    for (const float side : {-1.0f, 1.0f}) {
        AddPigPart(pig, side < 0 ? "EarLeft" : "EarRight", engine::MeshShapes::Box({0.2f, 0.22f, 0.06f}),
                   skin, {0.28f * side, 0.42f, -0.22f}, {1, 1, 1}, {0, 0, 25 * side});
        AddPigPart(pig, side < 0 ? "EyeLeft" : "EyeRight", engine::MeshShapes::Sphere(0.045f), dark,
                   {0.17f * side, 0.17f, -0.45f});
        AddPigPart(pig, side < 0 ? "NostrilLeft" : "NostrilRight", engine::MeshShapes::Sphere(0.03f), dark,
                   {0.06f * side, -0.02f, -0.65f});
        // Two ends for each side give four legs, at x -0.32 or 0.32 and z -0.25 or 0.25. They
        // share the name "Leg", so a search by name cannot tell them apart.
        for (const float end : {-1.0f, 1.0f})
            AddPigPart(pig, "Leg", engine::MeshShapes::Cylinder(0.1f, 0.26f), snout,
                       {0.32f * side, -0.47f, 0.25f * end});
    }
    AddPigPart(pig, "Slot", engine::MeshShapes::Box({0.26f, 0.03f, 0.05f}), dark, {0, 0.5f, 0.05f});
}

// The piggy bank's preview; its animator, outside the content, plays on between draws.
void BuildPigPreview(engine::SceneObject& root) {
    // The component must exist first, because BuildPreviewScene takes it and returns the transform
    // the pig goes under.
    auto& preview = root.AddComponent<RenderVolumePig>();
    BuildPig(GameEngineRenderVolume::BuildPreviewScene(preview));
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController("piggybank");
    preview.animator = &animator;
}

}  // namespace

void RegisterCollectionTemplates() {
    CharacterManager::RegisterTemplate();
    ClothManager::RegisterTemplate();
    UserPics::RegisterTemplate();
    PlayerCard::RegisterTemplates();
    engine::Templates::Register("RenderVolumePig", BuildPigPreview);
    // The behaviours are registered under their own kName.
    engine::StateMachineBehaviours::Register<PiggyBankIdleBehavior>(PiggyBankIdleBehavior::kName);
    engine::StateMachineBehaviours::Register<PiggyBankLoopBehavior>(PiggyBankLoopBehavior::kName);
}

}  // namespace courtrover
