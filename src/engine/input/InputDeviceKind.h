#pragma once

namespace engine {

// Which kind of device the player last worked: the mouse or a finger (Pointer), or the keyboard or a
// controller (KeyboardOrController); None before either.
enum class InputDeviceKind { None, Pointer, KeyboardOrController };

}  // namespace engine
