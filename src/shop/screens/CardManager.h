#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class AvatarCard;
class Card;
class ClothCard;
class CurrencyCard;
class CardPackCard;
class PlayerCard;
class SeasonCard;
struct CardPackContent;

// Makes the cards of pack contents that other screens show (promotions), keeping the templates it loaded.
class CardManager : public GameEngineSingleton<CardManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"CardManager"};

    static constexpr const char* TYPE_CURRENCY = "Currency";
    static constexpr const char* TYPE_PLAYER = "Player";
    static constexpr const char* TYPE_CLOTH = "Cloth";
    static constexpr const char* TYPE_AVATAR = "Avatar";
    static constexpr const char* TYPE_SEASON = "Season";
    static constexpr const char* TYPE_CARDPACK = "CardPack";
    static constexpr const char* RESOURCE_GROUP_CURRENCY_CARDS = "PackOpenCurrencyCards";
    static constexpr const char* RESOURCE_GROUP_ITEM_CARDS = "PackOpenItemCards";
    static constexpr const char* RESOURCE_GROUP_CARD_PACK_CARDS = "PackOpenCardPackCards";

    // The currency-card templates loaded so far, with the currency type each was loaded for.
    struct CachedCurrencyCard {
        std::string currencyType;
        const engine::Template* prefab = nullptr;
    };
    std::vector<CachedCurrencyCard> currencyCards;
    const engine::Template* clothCard = nullptr;
    const engine::Template* avatarCard = nullptr;
    const engine::Template* seasonCard = nullptr;
    const engine::Template* cardPackCard = nullptr;
    std::string cardPackCardType;

    // The card of the content's type under the parent, or nothing for a type without cards here.
    Card* InstantiateCardForCardPackContent(const CardPackContent& content, engine::Transform* parent);
    CurrencyCard* CreateCurrencyCard(const CardPackContent& content, engine::Transform* parent);
    PlayerCard* CreatePlayerCard(const CardPackContent& content, engine::Transform* parent);
    ClothCard* CreateClothCard(const CardPackContent& content, engine::Transform* parent);
    AvatarCard* CreateAvatarCard(const CardPackContent& content, engine::Transform* parent);
    SeasonCard* CreateSeasonCard(const CardPackContent& content, engine::Transform* parent);
    CardPackCard* CreateCardPackCard(const CardPackContent& content, engine::Transform* parent);
    const engine::Template* GetCachedCurrencyCardByCurrency(const std::string& currencyType) const;

    // The name a currency code reads as: a currency type's member name, else "CN".
    static std::string CurrencyTypeName(const std::string& currency);
    // The pack kind an inner pack's card is looked up by: its sub type, else its super type, else empty;
    // a name of neither kind reads "Unknown".
    static std::string CardPackTypeName(const CardPackContent& content);
};

// The pack-opening screen's maker of a prize's card.
struct CardPackContentPOExtension {
    struct Made {
        Card* card = nullptr;
        PlayerCard* playerCard = nullptr;
        // The prize is a duplicate that the back end exchanges.
        bool isRepeated = false;
    };
    // A new card without a parent, or nothing for a prize this client cannot show.
    static Made GetCard(const CardPackContent& content, int32_t initialValue);

    // The player card's count-up starts this long after the card is made.
    static constexpr float kPlayerCountDelay = 0.5f;
};

}  // namespace courtrover
