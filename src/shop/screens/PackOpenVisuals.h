#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "shop/CardPackContentExchange.h"

namespace engine {
class Animator;
class AudioClip;
class GridLayoutGroup;
class Image;
class Material;
class SceneObject;
class Sprite;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class BloopEffect;
class Card;
class ConfettiEffect;
class CurrencyCard;
class PanelAnimation;
struct CardPack;

// Holds one shown card: flashes it white as it comes, and flips it about its vertical axis into the coin or
// gem card a duplicate is exchanged for (or into the prize a bonus video gave). The new card takes the old
// one's place at 90 degrees, edge-on, so it is never seen mirrored.
class PackOpenCardEmitter : public engine::Component {
public:
    enum class RotationState : int32_t { None = 0, Forward = 1, Backward = 2 };
    enum class FlashState : int32_t { None = 0, FadeOut = 1 };

    const engine::Template* prefabGemCard = nullptr;
    const engine::Template* prefabCoinCard = nullptr;
    engine::Ref<CurrencyCard> instantiatedCurrencyCard;
    CardPackContentExchange exchangedPrize;
    bool needsExchange = false;
    bool triggeredFlyOver = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Component> exchangeCard;
    engine::Ref<engine::Transform> cardHolder;
    // The card shown: a Card, or a player's card, which is a widget of the collection's own.
    engine::Ref<engine::Component> shownCard;
    // The shown card when it is a Card.
    engine::Ref<Card> card;
    bool handledVisualCurrencyIncrement = false;
    engine::Ref<BloopEffect> bloopEffect;
    float flashGradient = 0;
    std::shared_ptr<engine::Material> materialGradientWhite;
    float flashSpeed = 1;
    bool isInResult = false;
    bool isLocked = false;
    bool isBonus = false;
    float timeActive = 0;
    float rotationY = 0;
    RotationState rotationState = RotationState::None;
    FlashState flashState = FlashState::None;
    // The burst of sparks a new card comes out of: a particle system drawn as small pictures.
    engine::Ref<ConfettiEffect> particleExplode;
    float rotationSpeed = 450;
    float cardScale = 1;

    static constexpr float kFlashStart = 1.25f;
    static constexpr float kSwapAngle = 90;

    void AddCard(engine::Component& newCard, float scale, bool doFlash, bool doParticleExplode, bool doBloop);
    void SetCardScale(float scale);
    void Flash();
    void SpeedUpFlash() { flashSpeed = 2; }
    bool IsFlashing() const { return flashState == FlashState::FadeOut; }
    void SetupExchangedPrize(const CardPackContentExchange& exchange);
    bool NeedsExchange() const { return needsExchange; }
    const CardPackContentExchange& GetExchangedPrize() const { return exchangedPrize; }
    // Makes the coin or gem card and flips the shown card into it.
    void ExchangeToCurrency();
    void ExchangeToCard(engine::Component& newCard);
    // Starts the flip.
    void Exchange();
    void OnAddToResult() { isInResult = true; }
    bool ContainsPoint(engine::Vector2 point, float tolerance) const;
    // Stops every click under the target (the card holder by default).
    void DisableCardClicks(engine::SceneObject* target);
    void RemoveEffects();
    // Ends what is still moving: a pending exchange is made now, a player card shows its final count.
    void FinalizeCard();

    void Awake() override;
    void Update() override;

private:
    // Draws the flash at that strength: the card's images blend toward white by it (through their material's
    // gradient, and in their own colour for a window that draws no such material), its texts show as it
    // fades.
    void DrawFlash(float value);
    void EndFlash();
    void ApplyRotation();
    void SwapCards();

    // The colours of the flashed card's images before the flash.
    std::vector<std::pair<engine::Ref<engine::Image>, engine::Color>> unflashedColors_;
};

// One box look: its images (whole and the two halves that split), its sounds and the trigger that opens it.
class PackOpenCardPack : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::Image> _imagePack;
    engine::Ref<engine::Image> _imagePackUpperHalf;
    engine::Ref<engine::Image> _imagePackLowerHalf;
    engine::Ref<engine::Animator> animator;
    std::string description;
    std::shared_ptr<engine::AudioClip> audioClipAppear;
    std::shared_ptr<engine::AudioClip> audioClipWobble;
    std::shared_ptr<engine::AudioClip> audioClipOpen;
    std::string animationTriggerOpen;
    std::shared_ptr<engine::Sprite> _spriteCardPack;
    std::shared_ptr<engine::Sprite> _spriteCardPackUpperHalf;
    std::shared_ptr<engine::Sprite> _spriteCardPackLowerHalf;

    // A seasonal pack takes its season's images; the catalogue's placeholder never replaces the box's own.
    void SetImages(const CardPack& pack);
    void OnAnimationWobble();
    void Explode();

    // The box's animator calls "OnAnimationWobble" as the box squashes.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The pack's name and tier over the box.
class PackOpenDescription : public engine::Component {
public:
    engine::Ref<engine::Text> labelPackName;
    engine::Ref<engine::Text> labelTier;

    void Set(const CardPack& pack, const PackOpenCardPack* box);
};

// One layout of the result grid, for up to maxCards cards.
struct PackOpenGridSetting {
    int32_t maxCards = 0;
    engine::Vector2 cellSize;
    engine::Vector2 cellSpacing;
    float cardScale = 1;
    // Left, right, top, bottom.
    int32_t padding[4] = {0, 0, 0, 0};
};

// The grid of every card of the pack once it is open.
class PackOpenPanelResult : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<PanelAnimation> panelAnimation;
    // In order of preference: the first that fits the cards is used.
    std::vector<PackOpenGridSetting> gridSettings;

    // The bonus card is drawn this much larger than the others.
    static constexpr float kBonusScale = 1.075f;
    // The width the rows are laid out in.
    static constexpr float kRowWidth = 2436;
    static constexpr float kBonusClickTolerance = 25;

    void Clear(bool hide);
    void Show(bool show);
    void Add(engine::Transform& emitter);
    int32_t GetItemCount() const;
    bool IsClickOnBonusCard(engine::Vector2 screenPosition) const;
    void LockBonusCard();
    PackOpenCardEmitter* GetBonusCardEmitter() const;
    void RemoveEmitterEffects();
    void FinalizeCards();

    std::vector<PackOpenCardEmitter*> Emitters() const;
    static int32_t CardsPerRow(const PackOpenGridSetting& setting);

private:
    void Apply(const PackOpenGridSetting& setting);
};

// The background and stripe colours of one rarity, and the brightness its background starts from.
struct PackOpenColorScheme {
    std::shared_ptr<engine::Material> material;
    engine::Color stripeColor = engine::Color::White();
    engine::Color backgroundColor = engine::Color::White();
    float initialHueBright = 1;
    std::shared_ptr<engine::Material> materialWork;

    static constexpr const char* kBrightness = "_HsvBright";

    void Initialize();
    void Reset();
};

// A balance of the screen's header that counts up to its target.
class PackOpenCurrencyPanel : public engine::Component {
public:
    engine::Ref<engine::Text> labelValue;
    engine::Ref<engine::Image> imageCurrency;
    int32_t value = 0;
    int32_t targetValue = 0;
    float countTime = 0.5f;

    void SetValue(int32_t amount);
    void CountTo(int32_t target);
    // The shown amount, counted so far.
    int32_t ShownValue() const { return static_cast<int32_t>(shown_ + 0.5f); }

    void Update() override;

private:
    void Show();
    float shown_ = 0;
    float speed_ = 0;
};

}  // namespace courtrover
