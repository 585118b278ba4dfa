/*
 * Loads the next scene in a routine while Update spins the picture and changes the hints. Both run
 * frame by frame and share the picture and the hint label, which the routine hides near the end of
 * the load.
 */
#include "main_screens/screens/SplashScreen.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace courtrover {

namespace {
constexpr float kLoadShownAt = 0.9f;
constexpr float kDegreesPerSecond = -360.0f;
}  // namespace

void SplashScreen::Start() {
    StartRoutine(LoadMenu());
}

engine::Routine SplashScreen::LoadMenu() {
    load_ = engine::SceneManager::LoadSceneAsync(sceneName);
    while (load_ && !load_->IsDone()) {
        // The active check makes this switch happen once, as it turns that same picture off.
        if (load_->Progress() >= kLoadShownAt && imageLoading && imageLoading->ActiveSelf()) {
            imageLoading->SetActive(false);
            if (labelHints) labelHints->Owner().SetActive(false);
            if (labelLoading) labelLoading->SetText("STARTING, PLEASE WAIT");
        }
        // Gives the frame back; without it the loop would block the very load it waits for.
        co_await engine::NextFrame();
    }
}

void SplashScreen::Update() {
    if (imageLoading)
        imageLoading->GetTransform().Rotate({0, 0, kDegreesPerSecond * engine::Time::DeltaTime()});
    nextHint += engine::Time::DeltaTime();
    if (nextHint > hintTime) {
        nextHint = 0;
        NextHint();
    }
}

void SplashScreen::NextHint() {
    if (!labelHints) return;
    // With fewer than two different hints no other one can be drawn: the text stays.
    const std::string& shown = labelHints->GetText();
    // The drawing loop below ends only if some hint differs from the one shown, so this is checked
    // first.
    const bool anotherExists =
        std::any_of(hints.begin(), hints.end(), [&](const std::string& hint) { return hint != shown; });
    if (!anotherExists) return;
    std::string pick;
    do {
        pick = hints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hints.size())))];
    } while (pick == shown);
    labelHints->SetText(pick);
}

}  // namespace courtrover
