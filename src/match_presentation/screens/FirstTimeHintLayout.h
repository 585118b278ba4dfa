#pragma once

// The one form of a first-time hint in a screen's layout: a dark shade with a hole over one control of the
// screen, a note saying what to do and a hand pointing at the hole.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "match_presentation/FTUEMask.h"
#include "ui/Layout.h"

namespace engine {
class Transform;
}

namespace courtrover {

namespace layout {

// The hint's hole follows the control at `target`, a path below the transform `screen` finds, with a margin;
// taps through the hole reach that control and every other tap is taken. The note stands above the hole,
// noteX off its centre; the hand points from the hole's left. The hint starts hidden.
Node FirstTimeHint(std::string name, std::string target, std::string note, float noteX,
                   std::function<const engine::Transform*(const NodeContext&)> screen);

// The same below the screen of type Screen above the hint, into its field.
template <class Screen>
Node FirstTimeHint(std::string name, std::string target, std::string note, float noteX,
                   engine::Ref<FTUEMask> Screen::*field) {
    Node hint = FirstTimeHint(std::move(name), std::move(target), std::move(note), noteX,
                              [](const NodeContext& node) -> const engine::Transform* {
                                  const Screen* screen = node.Nearest<Screen>();
                                  return screen ? &screen->GetTransform() : nullptr;
                              });
    hint.Bind(field);
    return hint;
}

}  // namespace layout
}  // namespace courtrover
