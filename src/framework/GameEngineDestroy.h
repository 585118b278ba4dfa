#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Removes (or only deactivates) its object in the kinds of build it names, decided once when created.
class GameEngineDestroy : public engine::Component {
public:
    bool ifNonDebug = false;
    bool ifDevelopment = false;
    bool ifLiveTest = false;
    bool ifProduction = false;
    bool disableOnly = false;
    // Carried for the scenes' sake; no build consults them.
    bool ifEditor = false;
    bool ifRuntime = false;
    bool ifDebug = false;
    bool neverIfEditor = false;

    void Awake() override;
};

// Destroys its object as soon as it is created.
class GameEngineDestroyOnAwake : public engine::Component {
public:
    void Awake() override;
};

// Destroys its object at once outside the development environment, before anything else of the frame uses
// it; the game (also headless) is never the development environment.
class DestroyIfRuntime : public engine::Component {
public:
    void Awake() override;
};

}  // namespace courtrover
