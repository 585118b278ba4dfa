/*
 * Registers the template that builds the automated player: it adds the component to the template's
 * root object, then lays the JSON text of a resource over the settings it was built with. A value
 * the mapping can't take becomes a warning in the log and does not stop the set-up.
 */
#include "debug/Autoplay.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The editor values of the automated player in the build data; a value the data leaves out keeps its
// default.
ENGINE_RECORD(AutoplayRange, min, max);
ENGINE_RECORD(GameEngineAutoplaySettings, IsLogMenuEnabled, timeScaleMenu, timeScaleIngame, clickTreshhold,
              assetLoadingDelay, connectionLossTime, delayAssetLoading, simulateConnectionLoss,
              includeGameScene, playfabCallSimulateFailChance, requestRetrySimulateFailChance,
              simulateCacheMiss, simulateSlowNetworkConnections, randomClearCache);

void Autoplay::RegisterTemplate() {
    engine::Templates::Register(std::string(templateAttribute.Name), [](engine::SceneObject& root) {
        Autoplay& autoplay = root.AddComponent<Autoplay>();
        const std::optional<std::string> text = engine::Resources::LoadText("Autoplay");
        // Without the resource the component stays on the object and runs with its defaults.
        if (!text) return;
        // A reference, not a copy, so the mapping writes straight into the component's own fields.
        GameEngineAutoplaySettings& settings = autoplay;
        engine::MappingProblems problems;
        engine::FromJsonText(*text, settings, &problems);
        for (const auto& problem : problems)
            engine::Log::Warning("Autoplay: " + problem.ToString());
    });
}

}  // namespace courtrover
