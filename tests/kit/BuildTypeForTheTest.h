#pragma once

// The build data's type for the rest of a test: the run's build settings are read once and kept, so the
// test changes the kept ones and puts the type back when it ends.

#include "framework/GameEngine.h"

namespace testkit {

class BuildTypeForTheTest {
public:
    using BuildType = courtrover::GameEngineBuildSettings::BuildType;

    explicit BuildTypeForTheTest(BuildType type)
        : settings_(
              const_cast<courtrover::GameEngineBuildSettings*>(courtrover::GameEngine::buildSettings())) {
        if (!settings_) return;
        kept_ = settings_->buildType;
        settings_->buildType = type;
    }
    ~BuildTypeForTheTest() {
        if (settings_) settings_->buildType = kept_;
    }
    BuildTypeForTheTest(const BuildTypeForTheTest&) = delete;
    BuildTypeForTheTest& operator=(const BuildTypeForTheTest&) = delete;

private:
    courtrover::GameEngineBuildSettings* settings_;
    BuildType kept_{};
};

}  // namespace testkit
