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

namespace courtrover {

namespace {

engine::SceneObject& UiChild(engine::SceneObject& parent, std::string name,
                             engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {},
                             engine::Vector2 size = {100, 40}) {
    engine::SceneObject& child = engine::SceneObject::CreateWithRect(std::move(name));
    engine::RectTransform& rect = *child.GetRectTransform();
    rect.SetParent(&parent.GetTransform(), false);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

engine::Text& Label(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                    engine::Vector2 position) {
    return UiChild(parent, std::move(name), anchor, position).AddComponent<engine::Text>();
}

engine::Image& Picture(engine::SceneObject& parent, std::string name, engine::Vector2 size) {
    return UiChild(parent, std::move(name), {0.5f, 0.5f}, {}, size).AddComponent<engine::Image>();
}

GameEngineAddressableImage& AddressablePicture(engine::SceneObject& parent, std::string name) {
    engine::Image& image = Picture(parent, std::move(name), {48, 48});
    auto& addressable = image.Owner().AddComponent<GameEngineAddressableImage>();
    addressable.image = &image;
    return addressable;
}

PlayerInfoOnline& PlayerPanel(engine::SceneObject& canvas, const std::string& side, engine::Vector2 anchor) {
    engine::SceneObject& panel = UiChild(canvas, "PlayerInfo" + side, anchor, {0, -60}, {320, 80});
    auto& info = panel.AddComponent<PlayerInfoOnline>();
    info.imageProfileFrame = &Picture(panel, "ProfileFrame", {72, 72});
    engine::Image& picture = Picture(panel, "PlayerProfile", {64, 64});
    info.imagePlayerProfile = &picture;
    auto& preview = picture.Owner().AddComponent<GameEngineAddressableImage>();
    preview.image = &picture;
    info.addressableImagePreview = &preview;
    auto& rank = UiChild(panel, "RankStatus").AddComponent<RankStatus>();
    rank.labelRank = &Label(rank.Owner(), "LabelRank", {0.5f, 0.5f}, {});
    info.rankStatus = &rank;
    info.imageCountry = &Picture(panel, "Country", {32, 20});
    info.labelName = &Label(panel, "LabelName", {0.5f, 0.5f}, {80, 12});
    info.imageTeamLogo = &AddressablePicture(panel, "TeamLogo");
    info.labelTeamAbbr = &Label(panel, "LabelTeamAbbr", {0.5f, 0.5f}, {80, -12});
    return info;
}

ShotMeterHorizontal& ShotMeter(engine::SceneObject& canvas) {
    engine::SceneObject& object = UiChild(canvas, "ShotMeterHorizontal", {0.5f, 0}, {0, 115}, {300, 40});
    auto& meter = object.AddComponent<ShotMeterHorizontal>();
    meter.shotMeterBack = &Picture(object, "Back", {300, 40});
    meter.shotMeterYellow = &Picture(object, "Yellow", {250, 30});
    meter.shotMeterGreen = &Picture(object, "Green", {250, 30});
    meter.shotMeterLines = &Picture(object, "Lines", {250, 30});
    meter.shotMeterBar = UiChild(object, "Bar", {0.5f, 0.5f}, {25, 0}, {6, 40}).GetRectTransform();
    meter.shotMeterBar->Owner().AddComponent<engine::Image>();
    meter.shotMeterPercentage = &Label(object, "Percentage", {0.5f, 1}, {0, 30});
    return meter;
}

}  // namespace

void HudLayout::Build(HUD& hud) {
    engine::SceneObject& canvas = hud.Owner();
    if (!canvas.GetRectTransform()) canvas.AddComponent<engine::RectTransform>();
    if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& topBar = UiChild(canvas, "PanelTopBar", {0.5f, 1}, {0, -30}, {400, 60});
    hud.labelTime = &Label(topBar, "LabelTime", {0.5f, 0.5f}, {0, 0});
    hud.labelShotClock = &Label(topBar, "LabelShotClock", {0.5f, 0.5f}, {0, -20});
    hud.labelPeriod = &Label(topBar, "LabelPeriod", {0.5f, 0.5f}, {60, 0});
    hud.imageAdressableLogoLeft = &AddressablePicture(topBar, "LogoLeft");
    hud.playerInfoLeft = &PlayerPanel(canvas, "Left", {0, 1});
    hud.playerInfoRight = &PlayerPanel(canvas, "Right", {1, 1});
    hud.labelPlayerLeft = &Label(canvas, "LabelPlayerLeft", {0, 1}, {160, -120});
    hud.labelPlayerRight = &Label(canvas, "LabelPlayerRight", {1, 1}, {-160, -120});
    hud.imagePositionBadgeLeft = &Picture(canvas, "PositionBadgeLeft", {24, 24});
    hud.imagePositionBadgeRight = &Picture(canvas, "PositionBadgeRight", {24, 24});
    hud.debugLabelPlayer = &Label(canvas, "DebugLabelPlayer", {0.5f, 0.5f}, {});
    hud.shotMeterHorizontal = &ShotMeter(canvas);
}

}  // namespace courtrover
