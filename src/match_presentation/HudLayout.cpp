#include "match_presentation/HudLayout.h"

#include <string>

#include "competition/RankStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/UiBuilder.h"

namespace courtrover {

namespace {

using Ui = UiBuilder;

PlayerInfoOnline& PlayerPanel(engine::SceneObject& canvas, const std::string& side, engine::Vector2 anchor) {
    engine::SceneObject& panel = Ui::Child(canvas, "PlayerInfo" + side, {0, -60}, {320, 80}, anchor);
    auto& info = panel.AddComponent<PlayerInfoOnline>();
    info.imageProfileFrame = &Ui::Picture(panel, "ProfileFrame", {-110, 0}, {72, 72});
    GameEngineAddressableImage& picture = Ui::AddressablePicture(panel, "PlayerProfile", {-110, 0}, {64, 64});
    info.imagePlayerProfile = picture.image;
    info.addressableImagePreview = &picture;
    auto& rank = Ui::Child(panel, "RankStatus", {-40, 0}, {40, 40}).AddComponent<RankStatus>();
    rank.labelRank = &Ui::Label(rank.Owner(), "LabelRank");
    info.rankStatus = &rank;
    info.imageCountry = &Ui::Picture(panel, "Country", {0, 20}, {32, 20});
    info.labelName = &Ui::Label(panel, "LabelName", {80, 12});
    info.imageTeamLogo = &Ui::AddressablePicture(panel, "TeamLogo", {140, 0}, {48, 48});
    info.labelTeamAbbr = &Ui::Label(panel, "LabelTeamAbbr", {80, -12});
    return info;
}

ShotMeterHorizontal& ShotMeter(engine::SceneObject& canvas) {
    engine::SceneObject& object = Ui::Child(canvas, "ShotMeterHorizontal", {0, 115}, {300, 40}, {0.5f, 0});
    auto& meter = object.AddComponent<ShotMeterHorizontal>();
    meter.shotMeterBack = &Ui::Picture(object, "Back", {}, {300, 40});
    meter.shotMeterYellow = &Ui::Picture(object, "Yellow", {}, {250, 30});
    meter.shotMeterGreen = &Ui::Picture(object, "Green", {}, {250, 30});
    meter.shotMeterLines = &Ui::Picture(object, "Lines", {}, {250, 30});
    meter.shotMeterBar = Ui::Picture(object, "Bar", {25, 0}, {6, 40}).Owner().GetRectTransform();
    meter.shotMeterPercentage = &Ui::Label(object, "Percentage", {0, 30}, {0.5f, 1});
    return meter;
}

}  // namespace

void HudLayout::Build(HUD& hud) {
    engine::SceneObject& canvas = hud.Owner();
    if (!canvas.GetRectTransform()) canvas.AddComponent<engine::RectTransform>();
    if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& topBar = Ui::Child(canvas, "PanelTopBar", {0, -30}, {400, 60}, {0.5f, 1});
    hud.labelTeamLeft = &Ui::Label(topBar, "LabelTeamLeft", {-100, 0});
    hud.labelTeamRight = &Ui::Label(topBar, "LabelTeamRight", {100, 0});
    hud.labelTime = &Ui::Label(topBar, "LabelTime");
    hud.labelShotClock = &Ui::Label(topBar, "LabelShotClock", {0, -20});
    hud.labelPeriod = &Ui::Label(topBar, "LabelPeriod", {60, 0});
    hud.imageAdressableLogoLeft = &Ui::AddressablePicture(topBar, "LogoLeft", {-150, 0}, {48, 48});
    hud.playerInfoLeft = &PlayerPanel(canvas, "Left", {0, 1});
    hud.playerInfoRight = &PlayerPanel(canvas, "Right", {1, 1});
    hud.labelPlayerLeft = &Ui::Label(canvas, "LabelPlayerLeft", {160, -120}, {0, 1});
    hud.labelPlayerRight = &Ui::Label(canvas, "LabelPlayerRight", {-160, -120}, {1, 1});
    hud.imagePositionBadgeLeft = &Ui::Picture(canvas, "PositionBadgeLeft", {60, -120}, {24, 24});
    hud.imagePositionBadgeRight = &Ui::Picture(canvas, "PositionBadgeRight", {-60, -120}, {24, 24});
    hud.debugLabelPlayer = &Ui::Label(canvas, "DebugLabelPlayer");
    hud.shotMeterHorizontal = &ShotMeter(canvas);
}

}  // namespace courtrover
