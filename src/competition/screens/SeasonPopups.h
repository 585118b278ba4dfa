#pragma once

#include <optional>
#include <vector>

#include "competition/Season.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;
class PanelPerks;
class PanelSeasonTime;

// The season pass's popups share the pass purchase, the time rule that closes a popup no longer in
// season, and a guard that lets a popup's own server call finish before it closes.
class PopupSeasonPass : public Menu {
public:
    static constexpr float kTimeSeconds = 0.25f;

    std::optional<Season> joinedSeason;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelSubHeader;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Button> buttonOk;
    engine::Ref<PanelSeasonTime> panelSeasonTime;
    bool requestClose = false;
    bool updateInProgress = false;
    engine::Ref<engine::Text> labelPurchaseButton;
    // The season's preview picture, where the popup shows one.
    engine::Ref<GameEngineAddressableImage> addressableImageSeasonPreview;

    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;
    virtual void UpdateSeasonTime() {}
    virtual void OnButtonOkClicked() { OnBackClicked(); }

    // Loads the season's preview picture from its address, kept in the cache for good.
    void SetSeasonPreview(const SeasonConfiguration& season);
    void OnPurchaseClicked();
    void OnPurchase();
    void OnBackClicked();

protected:
    // The popup's call is under way until its answer; a close asked for meanwhile waits for it.
    void BeginUpdate();
    void EndUpdate();
    // The time rule: the popup closes once the joined season is gone, expired, or (unless it is an
    // end-of-season popup) has ended before its end-of-season popup was shown.
    // No joined season to show, or its collect window closed.
    static bool OutOfSeason();
    void CloseWhenOutOfSeason(bool endOfSeasonPopup);
    void Show(const engine::Ref<engine::Button>& button, bool shown);
    void SetHeaders(const std::string& header, const std::string& subHeader);
};

class PopupSeasonPassUpcoming : public PopupSeasonPass {
public:
    engine::Ref<engine::Text> labelSeasonUpcoming;

    static const layout::Node& Layout();
    void OnMenuOpen() override;
    void UpdateSeasonTime() override;
};

class PopupSeasonPassStartOfSeason : public PopupSeasonPass {
public:
    bool DidClickPlayNow = false;

    static const layout::Node& Layout();
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void UpdateSeasonTime() override { CloseWhenOutOfSeason(false); }
    void OnButtonOkClicked() override;
};

class PopupSeasonPassInfo : public PopupSeasonPass {
public:
    static const layout::Node& Layout();
    void OnMenuOpen() override;
    void UpdateSeasonTime() override { CloseWhenOutOfSeason(false); }
};

class PopupSeasonPassPurchase : public PopupSeasonPass {
public:
    engine::Ref<PanelPerks> panelPerks;

    static const layout::Node& Layout();
    void OnMenuOpen() override;
    void UpdateSeasonTime() override { CloseWhenOutOfSeason(false); }
};

class PopupSeasonPassRankUp : public PopupSeasonPass {
public:
    engine::Ref<engine::Text> labelRank;
    engine::Ref<engine::RectTransform> content;

    static const layout::Node& Layout();
    void OnMenuOpen() override;
    void UpdateSeasonTime() override { CloseWhenOutOfSeason(false); }
};

class PopupSeasonPassEndOfSeason : public PopupSeasonPass {
public:
    static const layout::Node& Layout();
    void OnMenuOpen() override;
    void UpdateSeasonTime() override { CloseWhenOutOfSeason(true); }
};

class PopupSeasonPassEndOfSeasonUpSell : public PopupSeasonPassEndOfSeason {
public:
    engine::Ref<engine::RectTransform> content;

    static const layout::Node& Layout();
    void OnMenuOpen() override;
};

// The premium rewards reached that the pass would still unlock, one line each, under the content.
void ListPremiumUpsell(engine::Transform* content, const Season& season);

}  // namespace courtrover
