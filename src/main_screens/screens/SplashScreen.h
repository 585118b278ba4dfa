#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneLoadOperation;
class Text;
}  // namespace engine

namespace courtrover {

// The simpler boot screen: loads the scene "Menu" with a picture turning clockwise once a second and hints
// that change every few seconds, never to the one shown before.
class SplashScreen : public engine::Component {
public:
    engine::Ref<engine::SceneObject> imageLoading;
    engine::Ref<engine::Text> labelLoading;
    engine::Ref<engine::Text> labelHints;
    std::vector<std::string> hints;
    // Seconds between hints.
    float hintTime = 2;
    // The scene it loads.
    std::string sceneName = "Menu";
    float nextHint = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine LoadMenu();
    void NextHint();

    std::shared_ptr<engine::SceneLoadOperation> load_;
};

}  // namespace courtrover
