#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Image;
class PlayableDirector;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

class AtmosphereView;
class CamerasView;
class Game;
class GameEngineAnimatedCharacterAddressable;
class GameEngineMenuManager;
class HudView;
class ResourceLoader;
class WeatherView;

// The root of a match scene, on its object named "Global": all match code reaches the scene's main objects
// through it. It loads the match's characters and trophy before it lets the driver start, pauses and resumes
// the game clock, and takes the player back to the menu.
class Global : public engine::Component {
public:
    static constexpr float kBlendToMenuSeconds = 1;

    bool isPaused = false;
    engine::Ref<Game> game;
    engine::Ref<HudView> hud;
    engine::Ref<CamerasView> cameras;
    // The stadium's crowd, screens and boards; a scene may have none.
    engine::Ref<AtmosphereView> atmosphereManager;
    engine::Ref<GameEngineMenuManager> menuManager;
    // The current weather, as the scene's atmosphere sets it.
    engine::Ref<WeatherView> weather;
    // The opponent team is played by mascots.
    bool easterEggMascotMode = false;
    // Animator hashes of the characters' animation states, by state value, shared by all characters.
    std::unordered_map<int, int> animationHashes;
    // The blend shown on entering the scene and the one shown on leaving it.
    engine::Ref<engine::RectTransform> rectTransformBlendFromMenu;
    engine::Ref<engine::Image> imageBlendFromMenu;
    engine::Ref<engine::Image> imageBlendFromLoadingScreen;
    engine::Ref<engine::SceneObject> panelAnimationFromMenu;
    engine::Ref<engine::RectTransform> rectTransformBlendToMenu;
    engine::Ref<engine::Image> imageBlendToMenu;
    engine::Ref<engine::SceneObject> panelAnimationToMenu;
    // Animates the scene's entrance once the content is there.
    engine::Ref<engine::Animator> animator;
    // The trophy of the current tournament match, once loaded.
    engine::Ref<engine::SceneObject> trophy3D;
    // The intro timelines of a match and of the tutorial, and the intro's audio timeline.
    engine::Ref<engine::PlayableDirector> playableDirectorIntro;
    engine::Ref<engine::PlayableDirector> playableDirectorTutorialIntro;
    engine::Ref<engine::PlayableDirector> playableDirectorIntroAudio;
    std::shared_ptr<engine::Sprite> trophySprite;
    float savedTimeScale = 1;
    // The characters loaded for this match, released when leaving.
    std::vector<GameEngineAnimatedCharacterAddressable*> animatedCharacterAddressables;
    bool globalDestroyed = false;

    // The current root: the cached one, else the component of the object named "Global"; nothing when there
    // is none, and nothing with an error line once the cached root was destroyed.
    static Global* global();
    // The HUD has a debug overlay and its options panel is shown.
    bool IsDebugHudOpen() const;

    void Pause();
    void Resume();
    // Debug: the scene again, at normal speed.
    void Restart();
    // Leaves the match for the menu, once per match.
    void BackToMenu();
    // The match content is loaded and the driver runs.
    bool ContentLoaded() const { return contentLoaded_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBlendFromMenu();
    void ShowBlendToMenu();
    void LoadRequiredContent();
    std::vector<GameEngineAnimatedCharacterAddressable*> CharactersToLoad() const;
    void OnContentLoaded();
    engine::Routine LoadMenuAfterBlend();

    std::shared_ptr<ResourceLoader> loader_;
    bool contentLoaded_ = false;
    bool leaving_ = false;
};

}  // namespace courtrover
