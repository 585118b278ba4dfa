#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeName.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

// Registers the template of a component whose values come from the build data resource of the same name, read
// as a record: a missing resource or a record with problems is logged, and the component keeps what the
// record did not give.
template <class T, class Record>
void RegisterDataTemplate(std::string resourceName, std::function<void(T&, Record&)> apply) {
    engine::Templates::Register(
        resourceName, [resourceName, apply = std::move(apply)](engine::SceneObject& root) {
            auto& component = root.AddComponent<T>();
            const std::string& typeName = engine::ShortTypeName<T>();
            const std::optional<std::string> text = engine::Resources::LoadText(resourceName);
            if (!text) {
                engine::Log::Warning(typeName + ": no \"" + resourceName + "\" in the build data");
                return;
            }
            engine::MappingProblems problems;
            if (auto record = engine::FromJsonText<Record>(*text, &problems)) apply(component, *record);
            for (const auto& problem : problems)
                engine::Log::Warning(typeName + ": " + problem.ToString());
        });
}

}  // namespace courtrover
