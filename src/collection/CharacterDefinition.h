#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "account/ItemDefinition.h"
#include "collection/CharacterConfiguration.h"
#include "engine/math/Vector2.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"

namespace engine {
class Shader;
class Sprite;
struct Template;
class Texture2D;
}  // namespace engine

namespace courtrover {

class ClothDefinition;
class GameEngineAnimatedCharacter;

// One character of the catalogue: a player, referee, tutorial player or slam dunker, with its model. The
// characters are build data; the catalog fills in a player's price and custom data.
class CharacterDefinition : public ItemDefinition {
public:
    CharacterConfiguration characterConfiguration;
    GameEngineAnimatedCharacterAddressable animatedCharacterAddressable{engine::AssetReference()};
    // Where each kit part lands on the body texture: its top-left corner and size as shares of the texture's
    // width and height. The defaults are the synthetic rig's body texture, five columns across: skin,
    // jersey, shorts, legs, shoes (the logo takes the jersey column's top quarter, which the rig's trunk
    // does not show).
    engine::Vector2 clothPositionShirt{0.2f, 0}, clothSizeShirt{0.2f, 1};
    engine::Vector2 clothPositionShort{0.4f, 0}, clothSizeShort{0.2f, 1};
    engine::Vector2 clothPositionShoes{0.8f, 0}, clothSizeShoes{0.2f, 1};
    engine::Vector2 clothPositionLogo{0.2f, 0}, clothSizeLogo{0.2f, 0.25f};
    // The top-left corners of the front and the back number (shares of the body texture), the side of one
    // digit of each on a body texture 1024 pixels wide (0: no number there), and the cells a row and a
    // column of the digit sheet has.
    engine::Vector2 numberTexturePosFront{0.29f, 0.3f}, numberTexturePosBack{0.275f, 0.55f};
    int32_t numberSizeFront = 24;
    int32_t numberSizeBack = 52;
    int32_t numberRasterSize = 4;

    // Where and how large the jersey number is drawn: the number, the corners of the front and the back one,
    // the digit sides for a body 1024 pixels wide and the digit sheet's cells a row.
    struct NumberLayout {
        int32_t number = 0;
        engine::Vector2 front, back;
        int32_t sizeFront = 0, sizeBack = 0;
        int32_t raster = 4;
    };
    NumberLayout Numbers() const;

    // A kit part's rectangle of the body texture, as its two layout fields give it.
    struct ClothPlace {
        engine::Vector2 corner;
        engine::Vector2 size;
    };
    // The places of the shirt, the shorts, the shoes and the logo, in that order.
    using ClothPlaceList = std::array<ClothPlace, 4>;
    ClothPlaceList ClothPlaces() const;

    // The upgrade entry at level + 1, or at the level; nothing outside the table.
    const CharacterUpgradeConfiguration* GetNextUpgradeDefinition(int32_t level) const;
    const CharacterUpgradeConfiguration* GetCurrentUpgradeDefinition(int32_t level) const;
    // A field role that is the character's own.
    bool IsRole(PlayerRole role) const;
    // The game profile's picture of the character's own court role; nothing for a role without one.
    std::shared_ptr<engine::Sprite> GetPositionSprite() const;
    // The game profile's name of the character's own court role, translated; empty for a role without one.
    std::string GetPositionString() const;
    // The small card and the big node template of the character's rarity, from the player manager's lists;
    // nothing for another rarity.
    const engine::Template* cardTemplateSmall() const;
    const engine::Template* cardTemplateBig() const;
    // The small card's older name.
    const engine::Template* templateCardSmall() const { return cardTemplateSmall(); }

    // The catalog item's custom data, when there is any, replaces the configuration and the upgrade table is
    // built from it; custom data that cannot be read, or whose lists do not agree, keeps the old one.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
    // Item id, name and configuration.
    bool Equals(const GameEngineItemDefinition* other) const override;
    int32_t GetHashCode() const override;
    std::string ToString() const;

    // The base texture scaled by textureScale with each given cloth texture (any may be missing) drawn
    // over its part's rectangle, in the order shirt, shorts, shoes, logo, then the jersey number front and
    // back; nothing without a base texture.
    std::shared_ptr<engine::Texture2D> GenerateTexture(
        const engine::Texture2D* base, const engine::Texture2D* shirt, const engine::Texture2D* shortCloth,
        const engine::Texture2D* shoes, const engine::Texture2D* logo, float textureScale) const;
    // The same over the body texture of the character template ("_BaseMap" of its body's material);
    // nothing while the template is not loaded.
    std::shared_ptr<engine::Texture2D> GenerateTexture(const engine::Texture2D* shirt,
                                                       const engine::Texture2D* shortCloth,
                                                       const engine::Texture2D* shoes,
                                                       const engine::Texture2D* logo,
                                                       float textureScale) const;
    // The character template's body texture; nothing while the template is not loaded.
    std::shared_ptr<const engine::Texture2D> TemplateBodyTexture() const;
    // Composes an outfit texture from the given items (any may be missing) over the character template's
    // body and hands it to onDone once their textures have loaded. The texture is named after the items it
    // was composed from. Without a loaded template there is no body: onDone gets nothing.
    void GenerateTextureAsync(const ClothDefinition* shirt, const ClothDefinition* shortCloth,
                              const ClothDefinition* shoes, const ClothDefinition* logo,
                              const std::function<void(std::shared_ptr<engine::Texture2D>)>& onDone) const;
    // The same texture on the model's body texture ("_BaseMap" of its material as it is now: a model that
    // wears an outfit is dressed over that one), applied to the model, then onDone; nothing (and no onDone)
    // when the model is gone by then.
    void GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model, const ClothDefinition* shirt,
                                      const ClothDefinition* shortCloth, const ClothDefinition* shoes,
                                      const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
                                      const std::function<void()>& onDone) const;

    // The digit sheet the numbers are cut from: the game profile's, else the build's own.
    static std::shared_ptr<engine::Texture2D> NumberSheet();

private:
    // The composition over a base texture (nothing without one) once the items' textures have loaded.
    void ComposeAsync(std::shared_ptr<const engine::Texture2D> base, const ClothDefinition* shirt,
                      const ClothDefinition* shortCloth, const ClothDefinition* shoes,
                      const ClothDefinition* logo,
                      std::function<void(std::shared_ptr<engine::Texture2D>)> onDone) const;
};
// The catalog's custom data sets none of its build values.
ENGINE_RECORD(CharacterDefinition);

}  // namespace courtrover
