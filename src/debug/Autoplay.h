#pragma once

#include "debug/GameEngineAutoplayCore.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Automated random play for tests, as the manager of class T; GameEngineAutoplayCore does the work, and the
// services and screens read it through GameEngineAutoplayBase. It never runs in a Production build.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public GameEngineAutoplayCore {
public:
    static constexpr TemplateAttribute templateAttribute{};

    GameEngineAutoplay() : GameEngineAutoplayCore(static_cast<engine::Component&>(*this)) {}

    void Awake() override { AwakeAutoplay(); }
    void Update() override { UpdateEveryFrame(); }
};

// The game's automated player, made from the "Autoplay" template and its build data; it comes up last at
// start-up.
class Autoplay : public GameEngineAutoplay<Autoplay> {
public:
    static constexpr TemplateAttribute templateAttribute{"Autoplay"};
    // Registers the "Autoplay" template, whose values come from the build data's "Autoplay" resource.
    static void RegisterTemplate();
    // The editor's two commands.
    void ContextEnableAutoplay() { EnableAutoplay(); }
    void ContextDisableAutoplay() { DisableAutoplay(); }
};

}  // namespace courtrover
