#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

class PanelPlayerNodeView;

// The upgrade's show on a player node: the attributes and the skill counting up in steps, then the impact
// with its white flash over the node's images and the lightning frames.
class PlayerNodeEffects : public engine::Component {
public:
    engine::Ref<engine::Image> imageLightning;
    // The lightning frames by sprite name ("VFX_Ray_Card_Light_" and the frame).
    std::map<std::string, std::shared_ptr<engine::Sprite>> lightningAtlas;
    engine::Ref<PanelPlayerNodeView> node;
    engine::Ref<engine::SceneObject> experience;

    // What the flash's animation drives: the frame of lightning (-1 for none), and how white the node's
    // images and the bar's icon are (0 to 1).
    int32_t lightningAnimationIndex = -1;
    float whitenValueImages = 0;
    float whitenValueUpgradeIcon = 0;

    static constexpr float kValuesUpgradeTime = 0.3f;
    static constexpr float kLightningAnimationFps = 30;
    static constexpr int32_t kLightningFrames = 12;
    static constexpr float kFlashSeconds = 0.6f;
    static constexpr const char* kLightningSpritePrefix = "VFX_Ray_Card_Light_";

    // The count-up state.
    int32_t upgradeSteps = 0;
    int32_t upgradeStepsDone = 0;
    float timeSteps = 0;
    float avarageSkill = 0;
    float avarageSkillUpgradeSteps = 0;
    float nextSkill = 0;
    bool flashing = false;

    // Remembers the colours of the node's images (all but the lightning) to give them back after a flash.
    void RememberImages();
    // Steps = the largest gain of a bar, rounded up; each bar, and the skill, gain a share per step.
    void InitCountUpAttributes(int32_t skillNext);
    // One step; false after the last one, which lands every value on its target and starts the flash.
    bool IncreaseAttributeValues();
    void StartWhiteGradient();
    void OnUpgradeAnimationFinished();

    void Update() override;

private:
    void ApplyWhiten();
    void ShowLightningFrame();
    struct Remembered {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };
    std::vector<Remembered> images_;
    engine::Ref<engine::Image> barIcon_;
    engine::Color barIconColor_;
    float flashElapsed_ = 0;
    int32_t lightningShown_ = -1;
};

}  // namespace courtrover
