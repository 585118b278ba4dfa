#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace courtrover {

class Game;

// The match scene's possession line and its two draggable test windows, "Testmenu1" and "Testmenu2", with
// cheats on the match's passing, shooting and foul code. Development builds only: elsewhere it removes
// itself at its first frame.
class FPSDisplay : public engine::Component {
public:
    static constexpr int kWindow1 = 101;
    static constexpr int kWindow2 = 102;

    engine::Ref<Game> game;
    // Both test windows are hidden for the rest of the match.
    bool hideTestMenu = false;

    void Start() override;
    void OnGUI() override;

private:
    void DrawTestMenu1();
    void DrawTestMenu2();

    // Where each window is, once drawn.
    std::optional<engine::Rect> window1_, window2_;
    float unit_ = 1;
};

}  // namespace courtrover
