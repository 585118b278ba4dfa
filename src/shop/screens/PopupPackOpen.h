#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "shop/CardPack.h"
#include "shop/Rarity.h"
#include "shop/screens/PackOpenModule.h"
#include "shop/screens/PackOpenVisuals.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class Card;
class CoinSpawner;
class ImpactEffect;
class PackOpenSequencer;
class PanelCountCards;
class PanelPiggyPoints;
class StripeAnimation;
class TipTapPanel;

// Registers the templates of the screen's emitters, bonus card and box.
void RegisterPackOpenTemplates();

// Opens a list of card packs one after another: for each pack, its box, a card per prize (duplicates
// turned into coins or gems), the result grid with the bonus card a video gives, and the redeem that tells
// the back end the pack was opened. Calls the caller back once the last pack is done.
class PopupPackOpen : public Menu {
public:
    engine::Ref<PackOpenSequencer> packOpenSequencer;
    // Seconds before each automatic click; -1 for none.
    float autoClickTime = -1;
    bool allowMenuRequestInResult = false;
    bool instantResult = false;
    engine::Ref<engine::Transform> content;
    engine::Ref<ImpactEffect> impactEffect;
    engine::Ref<engine::Animator> animatorContent;
    engine::Ref<StripeAnimation> stripeAnimation;
    const engine::Template* prefabCardEmitter = nullptr;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::SceneObject> buttonSimulateResult;
    engine::Ref<PackOpenPanelResult> resultPanel;
    std::shared_ptr<CardPack> cardPack;
    CardPackList cardPacks;
    engine::Ref<PackOpenDescription> packOpenDescription;
    engine::Ref<TipTapPanel> tipTapPanel;
    engine::Ref<engine::Transform> packOpenCardPackHolder;
    const engine::Template* prefabBonusCard = nullptr;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<CoinSpawner> gemSpawner;
    engine::Ref<CoinSpawner> pigSpawner;
    engine::Ref<engine::Transform> currencySpawnerInterim;
    int32_t cardPackIndex = -1;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<PackOpenCurrencyPanel> panelCurrencyGM;
    engine::Ref<PackOpenCurrencyPanel> panelCurrencyCN;
    engine::Ref<PanelPiggyPoints> panelPiggyPoints;
    // Indexed by rarity.
    std::vector<PackOpenColorScheme> colorSchemes;
    PackOpenColorScheme* activeColorScheme = nullptr;
    bool hueUp = false;
    float hsvBright = 1;
    engine::Ref<PanelCountCards> panelCountCards;
    std::vector<GameEngineAnalyticsPrizeExchange> analyticsPrizeExchanges;
    engine::Ref<PackOpenCardEmitter> activeCardEmitter;
    engine::Ref<engine::Transform> cardEmitters;
    // Told true after the last pack.
    std::function<void(bool)> onFinished;
    // The card count or balance of each prize before the pack, one entry per prize.
    std::vector<std::pair<const CardPackContent*, int32_t>> prizesInitialValues;
    engine::Ref<PackOpenCardPack> packOpenCardPack;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::SceneObject> emitEffectsBack;
    bool firstPiggyPointsReceived = false;

    // The brightness a boost starts from, and how fast it falls.
    static constexpr float kBoostBrightness = 2;
    static constexpr float kBrightnessFallPerSecond = 2.5f;
    // A duplicate turns into coins or gems this long after it shows; the coins or gems fly this long.
    static constexpr float kExchangeDelay = 0.75f;
    static constexpr float kFlightSeconds = 2;
    static constexpr int32_t kCoinsFlying = 10;
    static constexpr int32_t kGemsFlying = 5;
    static constexpr int32_t kPigsFlying = 5;
    static constexpr float kPigFlightDelay = 0.25f;
    static constexpr float kFadeOutSpeed = 1.5f;

    // The templates the screen makes its emitters, bonus card and basic box from.
    static constexpr const char* kEmitterTemplate = "PackOpenCardEmitter";
    static constexpr const char* kBonusCardTemplate = "PackOpenBonusCard";
    // The box templates are this followed by the look ("PackOpenCardPackGold").
    static constexpr const char* kBoxTemplate = "PackOpenCardPack";

    static const layout::Node& Layout();

    // Stores what to open and how.
    void Set(CardPackList packs, float clickTime, bool instant, std::function<void(bool)> finished,
             bool allowMenuRequest);

    void Awake() override;
    void Update() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    // Controls and animation events.
    void OnScreenClicked();
    void OnBonusCardClicked();
    void OnPiggyPointsCardClicked();
    void OnBackClicked();
    void OnSimulateResultClicked();
    void FadeOutStripes();
    void DoOutro();
    void ClosePanelIn(float delay);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // What the steps draw with.
    void SetColorScheme(Rarity rarity, bool boostHue);
    void SetColorScheme(int32_t index, bool boostHue);
    void SetColorScheme(PackOpenColorScheme& scheme, bool boostHue);
    void ResetActiveColorScheme();
    void ShowCountCards(bool show);
    void CountDownCards();
    void ShowSimulateResultButton(bool show);
    void ShowBoxHolder(bool show);
    void SetContentTrigger(const std::string& trigger);
    void SetStripeSpeed(float speed);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    // A new emitter at the emitters' spawn point, last among them; it becomes the active one.
    PackOpenCardEmitter* MakeCardEmitter();
    // The prize's card (a Card or a player's card), added to the emitter when one is given; a duplicate is
    // set up for its exchange.
    engine::Component* SetCardForPrize(CardPackContent& prize, PackOpenCardEmitter* emitter,
                                       bool withEffects = true);
    void SetPrizeDescription(const CardPackContent& prize, Rarity rarity);
    void HandleVisualCurrencyIncrement(float updateTime);
    void DestroyActiveCardEmitter();
    void RemoveActiveCardEmitter();
    void UpdatePiggyPointsBar();
    void AddBonusCardToResult();
    void MakePiggyPointCardOpenableOnConditions();
    void ShowResultPanel();
    void ExchangeBonusCard();
    void NavigateToPiggyBankOnClose();
    bool IsHandlingLastCardPack() const;
    void DoImpactEffect();
    GameEngineMenu* GetParentMenu();
    void WritePackOpenEvent(const std::string& eventName, const std::optional<std::string>& parameter = {});
    void CheckBotRules();
    void SendAnalytics(int32_t piggyPointsPrev);
    // Makes the box of a look under the box holder; none when neither it nor the basic box is in the
    // catalogue.
    PackOpenCardPack* ShowBox(const std::string& look);

    bool DoNextCardPack();
    void ClosePanel();

    // The bodies of the diagnostic events.
    engine::Json CommonEventBody(const std::optional<std::string>& parameter) const;
    engine::Json OpenEventBody() const;

private:
    void Reset();
    // The header's balances as the account holds them when the screen opens.
    void ShowBalances();
    void RememberInitialValues();
    void RemoveBox();
    void OnSequenceFinished();
    void CheckChangeEmitterToCurrency();
    void CheckSpawnPigPoints();
    void UpdateBrightness(float frameTime);
    void HandleRepeatedPrize(CardPackContent& prize, PackOpenCardEmitter* emitter);
    void CountUpCurrencyValue(PackOpenCurrencyPanel* panel, int32_t addValue, float updateTime);
    PackOpenCurrencyPanel* PanelOf(const CardPackContentExchange& exchange) const;
    void FlyCurrency(const CardPackContentExchange& exchange, PackOpenCardEmitter& emitter);
    int32_t InitialValueOf(const CardPackContent& prize) const;
    bool EventsWanted() const;
    void NavigateMenuOnClose(const std::string& menu);

    bool closing_ = false;
};

}  // namespace courtrover
