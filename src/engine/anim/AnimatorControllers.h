#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Animator controllers by name for the running engine: those registered in code for this run, then the
// files data/animators/<name>.json (format in AnimatorControllers.cpp and docs/animation.md), each read once
// per run. A missing or malformed file gives nothing and one error line naming the file and the problem.
class AnimatorControllers {
public:
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    static void Register(std::string name, std::shared_ptr<const AnimatorController> controller);

    // A controller from the text of a controller file, or nothing with the reason in error.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name,
                                                     std::string& error);
};

}  // namespace engine
