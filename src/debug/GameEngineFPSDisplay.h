#pragma once

#include <string>

#include "debug/FrameRateSmoothing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

// A frames-per-second readout: written into its assigned text in every build, or, without one, drawn by the
// immediate-mode pass at the screen's lower centre in development builds only.
class GameEngineFPSDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> labelText;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    int ShownRate() const { return shownRate_; }
    const engine::GuiStyle& DrawingStyle() const { return style_; }

private:
    // The style and rectangle follow the screen: rebuilt when its size or orientation changed.
    void RebuildStyleIfTheScreenChanged();

    FrameRateSmoothing smoothing_;
    int shownRate_ = -1;
    std::string shownText_;
    engine::GuiStyle style_;
    engine::Rect rect_;
    int screenWidth_ = -1, screenHeight_ = -1;
    engine::ScreenOrientation orientation_{};
};

}  // namespace courtrover
