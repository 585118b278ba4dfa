#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Material;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class AvatarNode;
class ClothNode;
class FormationDefinition;
class FormationNode;
class Player;
struct CardPackContent;
struct SeasonConfiguration;
struct StadiumDefinition;

// The card that shows one prize of a card pack, made from a template and filled from the prize. The
// pack-opening emitter flashes it (whitening its images, fading its texts) and may turn it over.
class Card : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> whitenImages;
    std::vector<engine::Ref<engine::Text>> whitenTexts;
    // The part hidden while the card shows its back; the child "Content" when not set.
    engine::Ref<engine::SceneObject> hideContent;

    void Awake() override;
    // initialValue: the player's count of the card before the pack, -1 without one.
    virtual void Set(const CardPackContent& cardPackContent, int32_t initialValue);
    virtual void Set(std::shared_ptr<Player> player, bool greyOwned);
    virtual void ShowBadgeCount(int32_t count);
    virtual void ShowItemCount(int32_t count, float percentageNormalized);
    virtual void OnStartFlashEffect();
    virtual void OnFinishFlashEffect();
    virtual void OnRemovedEffects();
    virtual void SetImagesMaterial(std::shared_ptr<engine::Material> material);
    virtual void SetTextsAlpha(float alpha);
    // Whether a caller may stop the card's clicks in that context ("PackOpen").
    virtual bool AllowDisableClicks(std::string_view context);

    void HideContent(bool hide);
    void SetImagesShaderProperties(float blend, float outline);
    engine::RectTransform* Rect() const { return rect_.Get(); }

private:
    engine::Ref<engine::RectTransform> rect_;
};

// A card-pack prize inside a pack: its count and its kind.
class CardPackCard : public Card {
public:
    engine::Ref<engine::Text> _labelAmount;
    engine::Ref<engine::Text> _labelItemName;
    std::string cardPackType;

    using Card::Set;
    void Set(const CardPackContent& content, int32_t initialValue) override;
    const std::string& CardPackType() const { return cardPackType; }
};

// The season a prize unlocks, its sunshine turning.
class SeasonCard : public Card {
public:
    engine::Ref<engine::Image> imageSunshine;
    engine::Ref<engine::Text> labelName;

    using Card::Set;
    void Set(const SeasonConfiguration& season);
    void Update() override;

    static constexpr float kSunshineDegreesPerSecond = 100;
};

// A stadium tier a prize unlocks.
class TierCard : public Card {
public:
    engine::Ref<engine::Image> imageStadium;
    engine::Ref<engine::Text> labelName;

    using Card::Set;
    void Set(const StadiumDefinition& stadium);
};

// The bonus card of a pack: its badge marks that a video gives it.
class BonusCard : public Card {
public:
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::SceneObject> badge;

    void DisableVideo();
};

// Piggy-bank points a pack adds: the points, and, opened, the bank's remaining time; its button stays
// clickable on the pack-opening screen.
class PiggyBankPointsCard : public Card {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::SceneObject> inlay;
    engine::Ref<engine::SceneObject> inlayOpen;
    engine::Ref<engine::Text> labelExpireTime;
    engine::Ref<engine::SceneObject> panelExpireTime;
    engine::Ref<engine::SceneObject> labelFull;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> imageOpen;
    engine::Ref<engine::Image> imageBackground;
    std::shared_ptr<engine::Sprite> backgroundGold;
    bool showOpen = false;
    int32_t lastSecondsRemaining = -1;
    float timeBeforeUpdateExpireTime = 0;
    // The piggy bank's whole seconds to its expiry, -1 without one.
    std::function<int32_t()> secondsRemaining;

    static constexpr float kExpireTimeCheckSeconds = 0.5f;

    void SetPoints(const std::string& points);
    void ShowOpen(bool show, bool canOpenShop, bool colorBackground);
    bool AllowDisableClicks(std::string_view context) override;
    // Where the flying piggy points start: the closed inlay while it shows, else the open one.
    engine::Vector3 GetPackOpenPigSpawnPosition() const;
    void Update() override;

private:
    void UpdateExpireTime();
};

// An avatar prize: the avatar's node, its "new" badge while the player does not own it, its group below.
class AvatarCard : public Card {
public:
    engine::Ref<AvatarNode> avatarNode;

    using Card::Set;
    // An avatar the service does not know is logged and leaves the card as it is.
    void Set(const CardPackContent& content, int32_t initialValue) override;
};

// A cloth prize: the cloth's node, unlocked and unselected, its readable name below.
class ClothCard : public Card {
public:
    engine::Ref<ClothNode> clothNode;

    using Card::Set;
    // A cloth the service does not know, or one without its catalogue entry, is logged and leaves the card
    // as it is.
    void Set(const CardPackContent& content, int32_t initialValue) override;
};

// A formation prize: the formation's node, its "new" badge as the maker asks.
class FormationCard : public Card {
public:
    engine::Ref<FormationNode> formationNode;

    using Card::Set;
    void Set(std::shared_ptr<FormationDefinition> formationDefinition, bool showNew);
    // The flash also whitens the node's first raw image (a field drawn as a picture).
    void SetImagesMaterial(std::shared_ptr<engine::Material> material) override;
};

// The league tiers a prize unlocks: the picture of the player's own league, when there are leagues.
class LeagueTierCard : public Card {
public:
    engine::Ref<engine::Image> imageLeague;

    void Awake() override;
};

// Unlock cards: the template alone.
class FlagsCard : public Card {};
class TournamentsCard : public Card {};
class WinStreakCard : public Card {};

}  // namespace courtrover
