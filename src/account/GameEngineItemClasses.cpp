/*
 * Keeps a table from class name to maker function and builds item definitions from it, parsing the
 * custom data before the maker sees it.
 */
#include "account/GameEngineItemClasses.h"

#include "account/GameEngineItemDefinition.h"

namespace courtrover {

void GameEngineItemClasses::Register(std::string className, Maker make) {
    // Registering a name again replaces its earlier maker.
    makers_.insert_or_assign(std::move(className), std::move(make));
}

bool GameEngineItemClasses::Has(std::string_view className) const {
    return makers_.contains(std::string(className));
}

std::shared_ptr<GameEngineItemDefinition> GameEngineItemClasses::Make(const std::string& className,
                                                                      std::string_view customData) const {
    const auto maker = makers_.find(className);
    if (maker == makers_.end()) return nullptr;
    const std::optional<engine::Json> fields = engine::ParseJson(customData.empty() ? "{}" : customData);
    if (!fields || !fields->is_object()) return nullptr;
    // A maker that throws yields no definition, just like unreadable data, so callers have only
    // null to check.
    try {
        return maker->second(*fields);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace courtrover
