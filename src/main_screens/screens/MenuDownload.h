#pragma once

#include "ui/GameEngineMenu.h"

namespace engine {
struct Template;
}

namespace courtrover {

// The screen that downloads the content needed after the tutorial, then goes back to the screen that
// opened it.
class MenuDownload : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    const engine::Template* templateDownloadPanel = nullptr;

    // In slot order.
    void OnMenuOpening() override;
    void OnMenuOpen() override;
};

}  // namespace courtrover
