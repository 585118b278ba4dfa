#include "debug/Autoplay.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

namespace {

// The editor values of the automated player in the build data.
struct AutoplaySettings {
    float timeScaleMenu = 20;
    float timeScaleIngame = 20;
};

ENGINE_RECORD(AutoplaySettings, timeScaleMenu, timeScaleIngame);

}  // namespace

void Autoplay::RegisterTemplate() {
    engine::Templates::Register(std::string(templateAttribute.Name), [](engine::SceneObject& root) {
        Autoplay& autoplay = root.AddComponent<Autoplay>();
        const std::optional<std::string> text = engine::Resources::LoadText("Autoplay");
        if (!text) return;
        AutoplaySettings settings;
        engine::MappingProblems problems;
        engine::FromJsonText(*text, settings, &problems);
        for (const auto& problem : problems)
            engine::Log::Warning("Autoplay: " + problem.ToString());
        autoplay.timeScaleMenu = settings.timeScaleMenu;
        autoplay.timeScaleIngame = settings.timeScaleIngame;
    });
}

}  // namespace courtrover
