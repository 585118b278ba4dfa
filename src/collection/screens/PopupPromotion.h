#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/EnumNames.h"
#include "ui/GameEngineMenu.h"
#include "ui/ISkipMenu.h"

namespace engine {
class Button;
class RawImage;
class SceneObject;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class PopupPromotion;
class PopupPromotionNode;
class PromotionDebugView;

// The page layouts a promotion names in its CustomData.Template.
enum class PromotionTemplateType : int32_t {
    Single = 0,
    SingleCentered = 1,
    SingleDetailed = 2,
    SingleDetailedCompare = 3,
    DoubleVertical = 4,
    DoubleHorizontal = 5,
    DoubleDetailed = 6,
    RequestAction = 7,
};
ENGINE_ENUM_NAMES(PromotionTemplateType, Single, SingleCentered, SingleDetailed, SingleDetailedCompare,
                  DoubleVertical, DoubleHorizontal, DoubleDetailed, RequestAction);

// The kinds of offer a layout shows, each placing its cards in its own areas.
enum class PromotionItemKind : int32_t {
    SingleHorizontal,
    DoubleHorizontal,
    DoubleHorizontalDetailed,
    SingleDetailed,
    DoubleVertical,
};

// Where an offer's cards go: the area of each card, by its index, for n cards.
enum class PromotionCardArea : int32_t { Left, Top, Middle, Bottom };
std::vector<PromotionCardArea> PromotionCardPlacement(PromotionItemKind kind, int32_t cards);

// The price button of an offer: its price ("CLAIM FREE" for a free one), or greyed out "YOURS" once taken.
class ButtonPromotionItem : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelPrice;

    void Set(const ShopItem& shopItem);
    void DisableAndGreyOut(const ShopItem& shopItem);
};

// One offer of a page: its header, its cards in their areas, its discount badge and its price button.
class PromotionItem : public engine::Component {
public:
    static constexpr int32_t MAX_CARDS = 6;
    PromotionItemKind kind = PromotionItemKind::SingleHorizontal;
    int32_t _maxAmountCards = MAX_CARDS;
    engine::Ref<engine::Text> _labelHeader;
    engine::Ref<ButtonPromotionItem> _buttonPurchase;
    engine::Ref<engine::SceneObject> _badgeDiscountView;
    engine::Ref<engine::Text> _labelDiscount;
    // The areas by PromotionCardArea, each holding its card slots.
    std::vector<engine::Ref<engine::Transform>> _areas;
    std::shared_ptr<ShopItem> _shopItem;
    engine::Ref<PopupPromotionNode> node;

    void Set(std::shared_ptr<ShopItem> shopItem, const Promotion& promotion, int32_t cards);
    void OnPurchaseClicked();
    // The cards shown, in their areas' order.
    int32_t ShownCards() const;
};

// A page's layout: background, header, countdown and the offers it needs.
class PromotionTemplate : public engine::Component {
public:
    PromotionTemplateType _templateType = PromotionTemplateType::Single;
    engine::Ref<engine::RawImage> _background;
    engine::Ref<engine::Text> _labelHeader;
    engine::Ref<engine::Text> _labelExpire;
    std::vector<engine::Ref<PromotionItem>> _items;

    // Fills the header and each offer in its place.
    void UpdatePromotion(const Promotion& promotion, PopupPromotionNode& node);
    // "{0}" translated with the short remaining time ("NOW" at 0); an empty text hides the countdown.
    void SetRemainingTime(int32_t seconds);
    void HideRemainingTime();
    void SetRemainingTimeStyle(const std::optional<GameEngineStyle>& style);
    void SetBackgroundTexture(std::shared_ptr<engine::Texture2D> picture);
    void FreeResources();
    // The promotion has that many offers, each a pack with content the client can show.
    static bool IsPromotionItemCountValid(const Promotion& promotion, int32_t required);
    static bool IsPromotionItemValid(const ShopItem& item);
};

// One page of the popup: a promotion in the layout it names, its picture, its countdown.
class PopupPromotionNode : public engine::Component {
public:
    static constexpr float kUpdateSeconds = 0.5f;
    // The layouts of the build, each with the kind it is for.
    std::vector<std::pair<PromotionTemplateType, const engine::Template*>> _promotionTemplates;
    engine::Ref<engine::SceneObject> _panelSpinner;
    // Shows the page's store and promotion name outside production builds.
    engine::Ref<PromotionDebugView> _debugView;
    engine::Ref<engine::Transform> _content;
    engine::Ref<PromotionTemplate> _promotionTemplate;
    std::shared_ptr<Promotion> _promotion;
    engine::Ref<PopupPromotion> _popupPromotion;
    bool didPopup = false;
    bool debugExpired = false;
    bool debugInsufficientFunds = false;

    void Awake() override;
    void OnDestroy() override;
    void SetPromotion(std::shared_ptr<Promotion> promotion, bool showImmediately);
    void UpdatePromotion();
    virtual void UpdateTime();
    virtual void SetExpired();
    void Popup();
    void OnCloseClicked();
    void OnPurchaseItem(const std::shared_ptr<ShopItem>& shopItem);
    void FreeResources();
    // The page's picture arrived (none: the spinner stays).
    void OnPicture(std::shared_ptr<engine::Texture2D> picture);

private:
    void LoadPicture(bool showImmediately);
};

// The promotion offers, a page each in the order of their OrderPopup, with previous and next and a row of
// page marks. Showing a page tells the back end it popped up; the popup leaves only once those reports ended.
class PopupPromotion : public Menu, public ISkipMenu {
public:
    static const layout::Node& Layout();
    static void RegisterTemplates();
    static constexpr const char* kNodeTemplate = "PopupPromotionNode";
    static constexpr const char* kToggleTemplate = "PopupPromotionToggle";
    static constexpr const char* kUpdatingText = "UPDATING";

    // Nothing leads the player away from a promotion.
    bool CanSkip(const std::string&) const override { return false; }

    engine::Ref<engine::Transform> scrollRect;
    engine::Ref<engine::Transform> transformPagination;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrev;
    const engine::Template* templatePromotionNode = nullptr;
    const engine::Template* templatePaginationToggle = nullptr;

    // Read when the popup opens: the promotion to show first and how it was opened.
    std::optional<Promotion> initialPromotion;
    PromotionContext context = PromotionContext::MainMenu;
    PromotionImpression impression = PromotionImpression::Click;
    int32_t markAsPopedUpInProgress = 0;
    std::function<void()> onClose;

    std::vector<engine::Ref<PopupPromotionNode>> pages;
    std::vector<engine::Ref<engine::SceneObject>> toggles;
    size_t currentPage = 0;

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;

    void BuildPromotions();
    void AddPromotion(std::shared_ptr<Promotion> promo);
    void UpdateButtons();
    PopupPromotionNode* GetPopupPromotionNode(const Promotion& promo) const;
    PopupPromotionNode* CurrentNode() const;
    void PromotionPopedUp(PopupPromotionNode* node);
    void MarkAsPopedUp(Promotion& promotion);
    void Close(bool notifyOnPoped);
    void PromotionRemove(PopupPromotionNode& node);
    size_t GetPromotionsCount() const { return pages.size(); }
    void PromotionClose(PopupPromotionNode& node);
    void ShowPage(size_t index);
    void OnNextClicked();
    void OnPrevClicked();
    void OnBackClicked();

    using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    // Queues a page's disk read; the reads run one after another, a picture decoded a frame at most.
    void ReadPagePicture(std::string url, PictureCallback onRead);

private:
    struct PagePicture {
        std::string url;
        PictureCallback onRead;
    };
    std::deque<PagePicture> _pagePictures;
    engine::RoutineHandle _pagePictureReader;

    engine::Routine ReadPagePictures();
    void ClearPages();
};

}  // namespace courtrover
