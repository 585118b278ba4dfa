#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

class GameEngineItemDefinition;

// The item definition classes a catalog item may name in its ItemClass, each with the reader that fills a
// new definition's fields from the item's custom data. The feature subsystems bring their classes; the
// account makes definitions only of classes listed here.
class GameEngineItemClasses {
public:
    // Fills a new definition from the custom data (a JSON object); false when it cannot.
    using Maker = std::function<std::shared_ptr<GameEngineItemDefinition>(const engine::Json& customData)>;

    void Register(std::string className, Maker make);
    // A class whose custom-data keys are the fields of its record declaration (ENGINE_RECORD): each key sets
    // the field of its name, keys without a field are passed over, a value of the wrong type makes nothing.
    template <class Definition>
    void Register(std::string className) {
        Register(std::move(className),
                 [](const engine::Json& customData) -> std::shared_ptr<GameEngineItemDefinition> {
                     auto definition = std::make_shared<Definition>();
                     engine::MappingProblems problems;
                     if (!engine::FromJson(customData, *definition, &problems) || !problems.empty())
                         return nullptr;
                     return definition;
                 });
    }
    bool Has(std::string_view className) const;

    // A new definition of the class, filled from the custom data's JSON text ("{}" when empty); nothing for
    // an unknown class or custom data that is not a readable object.
    std::shared_ptr<GameEngineItemDefinition> Make(const std::string& className,
                                                   std::string_view customData) const;

private:
    std::unordered_map<std::string, Maker> makers_;
};

}  // namespace courtrover
