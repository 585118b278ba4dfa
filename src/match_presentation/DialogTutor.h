#pragma once

#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace courtrover {

// The tutor's dialog of several lines: each line of `texts` shows in its own line of the content area and
// fades in half a second after the line before it (an empty line shows without its background and takes no
// time). Its buttons wait until the last line has begun to show, unless its owner says the dialog was shown
// before; then they show at once, the left one only when the dialog may lead back to the menus.
class DialogTutor : public Dialog {
public:
    static constexpr float kLineDelay = 0.5f;

    std::vector<std::string> texts;
    bool alreadyShown = false;
    bool enableBackToMenuButton = false;
    std::string leftButtonText;
    std::string rightButtonText;

    void OnMenuOpen() override;
    void Update() override;

private:
    void ShowButtons(bool left, bool right);
    // Seconds until the buttons show; negative once they do.
    float buttonsDelay = -1;
};

}  // namespace courtrover
