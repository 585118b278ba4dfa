/*
 * Gives the account its access to items, shop and screens through hooks, so that it need not know
 * the classes behind them. WireEconomy registers the item classes at once and stores callbacks for
 * the rest. When called, those gather definitions from the managers, tell managers of a new
 * catalog, or act on a menu. Two small templates supply the same callback for different managers.
 */
#include "game/GameEconomy.h"

#include <map>
#include <memory>
#include <string>

#include "account/PlayerAccountEconomyHooks.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerManager.h"
#include "engine/data/Json.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/TeamManager.h"
#include "services/GameEngineInAppPurchase.h"
#include "shop/ShopItemDefinition.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover::game {

namespace {

// Takes a pointer to the manager's list member, so one body serves managers whose lists hold
// different classes. The result shares ownership of the definitions but is a new list: later
// additions to the manager's list do not appear in it. No manager gives an empty list.
template <class Manager, class Definition>
PlayerAccountEconomyHooks::DefinitionList Definitions(
    std::vector<std::shared_ptr<Definition>> Manager::*list) {
    PlayerAccountEconomyHooks::DefinitionList definitions;
    if (Manager* manager = Manager::Instance())
        for (const auto& definition : manager->*list)
            definitions.push_back(definition);
    return definitions;
}

// Each instantiation is a plain function of the same signature, which lets unrelated managers
// stand in one list of receivers.
template <class Manager>
void Tell() {
    if (Manager* manager = Manager::Instance()) manager->OnCatalogItemsReceived();
}

// The names are literals, separate from the C++ types: renaming a class here does not rename its
// key. A new definition class needs its own line.
void RegisterItemClasses(GameEngineItemClasses& classes) {
    classes.Register<ItemDefinition>("ItemDefinition");
    classes.Register<AvatarDefinition>("AvatarDefinition");
    classes.Register<CharacterDefinition>("CharacterDefinition");
    classes.Register<FormationDefinition>("FormationDefinition");
    classes.Register<KitDefinition>("KitDefinition");
    classes.Register<ShopItemDefinition>("ShopItemDefinition");
    classes.Register<ClothDefinition>("ClothDefinition");
    classes.Register<ClothBallDefinition>("ClothBallDefinition");
    classes.Register<ClothCelebrationDefinition>("ClothCelebrationDefinition");
    classes.Register<ClothCheerleaderDefinition>("ClothCheerleaderDefinition");
    classes.Register<ClothDunkDefinition>("ClothDunkDefinition");
    classes.Register<ClothMascotDefinition>("ClothMascotDefinition");
    classes.Register<ClothShirtDefinition>("ClothShirtDefinition");
}

}  // namespace

void WireEconomy() {
    PlayerAccountEconomyHooks& hooks = PlayerAccountEconomyHooks::Current();
    // Lists the sources as formations, characters, then clothes. Nothing is read from the managers
    // until a callback runs.
    hooks.buildDefinitions = {
        [] { return Definitions(&FormationManager::formationDefinitions); },
        [] { return Definitions(&CharacterManager::characterDefinitions); },
        [] { return Definitions(&ClothManager::clothDefinitions); },
    };
    RegisterItemClasses(hooks.itemClasses);
    // The order of this list is part of the contract; add a receiver after those whose work it
    // depends on.
    hooks.catalogReceivers = {&Tell<AvatarManager>, &Tell<ClothManager>, &Tell<PlayerManager>,
                              &Tell<TeamManager>};
    hooks.storeBridge = []() -> GameEngineInAppPurchaseBridge* {
        return GameEngineInAppPurchase::Instance();
    };
    hooks.showSpinner = [](engine::Component& menu, const std::optional<std::string>& text) {
        // The account knows the screen only as a component. One that is not a GameEngineMenu fails
        // the cast, and the request is ignored.
        if (auto* screen = dynamic_cast<GameEngineMenu*>(&menu)) screen->ShowSpinner(text, -1);
    };
    hooks.hideSpinner = [](engine::Component& menu) {
        if (auto* screen = dynamic_cast<GameEngineMenu*>(&menu)) screen->HideSpinner();
    };
    hooks.addMenuLocationData = [](engine::Json& body) {
        // Gathered in a map of strings first, then copied into the body. A key already in the body
        // under the same name is overwritten; the others stay.
        std::map<std::string, std::string> location;
        GameEngineMenuManager::AddMenuLocationData(location);
        for (const auto& [key, value] : location)
            body[key] = value;
    };
}

}  // namespace courtrover::game
