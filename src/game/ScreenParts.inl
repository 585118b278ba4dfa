#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace courtrover::game {

template <class Screen>
Screen& MakeScreen(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = Stretched(parent, name);
    engine::SceneObject& object = rect.Owner();
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>().SetController("screen");
    return object.AddComponent<Screen>();
}

}  // namespace courtrover::game
