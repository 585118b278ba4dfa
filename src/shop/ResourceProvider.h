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
}

namespace courtrover {

// The build's catalogue of pictures looked up by "collection/item". So far it holds sprites only.
class ResourceProvider : public GameEngineSingleton<ResourceProvider> {
public:
    static constexpr TemplateAttribute templateAttribute{"ResourceProvider"};

    struct ResourceCollection {
        std::string name;
        std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> sprites;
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

private:
    std::shared_ptr<engine::Sprite> FindSprite(std::string_view identifier, bool logMiss) const;
};

}  // namespace courtrover
