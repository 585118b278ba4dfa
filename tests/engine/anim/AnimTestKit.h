#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/SceneObject.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace animtest {

// A controller from the text of a controller file; a parse failure fails the test.
inline std::shared_ptr<const engine::AnimatorController> Controller(std::string_view text) {
    std::string error;
    auto controller = engine::AnimatorControllers::Parse(text, "test", error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

// Writes "<tag>.<callback> <state>" for every callback into a journal shared by all its instances; the tag
// comes from the behaviour's settings, so one class can stand for several behaviours.
class JournalBehaviour : public engine::StateMachineBehaviour {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Configure(const engine::BehaviourSettings& settings) override {
        tag = settings.GetString("tag", "J");
    }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        Journal().push_back(tag + ".Enter " + std::string(info.name));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        Journal().push_back(tag + ".Update " + std::string(info.name));
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        Journal().push_back(tag + ".Exit " + std::string(info.name));
    }
    std::string tag;
};

// A fresh engine with an animator on an object, the log captured.
class AnimatorFixture : public testing::Test {
protected:
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    engine::SceneObject& object = engine::SceneObject::Create("Actor");
    engine::Animator& animator = object.AddComponent<engine::Animator>();

    void Bind(std::string_view text) { animator.SetController(Controller(text)); }
    std::string Current(int layer = 0) const {
        return std::string(animator.GetCurrentAnimatorStateInfo(layer).name);
    }
    float Time(int layer = 0) const { return animator.GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    // Frames until the current state is the named one, or -1 within the limit.
    int FramesUntil(std::string_view state, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            harness.Step();
            if (Current() == state) return frame;
        }
        return -1;
    }
};

}  // namespace animtest
