#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// An index stepped past either end of a list of `count` entries comes round to the other end: below 0 to
// the last, past the last to 0. An empty list holds it at 0.
inline int WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

// The base of the designers' test screens: a back button that goes back to the screen it came from.
class MenuDebugDesign : public Menu {
public:
    void OnBackClicked();
};

}  // namespace courtrover
