#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

namespace courtrover {

class GameEngineItemDefinition;
class GameEngineStoreItem;
class ShopItemDefinition;
struct ShopItem;

// The base of every shop tile: the offer it shows (none for a plain store item), the store item that sells
// it and the catalog item behind both.
class ShopNode : public engine::Component {
public:
    std::shared_ptr<ShopItem> shopItem;
    std::shared_ptr<GameEngineStoreItem> storeItem;
    ShopItemDefinition* shopItemDefinition = nullptr;

    // Keeps the three; false when the tile cannot show the offer, so that its panel destroys it again.
    virtual bool SetShopItem(std::shared_ptr<ShopItem> shopItem,
                             std::shared_ptr<GameEngineStoreItem> storeItem,
                             ShopItemDefinition* shopItemDefinition, bool addContentCards);

    // The offer's pack names, first, a catalog item of the class Definition (or one derived from it). Each
    // failure is logged as a warning naming the offer.
    template <class Definition>
    bool VerifyContent() const {
        return VerifyContent(engine::FullTypeName<Definition>(), [](const GameEngineItemDefinition& item) {
            return dynamic_cast<const Definition*>(&item) != nullptr;
        });
    }

private:
    bool VerifyContent(const std::string& expectedType,
                       bool (*isExpectedType)(const GameEngineItemDefinition&)) const;
};

}  // namespace courtrover
