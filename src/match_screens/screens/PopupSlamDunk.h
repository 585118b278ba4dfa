#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match_screens/SlamDunkRules.h"
#include "shop/CardPack.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animation;
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

// One prize slot of the slam-dunk popup.
class PanelSlamDunkPrize : public engine::Component {
public:
    engine::Ref<engine::Image> imageBackground;
    std::shared_ptr<engine::Sprite> spriteBackgroundNormal;
    std::shared_ptr<engine::Sprite> spriteBackgroundGolden;
    // The won marker, with its own animation.
    engine::Ref<engine::SceneObject> imageWon;
    engine::Ref<engine::Image> imageCurrency;
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Text> labelDescription;
};

// Every popup of the slam-dunk game: the prize table of the attempt's kind with the dunks each prize needs,
// the attempts left and one main button. The game uses it as the prizes popup, the golden offer and the
// result popup.
class PopupSlamDunk : public Menu {
public:
    static const layout::Node& Layout();

    // The frame and the title plate, whose sprites follow the style.
    engine::Ref<engine::Image> panelFrame;
    engine::Ref<engine::Image> panelTitle;
    engine::Ref<engine::SceneObject> panelContentNormal;
    engine::Ref<engine::SceneObject> panelContentGolden;
    engine::Ref<engine::SceneObject> titleNormal;
    engine::Ref<engine::SceneObject> titleGold;
    std::shared_ptr<engine::Sprite> spritePopupFrameNormal;
    std::shared_ptr<engine::Sprite> spritePopupFrameGolden;
    std::shared_ptr<engine::Sprite> spriteTitleFrameNormal;
    std::shared_ptr<engine::Sprite> spriteTitleFrameGolden;
    // The backgrounds of the attempt counters, tinted in the style's colour.
    engine::Ref<engine::Image> imageBackgroundDunksNormal;
    engine::Ref<engine::Image> imageBackgroundDunksGolden;
    engine::Color colorBackgroundDunksNormal = engine::Color::White();
    engine::Color colorBackgroundDunksGolden = engine::Color::White();
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Button> buttonOk;
    engine::Ref<engine::Text> labelButtonOk;
    engine::Ref<engine::Button> buttonCancel;
    // Entry 0 shows the top prize, entry 2 the lowest.
    std::array<engine::Ref<PanelSlamDunkPrize>, 3> panelSlamDunkPrize;
    engine::Ref<engine::Text> labelFreeShots;
    engine::Ref<engine::Text> labelGoldenShots;
    engine::Ref<engine::SceneObject> particleEffectGlitter;
    engine::Ref<engine::SceneObject> particleEffectGlitterGold;
    engine::Ref<engine::Animation> animaton;
    std::function<void()> onCancel, onOk, onClosing, onClosed;
    // A relogin request reached the popup while it was open.
    bool reloginRequested = false;

    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;

    // The prize of slot prizeIndex (0 lowest to 2 top) with the dunks it needs.
    static std::optional<SlamDunkRules::SlotPrize> GetSlamDunkPrize(bool isGolden, int32_t randomPrizeIndex,
                                                                    int32_t prizeIndex);
    void UpdateStyle(bool isGolden, int32_t attemptsLeft);
    // Fills the prize panels, lowest slot first; answers the prize packs shown.
    std::vector<CardPack> UpdatePrizes(bool isGolden, int32_t randomPrizeIndex, int32_t attemptsSD,
                                       int32_t attemptsGD);
    void ShowNoPrize();
    // prize: 1 the top prize, 3 the lowest.
    void ShowPrize(bool isGolden, int32_t prize);
    void OnOkClicked();
    void OnCancelClicked();
    void SetButtonsShown(bool shown);
    void SetOkLabel(const std::string& text);
};

}  // namespace courtrover
