#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "shop/VictoryCardPack.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace courtrover {

class FTUEMask;

namespace layout {
class Node;
}

// The popup of one victory pack: its name, tier, cards, the most coins and gems it can hold and its hint,
// the time it still needs to unlock, and what can be done about it: start unlocking a locked pack (while no
// other unlocks), take time off an unlocking one with a video (when the next video is allowed), or open it
// now for the gems the time left is worth. The back end prices and refuses; a refusal for lack of gems opens
// the shop on them. The first free pack shows a hint over the button to press next.
class PopupCardPack : public Menu {
public:
    // The box of the pack's look.
    engine::Ref<engine::Image> imageCardPack;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Text> labelCards;
    engine::Ref<engine::Text> labelPrizes;
    engine::Ref<engine::Text> labelHint;
    // The time still needed, while the pack is locked or unlocking.
    engine::Ref<engine::RectTransform> panelUnlockInfo;
    engine::Ref<engine::Text> labelUnlockTime;
    engine::Ref<engine::Button> buttonStartUnlock;
    // Shown instead of the start while another pack unlocks.
    engine::Ref<engine::Button> buttonLocked;
    engine::Ref<engine::Button> buttonSpeedUp;
    engine::Ref<engine::Text> labelSpeedUp;
    // Says when the next speed-up video will be allowed.
    engine::Ref<engine::Button> buttonLockedSpeedUp;
    engine::Ref<engine::Text> labelLockedSpeedUp;
    engine::Ref<engine::Button> buttonOpenNow;
    engine::Ref<engine::Text> labelOpenNow;
    // The gems the open-now button costs; hidden once the pack is unlocked.
    engine::Ref<engine::Text> labelOpenNowPrice;

    engine::Ref<FTUEMask> ftueMaskStartUnlocking;
    engine::Ref<FTUEMask> ftueMaskOpenNow;

    // Set while the popup closes to open its pack, so that the screen below waits for the opening.
    bool opensCardPack = false;
    std::optional<VictoryCardPack> cardPack;

    static constexpr float kTimeUpdateSeconds = 0.5f;

    void Awake() override;
    void OnMenuOpening() override;
    void Set(const VictoryCardPack& pack);
    // Opens an unlocked pack at once; otherwise asks the back end to open it for its gems.
    void OnOpenNowClicked();
    void OnStartUnlockClicked();
    // Plays the speed-up video; watched to its end, the back end takes the pack's reduce time off.
    void OnSpeedUpClicked();
    void OnCloseClicked();
    // Shows the first free pack's hint over the button to press next, if any.
    void CheckFTUE();

    static const layout::Node& Layout();

private:
    void UpdateTime();
    void UpdateSpeedUpOffer();
    // After a reply on the pack: the slots and this popup show it as the back end now holds it.
    void Refresh();
    void OpenPack();
    void ReportSkippedTimer() const;
    void OnPurchaseFailed();
};

}  // namespace courtrover
