// The character's 3D model: chosen by type and card, copied under the character, sized from the card's
// height, wired to the character's animator and dressed.

#include <functional>
#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameProfile.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

using engine::Vector3;

// Width the model is given across, and the height used for slam dunkers and for characters without
// a card, cheerleaders aside. SetCharacterHeadScale divides by it too, so changing it resizes
// bodies and heads together.
constexpr float kBaseWidth = 2.52f;

// The end poses of the blend from ragdoll to the stand-up clips, per blended part (Euler degrees).
constexpr std::array<Vector3, Stick::kRagdollBlendParts> kBackEndAngles{{{348, 4, 359},
                                                                         {5, 355, 2},
                                                                         {4, 6, 4},
                                                                         {1, 353, 7},
                                                                         {319, 346, 285},
                                                                         {4, 333, 2},
                                                                         {326, 15, 73},
                                                                         {4, 23, 358},
                                                                         {21, 159, 196},
                                                                         {38, 8, 352},
                                                                         {25, 198, 168},
                                                                         {49, 352, 6}}};
// Entry i belongs to entry i of ragdoll2AnimParts, filled at the end of CreateAnimatedCharacter:
// spine, its first child, the head's parent, head, left arm and elbow, right arm and elbow, left
// hip and knee, right hip and knee. Reordering one list means reordering all of them; entry 3
// here, {333, 0, 2}, is the head.
constexpr std::array<Vector3, Stick::kRagdollBlendParts> kFrontEndAngles{{{338, 2, 357},
                                                                          {2, 360, 4},
                                                                          {345, 359, 354},
                                                                          {333, 0, 2},
                                                                          {336, 58, 322},
                                                                          {300, 342, 46},
                                                                          {3, 323, 39},
                                                                          {295, 43, 281},
                                                                          {11, 173, 192},
                                                                          {22, 9, 356},
                                                                          {2, 179, 169},
                                                                          {21, 2, 4}}};

// Returns null for an empty list, which callers read as "nothing chosen". The list size is passed
// as the upper bound, so the pick relies on Range excluding that bound.
template <class T>
std::shared_ptr<T> RandomEntry(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Null stands both for no definition and for a definition whose template is not there;
// CreateAnimatedCharacter handles the two alike.
const engine::Template* LoadedTemplate(const CharacterDefinition* definition) {
    return definition ? definition->animatedCharacterAddressable.templateAnimatedCharacter.get() : nullptr;
}

// Asks IsAwake first, so the manager's instance is only used once it exists. The result is a
// borrowed pointer and may be null.
Team* OwnTeam() {
    return TeamManager::IsAwake() ? TeamManager::Instance()->teamOwn.get() : nullptr;
}

// Depth first, each parent before its own children; the root itself is not visited. This order
// decides which skinned renderer counts as the first one in CreateAnimatedCharacter.
void ForEachBelow(engine::Transform& root, const std::function<void(engine::Transform&)>& visit) {
    for (engine::Transform* child : root.Children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

engine::Transform* FirstChild(const engine::Ref<engine::Transform>& transform) {
    return transform && transform->ChildCount() > 0 ? transform->GetChild(0) : nullptr;
}

// A model may lack a body, so a null here becomes a null entry in the ragdoll part list instead of
// a failure.
engine::Transform* BodyTransform(const engine::Ref<engine::Rigidbody>& body) {
    return body ? &body->GetTransform() : nullptr;
}

}  // namespace

// First settles the definition and the template, then builds the model, scales it, walks the
// hierarchy once to set layers and dress it, and finally connects animator, finger anchors and
// ragdoll parts. Both early returns come before animatedCharacter is assigned, so they leave the
// former value there, and nothing in this method enables the animator again.
void Stick::CreateAnimatedCharacter(CharacterType characterType_, const engine::Template* characterTemplate) {
    // Switched off while the hierarchy beneath it changes; it comes back on once the new avatar is
    // set.
    if (animator) animator->SetEnabled(false);
    characterType = characterType_;
    const CharacterManager* characters = CharacterManager::Instance();
    // From here on player is never null, so the cases below can use its team and card unchecked.
    if (!player) player = std::make_shared<courtrover::Player>();
    std::shared_ptr<CharacterDefinition> definition;
    // The caller's template is the default. It stays in use when no definition is found and the
    // mascot mode is off.
    const engine::Template* modelTemplate = characterTemplate;
    bool mascotMode = false;
    switch (characterType) {
        case CharacterType::SlamDunker:
            if (characters) definition = RandomEntry(characters->slamDunkerDefinitions);
            player->team = OwnTeam();
            break;
        case CharacterType::TutorPlayer: {
            // Team2 takes entry 2 whatever KI is, Team1 with KI 2 takes entry 1, and everything
            // else takes entry 0. If the list is too short, definition stays null and the caller's
            // template is used.
            size_t index = 0;
            if (teamSide == TeamSide::Team1 && KI == 2) index = 1;
            if (teamSide == TeamSide::Team2) index = 2;
            if (characters && index < characters->tutorialPlayerDefinitions.size())
                definition = characters->tutorialPlayerDefinitions[index];
            break;
        }
        default:
            // Without a side the character is not one of the two line-ups: a mascot gets the own
            // team and a referee a random card. With a side, the player's own card decides the
            // model.
            if (teamSide == TeamSide::NotSet) {
                if (characterType == CharacterType::Mascot) player->team = OwnTeam();
                if (characterType == CharacterType::Referee && characters)
                    definition = RandomEntry(characters->refereeDefinitions);
            } else {
                definition = player->characterDefinition;
                mascotMode = teamSide == TeamSide::Team2 && global && global->easterEggMascotMode;
            }
            break;
    }
    if (mascotMode) {
        // The opponent is played by the mascots of the catalogue, one per index.
        std::vector<std::shared_ptr<ClothMascotDefinition>> mascots;
        // Only items that are mascots by type and whose id starts with "ClothMascot" count.
        // Catalogue order is kept, so an index leads to the same mascot as long as the catalogue
        // does not change.
        if (ClothManager::IsAwake()) {
            for (const auto& cloth : ClothManager::Instance()->clothDefinitions) {
                auto mascot = std::dynamic_pointer_cast<ClothMascotDefinition>(cloth);
                if (mascot && mascot->itemID.starts_with("ClothMascot")) mascots.push_back(std::move(mascot));
            }
        }
        // The remainder wraps the index round the list: with 3 mascots, KI 4 takes entry 1. With
        // no mascots the card's own model is used, which also avoids a division by zero.
        modelTemplate = mascots.empty() ? LoadedTemplate(definition.get())
                                        : mascots[static_cast<size_t>(KI) % mascots.size()]
                                              ->animatedCharacterAddressable.templateAnimatedCharacter.get();
    } else if (definition) {
        // A definition replaces the caller's template even when its own is not loaded; that case
        // ends at the warning below and does not fall back to the argument.
        modelTemplate = LoadedTemplate(definition.get());
    }
    // Only fills a gap: a card the player already holds is kept, and a drawn or tutorial
    // definition is stored just when there was none.
    if (definition && !player->characterDefinition) player->characterDefinition = definition;
    if (!modelTemplate) {
        engine::Log::Warning("Stick: no model for " + Owner().Name());
        return;
    }

    engine::Transform& transform = GetTransform();
    GameEngineAnimatedCharacter* model = GameEngineAnimatedCharacter::InstantiateCharacter(
        *modelTemplate, &transform, nullptr, transform.Position(), transform.Rotation(), animator.Get());
    if (!model) {
        engine::Log::Warning("Stick: the model of " + Owner().Name() + " holds no character");
        return;
    }
    animatedCharacter = model;

    float width = kBaseWidth;
    if (characterType == CharacterType::Cheerleader) {
        const Team* own = OwnTeam();
        const auto* shirt =
            own ? dynamic_cast<const ClothShirtDefinition*>(own->clothDefinitionShirt.get()) : nullptr;
        const auto material = model->meshRenderer ? model->meshRenderer->SharedMaterial() : nullptr;
        if (shirt && material) {
            // The first colour goes to the overlay and the second to the details. A shirt with a
            // single colour leaves DetailsColor as the material had it, and an empty texture list
            // leaves the texture.
            const auto& colors = shirt->cheerLeadersColors;
            if (!colors.empty()) material->SetColor("OverlayColor", colors[0]);
            if (colors.size() >= 2) material->SetColor("DetailsColor", colors[1]);
            const auto& textures = GameProfile::Instance()->cheerleadersDetailsTextures;
            if (!textures.empty()) material->SetTexture("DetailsTexture", RandomEntry(textures));
        }
        // Drawn separately from the height, which GetCharacterHeight draws itself for a
        // cheerleader without a card, so proportions vary as well as size, for example 2.25 across
        // and 2.4 tall.
        width = engine::Random::Range(2.2f, 2.45f);
    }
    transform.SetLocalScale({width, GetCharacterHeight(), width});
    // The inverse of the width, about 0.397 for 2.52. A direct child with this scale is back at 1
    // across, so the visual parts and the collider do not widen with the model.
    const Vector3 unscaled = Vector3::One() / width;
    if (visualParts) visualParts->SetLocalScale(unscaled);
    if (basicCollider) basicCollider->GetTransform().SetLocalScale(unscaled);
    if (basicRigidbody) {
        // Clears motion left from before, so the character does not carry on moving with its new
        // model.
        basicRigidbody->SetVelocity(Vector3::Zero());
        basicRigidbody->SetAngularVelocity(Vector3::Zero());
    }

    // Ends are compared by name, not by pointer: during the walk, every direct child of an object
    // with one of these names is switched off. Missing ends are skipped and simply hide nothing.
    std::vector<std::string> endNames;
    for (const auto& end : {model->transformLeftFoot, model->transformRightFoot, model->transformLeftHand,
                            model->transformRightHand, model->transformHead}) {
        if (end) endNames.push_back(end->Owner().Name());
    }
    const engine::Transform* sphere = basicCollider ? &basicCollider->GetTransform() : nullptr;
    const int layer = Owner().Layer();
    bool dressed = false;
    ForEachBelow(transform, [&](engine::Transform& below) {
        engine::SceneObject& object = below.Owner();
        // The collider's object keeps the layer it was set up with; everything else below takes
        // the character's layer.
        if (&below != sphere) object.SetLayer(layer);
        if (const engine::Transform* parent = below.Parent()) {
            for (const std::string& name : endNames)
                if (parent->Owner().Name() == name) object.SetActive(false);
        }
        // Only mesh and skinned mesh renderers are changed; other kinds of renderer keep their
        // shadow setting.
        for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) {
            if (dynamic_cast<engine::MeshRenderer*>(renderer) ||
                dynamic_cast<engine::SkinnedMeshRenderer*>(renderer))
                renderer->SetReceiveShadows(false);
        }
        auto* skinned = object.GetComponent<engine::SkinnedMeshRenderer>();
        // The outfit calls take the whole model, so one call is enough. The flag lets the first
        // skinned renderer met become skinnedMeshRenderer and makes later ones skip the dressing.
        if (!skinned || dressed) return;
        dressed = true;
        skinnedMeshRenderer = skinned;
        // A mascot standing in for an opponent keeps the look of its template and is not given the
        // card's outfit.
        if (mascotMode) return;
        if (characterType == CharacterType::SlamDunker) {
            const bool golden = game && game->slamDunk && game->slamDunk->AttemptsSD() == 0;
            ApplySlamDunkerOutfit(definition.get(), *model, golden);
        } else {
            ApplyPlayerOutfit(definition.get(), *model);
        }
    });

    if (dunkBallPivot) {
        // Attached before the animator is rebound below, so Rebind runs on the finished hierarchy.
        // If the model has no child, the pivot stays under its present parent and is only renamed.
        if (engine::Transform* first =
                model->GetTransform().ChildCount() > 0 ? model->GetTransform().GetChild(0) : nullptr)
            dunkBallPivot->SetParent(first, true);
        dunkBallPivot->Owner().SetName("BallPivot");
    }
    if (animator) {
        // The avatar must be in place before the animator is enabled and rebound, otherwise it
        // would bind with the previous model's skeleton.
        animator->SetAvatar(model->avatar);
        animator->SetEnabled(true);
        animator->Rebind();
    }
    isWoman = false;
    transformRightHandFingers = FirstChild(model->transformRightHand);
    transformLeftHandFingers = FirstChild(model->transformLeftHand);

    engine::Transform* spine = BodyTransform(model->bodyMiddleSpine);
    engine::Transform* head = BodyTransform(model->bodyHead);
    // Twelve entries in the order of the end angle tables. The second and third are found through
    // the hierarchy, from the spine downwards and from the head upwards, and any entry may be
    // null.
    ragdoll2AnimParts = {spine,
                         spine && spine->ChildCount() > 0 ? spine->GetChild(0) : nullptr,
                         head ? head->Parent() : nullptr,
                         head,
                         BodyTransform(model->bodyLeftArm),
                         BodyTransform(model->bodyLeftElbow),
                         BodyTransform(model->bodyRightArm),
                         BodyTransform(model->bodyRightElbow),
                         BodyTransform(model->bodyLeftHips),
                         BodyTransform(model->bodyLeftKnee),
                         BodyTransform(model->bodyRightHips),
                         BodyTransform(model->bodyRightKnee)};
    ragdoll2AnimBackEndAngles = kBackEndAngles;
    ragdoll2AnimFrontEndAngles = kFrontEndAngles;
    ragdoll2AnimStartAngles.fill(engine::Quaternion::Identity());
}

// Picks the source of the clothes by type: a player dresses himself, a tutorial player wears a
// team's kit and a referee wears only a shirt. Types not listed keep the look of their template.
void Stick::ApplyPlayerOutfit(const CharacterDefinition* definition, GameEngineAnimatedCharacter& model) {
    switch (characterType) {
        case CharacterType::Player:
            if (player) player->GenerateTextureAsyncAndApply(model, nullptr, {}, 1);
            break;
        case CharacterType::TutorPlayer:
            // The character's own team comes before the user's team. Without a definition or
            // without either team, the model stays as instantiated.
            if (const Team* kit = team() ? team() : OwnTeam(); definition && kit)
                definition->GenerateTextureAsyncAndApply(
                    model, kit->clothDefinitionShirt.get(), kit->clothDefinitionShort.get(),
                    kit->clothDefinitionShoes.get(), kit->clothDefinitionLogo.get(), nullptr, {});
            break;
        case CharacterType::Referee:
            if (definition && TeamManager::IsAwake())
                definition->GenerateTextureAsyncAndApply(
                    model, TeamManager::Instance()->refereeClothDefinitionShirt.get(), nullptr, nullptr,
                    nullptr, nullptr, {});
            break;
        default:
            break;
    }
}

void Stick::ApplySlamDunkerOutfit(const CharacterDefinition* definition, GameEngineAnimatedCharacter& model,
                                  bool isGolden) {
    if (!definition || !ClothManager::IsAwake()) return;
    const ClothManager& cloths = *ClothManager::Instance();
    // Entry 0 of each list is the normal kit and entry 1 the golden one. A list too short for the
    // index gives a null piece, so a golden dunker with only one shirt in the list is passed no
    // shirt.
    const size_t kit = isGolden ? 1 : 0;
    auto item = [kit](const std::vector<std::shared_ptr<ClothDefinition>>& list) {
        return kit < list.size() ? list[kit].get() : nullptr;
    };
    definition->GenerateTextureAsyncAndApply(model, item(cloths.clothSlamDunkerShirt),
                                             item(cloths.clothSlamDunkerShort),
                                             item(cloths.clothSlamDunkerShoes), nullptr, nullptr, {});
}

// A card's Height is multiplied by 1.2: 2.0 becomes 2.4 and 2.1 becomes 2.52, the base width. Slam
// dunkers ignore their card and use the base value.
float Stick::GetCharacterHeight() const {
    const CharacterDefinition* definition = characterDefinition();
    if (!definition) {
        // A cheerleader without a card gets a new random number on every call, so ask once and
        // keep the result where the same height is needed twice.
        return characterType == CharacterType::Cheerleader ? engine::Random::Range(2.2f, 2.45f) : kBaseWidth;
    }
    if (characterType == CharacterType::SlamDunker) return kBaseWidth;
    return static_cast<float>(definition->characterConfiguration.Height * 1.2);
}

// Undoes the body's scale on the head, so tall and short characters have heads of equal size. For
// a scale of 2.52 by 2.4 the head gets 1.05 upwards, and 1.05 times 2.4 is 2.52 again. It reads
// the current scale, so it belongs after CreateAnimatedCharacter.
void Stick::SetCharacterHeadScale() {
    if (characterType == CharacterType::Cheerleader || !animatedCharacter || !animatedCharacter->boneHead)
        return;
    const Vector3 scale = GetTransform().LocalScale();
    animatedCharacter->boneHead->SetLocalScale(
        {kBaseWidth / scale.x, kBaseWidth / scale.y, kBaseWidth / scale.z});
}

}  // namespace courtrover
