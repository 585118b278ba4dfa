#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "collection/ClothDefinition.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineRenderVolume.h"

namespace engine {
class Animator;
class Material;
struct Template;
class Texture2D;
class Transform;
}  // namespace engine

namespace courtrover {

class BallPreview;
class GameEngineAnimatedCharacter;
class GameEngineAnimatedCharacterAddressable;
class Player;

// The menus' 3D preview of a character: a player with the own team's ball, or a cheerleader or mascot.
// A new model replaces the shown one only once it is ready (the old one stays, with the loading marker), and
// the animation goes on across the change when the new model dances or idles as the old one did.
class RenderVolumePlayer : public GameEngineRenderVolume {
public:
    enum class AnimationType : int32_t { Idle = 0, Dance = 1 };

    static constexpr const char* kTriggerShowIdle = "ShowIdle";
    static constexpr const char* kTriggerShowDance = "ShowDance";

    // The parent of the character copy.
    engine::Ref<engine::Transform> transformPlayerRoot;
    // Drives the character copy; it keeps its state across model changes.
    engine::Ref<engine::Animator> animator;
    engine::Ref<GameEngineAnimatedCharacter> animatedCharacter;
    // The preview ball; optional.
    const engine::Template* templateBallPreview = nullptr;
    engine::Ref<BallPreview> ball;
    // The ball's own copy of its material.
    std::shared_ptr<engine::Material> ballMaterial;
    // The shown player, when a player is shown.
    std::shared_ptr<Player> player;
    engine::Ref<engine::Transform> spriteLoading;
    float textureScale = 1;
    AnimationType animationType = AnimationType::Idle;
    // The template reference of the shown cheerleader or mascot.
    GameEngineAnimatedCharacterAddressable* AnimatedCharacterAddressable = nullptr;
    // Whether the character copy is active after creation.
    bool IsEnabledOnAwake = true;

    // Shows the player; when he is shown already, only his kit and the team's ball are applied again and
    // onDone is not called.
    void SetPlayer(std::shared_ptr<Player> player, std::function<void()> onDone = {});
    void SetCheerleader(std::shared_ptr<ClothCheerleaderDefinition> definition,
                        std::function<void()> onDone = {});
    void SetMascot(std::shared_ptr<ClothMascotDefinition> definition, std::function<void()> onDone = {});
    // Dresses the ball in the cloth's texture, turned as the ball cloth says.
    void SetBall(std::shared_ptr<ClothDefinition> clothDefinition);
    // Cheerleaders and mascots dance.
    void SetAnimationByClothType(Cloth::ClothType clothType);
    void ShowBall();
    void OnHideBall();
    void EnableAnimatedCharacter(bool isEnabled);
    // Lets go of the shown model: its template use, the copy, the ball and its material.
    void Release();

    void Awake() override;
    void OnDestroy() override;

private:
    // The states of layers 0 and 1 before a model change, to play on with the new model.
    struct AnimationMemory {
        struct Layer {
            int stateHash = 0;
            float normalizedTime = 0;
        };
        bool first = true;
        std::array<Layer, 2> layers{};
    };

    AnimationMemory RememberAnimation() const;
    void RestoreAnimation(const AnimationMemory& memory, AnimationType wanted);
    void ShowLoading(bool show);
    // Copies the loaded template under the player root as its first child; nothing when it holds no
    // character.
    GameEngineAnimatedCharacter* CopyCharacter(const GameEngineAnimatedCharacterAddressable& addressable);
    void ShowPlayer(std::shared_ptr<Player> shown, GameEngineAnimatedCharacter& copy,
                    const AnimationMemory& memory, const std::function<void()>& onDone);
    void SetClothCharacter(GameEngineAnimatedCharacterAddressable& addressable, bool isMascot,
                           std::function<void()> onDone);
    void ShowClothCharacter(GameEngineAnimatedCharacterAddressable& addressable, bool isMascot,
                            const AnimationMemory& memory);
    void ApplyCheerleaderColours();
    void DressBall(const std::shared_ptr<engine::Texture2D>& texture, const ClothDefinition& cloth);
    static std::shared_ptr<ClothDefinition> OwnTeamBall();
};

}  // namespace courtrover
