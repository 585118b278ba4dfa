/*
 * Turns lifecycle and application callbacks into lines of text, so that a test can compare the
 * order of calls as one list of strings.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

// A component that writes "<object>.<hook>" into a shared journal for every hook it hears.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        // Written before the callback runs, so whatever the callback causes, such as another
        // object's OnDestroy, comes after this entry.
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal_.push_back(Name() + "." + hook); }
    // Held by reference: the vector must outlive the component, whose last entries come during
    // teardown.
    std::vector<std::string>& journal_;
};
