#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

// What the main menu's introduction of the community challenge shows under its text: up to four of the
// grades' prizes and the community's progress towards the current grade, climbing while the dialog is open.
class DialogIntroduceCommunityChallenge : public DialogDelegate {
public:
    // Its part of the introduction dialog.
    static const layout::Node& Layout();

    engine::Ref<engine::Transform> panelPrizes;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> labelProgress;
    // Shown once the community has made progress.
    engine::Ref<engine::SceneObject> _labelOn;

    bool _scheduledStatisticsUpdate = false;
    int64_t _lastShownValue = -1;
    size_t _shownContentCount = 4;
    float barValue = 0;

    void Start() override;
    void Update() override;
    void OnMenuClosed() override;
    void CreatePrizes();
    void ShowProgressCurrentGrade();
    void ShowProgressCustom(int64_t value, int64_t target);
};

}  // namespace courtrover
