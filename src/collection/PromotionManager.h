#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "collection/Promotions.h"
#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class GameEngineStoreItem;

// The player's active promotions as the back end sets them up: their pictures, when one pops up by itself,
// their order in the popup and the shop, the main menu's rotating badge and the reminder before one ends.
class PromotionManager : public GameEngineSingleton<PromotionManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* KEY = "Promotions";
    static constexpr float kBadgeTick = 0.5f;

    // The current record; none before the first one arrives.
    std::optional<Promotions> promotions;
    // Caps the cards one offer shows; 0 is no cap.
    int32_t _limitPromotionContent = 0;
    std::optional<std::string> _currentPromotionBadgeStore;
    double _currentPromotionBadgeTimeLeft = 0;
    bool _isPromotionBadgeExpired = false;

    // Raised when a promotion may have become ready.
    static inline engine::Event<PromotionManager> onPromotionReady;

    // The badge ticks from the manager's creation.
    void Awake() override;

    // The sign-in's "Promotions": taken only once the catalog came, since the offers bind to its items;
    // before it the previous list stays.
    void OnUserDataReceived(const Promotions& record);
    static bool CatalogReceived();
    void UpdatePromotions(const Promotions& update) { RebuildPromotions(update); }
    void RebuildPromotions(const std::optional<Promotions>& update);

    void LoadResources();
    void FreeResources();

    const std::vector<std::shared_ptr<Promotion>>& Active() const;
    std::shared_ptr<Promotion> GetAutoPopupPromotion() const;
    std::vector<std::shared_ptr<Promotion>> GetPopupPromotions() const;
    std::vector<std::shared_ptr<Promotion>> GetPromotionsSorted() const;
    Promotion* GetPromotionWithStore(const std::string& store) const;
    std::shared_ptr<Promotion> GetPromotionForItemId(const std::string& itemId) const;

    std::shared_ptr<Promotion> GetPromotionBadge();
    std::shared_ptr<Promotion> GetPromotionWithStoreNext(const std::string& store) const;
    void UpdatePromotionBadge();
    void ResetPromotionBadgeTime(const Promotion* promo);

    // Each reminder due before a promotion ends: seconds from now and its text.
    using NotificationSink = std::function<void(int32_t fireInSeconds, const std::string& text)>;
    void ScheduleLocalPushNotifications(const NotificationSink& schedule) const;

    // "PromotionEvent", sent only when the title data's game settings ask for promotion events.
    void SendPromotionEvent(const std::string& action, const Promotion& promo, PromotionContext context,
                            PromotionImpression impression);
    void SendPromotionEvent(const std::string& action, const Promotion& promo, const ShopItem* shopItem,
                            const GameEngineStoreItem* storeItem);
    // "PromotionRedeem": the promotion's free offers; onDone after the answer, whatever it was.
    void Redeem(const Promotion& promo, std::function<void()> onDone);

    int32_t LimitPromotionContent(int32_t contentCount, int32_t templateCount,
                                  std::optional<int32_t> maxItems) const;
    void NotifyPromoReady(const Promotion*) { onPromotionReady.Raise(); }

private:
    static constexpr const char* kBadgeTickName = "UpdatePromotionBadge";
};

}  // namespace courtrover
