#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace engine {
class Sprite;
struct Template;
}  // namespace engine

namespace courtrover {

// The build's catalogue of pictures and object templates looked up by "collection/item".
class ResourceProvider : public GameEngineSingleton<ResourceProvider> {
public:
    static constexpr TemplateAttribute templateAttribute{"ResourceProvider"};

    struct ResourceCollection {
        std::string name;
        std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> sprites{};
        std::vector<std::pair<std::string, const engine::Template*>> templates{};
    };

    std::vector<ResourceCollection> collections;
    // What a sprite request that misses its item answers.
    std::shared_ptr<engine::Sprite> missingSprite;

    // The item of "collection/item" (exactly one "/"; nothing otherwise). An item missing from its
    // collection is logged (with logMiss) and answers missingSprite; a missing collection answers nothing.
    template <class T>
    requires std::same_as<T, engine::Sprite> std::shared_ptr<T> GetResource(std::string_view identifier,
                                                                            bool logMiss = true)
    const { return FindSprite(identifier, logMiss); }
    // A template has no placeholder: a missing one answers nothing.
    template <class T>
    requires std::same_as<T, engine::Template>
    const T* GetResource(std::string_view identifier, bool logMiss = true) const {
        return FindTemplate(identifier, logMiss);
    }

private:
    std::shared_ptr<engine::Sprite> FindSprite(std::string_view identifier, bool logMiss) const;
    const engine::Template* FindTemplate(std::string_view identifier, bool logMiss) const;
    // The collection and item of "collection/item"; nothing for another shape or a missing collection.
    std::pair<const ResourceCollection*, std::string_view> Locate(std::string_view identifier) const;
};

}  // namespace courtrover
