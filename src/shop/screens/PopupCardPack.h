#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "shop/VictoryCardPack.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class Button;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

// The popup of one victory pack: its name, tier, cards and the most coins and gems it can hold, the time
// it still needs to unlock, and the button that opens it now, for the gems the time left is worth while it
// is still locked. The back end prices and refuses; a refusal for lack of gems opens the shop on them.
class PopupCardPack : public Menu {
public:
    // The box of the pack's look.
    engine::Ref<engine::Image> imageCardPack;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Text> labelCards;
    engine::Ref<engine::Text> labelPrizes;
    engine::Ref<engine::Text> labelUnlockTime;
    engine::Ref<engine::Button> buttonOpenNow;
    engine::Ref<engine::Text> labelOpenNow;
    // The gems the open-now button costs; hidden once the pack is unlocked.
    engine::Ref<engine::Text> labelOpenNowPrice;

    // Set while the popup closes to open its pack, so that the screen below waits for the opening.
    bool opensCardPack = false;
    std::optional<VictoryCardPack> cardPack;

    static constexpr float kTimeUpdateSeconds = 0.5f;

    void Awake() override;
    void OnMenuOpening() override;
    void Set(const VictoryCardPack& pack);
    // Opens an unlocked pack at once; otherwise asks the back end to open it for its gems.
    void OnOpenNowClicked();
    void OnCloseClicked();

    static const layout::Node& Layout();

private:
    void UpdateTime();
    void OpenPack();
    void ReportSkippedTimer() const;
    void OnPurchaseFailed();
};

}  // namespace courtrover
