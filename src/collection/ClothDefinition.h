#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ItemDefinition.h"
#include "collection/Cloth.h"
#include "collection/Hands.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/GameEngineAddressablesAssetReference.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"

namespace courtrover {

// What a cloth's catalog custom data says of it.
struct ClothConfiguration {
    int32_t Tier = 0;
    // A rarity's name ("Epic"); a name outside Common..Mythical shows the Common frame.
    std::optional<std::string> Rarity;
    int32_t Price = 0;
    // The rank that unlocks the item by itself; 0 for an item only the owned list gives.
    int32_t Locked = 0;
    // The item's colour names; the stadium's fires take the first of the user team's jersey.
    std::optional<std::vector<std::string>> Colors;
    // A country's item: the cloth screen lists these after the others.
    bool IsCountry = false;
    std::string MinVersion = "0.0.0";
    int32_t Distribution = 0;
    // A jersey's cheerleader colours as HTML colour texts: overlay first, details second.
    std::optional<std::vector<std::string>> cheerLeadersColors;

    bool operator==(const ClothConfiguration&) const = default;
};
ENGINE_RECORD(ClothConfiguration, Tier, Rarity, Price, Locked, Colors, IsCountry, MinVersion, Distribution,
              cheerLeadersColors);

// One cosmetic item of the catalogue: a kit part, a ball, a mascot, cheerleaders, a celebration or a dunk.
// The clothes are build data; the catalog fills in their prices and custom data.
class ClothDefinition : public ItemDefinition {
public:
    Cloth::ClothType clothType = Cloth::ClothType::None;
    GameEngineAddressablesAssetReferenceSprite assetReferenceClothPreview{engine::AssetReference()};
    // The cloth's texture; a ball cloth's is the ball's texture.
    GameEngineAddressablesAssetReferenceTexture2D assetReferenceClothTexture{engine::AssetReference()};
    ClothConfiguration clothConfiguration;

    // The base, then the custom data (when not blank) as the configuration.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
    // The card frame of the configuration's rarity ("EquipmentCard/Epic"); Common for any other.
    std::string GetRaritySprite() const;
};

// What a dunk animation does: its clip, the flight, the hang on the ring and the slow motion.
class ClothDunkDefinition : public ClothDefinition {
public:
    // The animator state of the dunk: the name of one of the characters' dunk animation states.
    std::string animationName;
    // The ball follows the model's ball pivot instead of the dunking hand.
    bool useAnimationBallPivot = false;
    float jumpHeightFactor = 1;
    // Degrees the dunker turns during the flight.
    float jumpRotate = 0;
    float dunkAnimMultiplier = 1;
    // Seconds the dunker hangs on the ring; 0 for none.
    float hangTime = 0;
    float hangAnimMultiplier = 1;
    float hangHeightCorrection = 0;
    float hangDistanceCorrection = 0;
    // Seconds of the hang before the ring bends.
    float hangForceDelay = 0;
    bool hangSwapHands = false;
    Hands hangHand = Hands::Both;
    // The time scale of the dunk's slow motion; 0 for the standard 0.8.
    float slowMoTimeStep = 0;
};

// The build data lists a dunk's values under these names.
ENGINE_RECORD(ClothDunkDefinition, animationName, useAnimationBallPivot, jumpHeightFactor, jumpRotate,
              dunkAnimMultiplier, hangTime, hangAnimMultiplier, hangHeightCorrection, hangDistanceCorrection,
              hangForceDelay, hangSwapHands, hangHand, slowMoTimeStep);

class ClothCelebrationDefinition : public ClothDefinition {
public:
    // The animator state of the celebration; empty plays the character's own emotion state.
    std::string animationName;
};

class ClothMascotDefinition : public ClothDefinition {
public:
    GameEngineAnimatedCharacterAddressable animatedCharacterAddressable{engine::AssetReference()};
};

class ClothCheerleaderDefinition : public ClothDefinition {
public:
    GameEngineAnimatedCharacterAddressable animatedCharacterAddressable{engine::AssetReference()};
};

class ClothShirtDefinition : public ClothDefinition {
public:
    // The cheerleaders' overlay colour first, their details colour second.
    std::vector<engine::Color> cheerLeadersColors;

    // A configuration with cheerleader colours replaces them, one per text (white for a text that is no
    // HTML colour); without any the build's colours stay.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
};

class ClothBallDefinition : public ClothDefinition {
public:
    // Euler angles of the ball in previews.
    engine::Vector3 previewRotation;
};

// The catalog's custom data sets none of these kinds' build values (a dunk's are read from the build data
// under the names above).
ENGINE_RECORD(ClothDefinition);
ENGINE_RECORD(ClothCelebrationDefinition);
ENGINE_RECORD(ClothMascotDefinition);
ENGINE_RECORD(ClothCheerleaderDefinition);
ENGINE_RECORD(ClothShirtDefinition);
ENGINE_RECORD(ClothBallDefinition);

// A team kit; the catalog never makes or fills one.
class KitDefinition : public ItemDefinition {};
ENGINE_RECORD(KitDefinition);

}  // namespace courtrover
