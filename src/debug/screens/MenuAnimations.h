#pragma once

#include <string>
#include <vector>

#include "debug/screens/MenuDebugDesign.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class RawImage;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class RenderVolumePlayer;

// The designers' viewer of every character animation on every character: the preview plays the chosen
// clip on the chosen player, turned by the slider, and beside it the outfit texture made for him, made
// again every half second so that a change of kit shows at once.
class MenuAnimations : public MenuDebugDesign {
public:
    static constexpr float kClothSeconds = 0.5f;

    static const layout::Node& Layout();

    engine::Ref<RenderVolumePlayer> renderVolume;
    engine::Ref<engine::Text> labelAnimation;
    engine::Ref<engine::Text> labelCharacter;
    // The preview's animator; the volume's own when unset.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::RawImage> rawImageCloth;
    engine::Ref<engine::Slider> sliderRotation;
    // What the slider turns; the volume's player root when unset.
    engine::Ref<engine::Transform> playerRoot;
    int indexAnimation = 1;
    int indexCharacter = 0;

    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;

    // Brings both indexes into their lists, then shows the player and plays the clip they name.
    void UpdateAnimation();
    void OnNextAnimation();
    void OnPreviousAnimation();
    void OnNextCharacter();
    void OnPreviousCharacter();
    void OnRotationChanged(float degrees);

    // A clip of the preview's animator and the state that plays it.
    struct Clip {
        std::string name;
        std::string state;
    };
    // Every clip of the animator's controller once, by name.
    std::vector<Clip> Clips() const;

private:
    engine::Animator* PreviewAnimator() const;
    void RegenerateCloth();
    void Step(int& index, int by);
};

}  // namespace courtrover
