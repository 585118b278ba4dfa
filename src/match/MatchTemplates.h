#pragma once

namespace courtrover {

// Object layers of the court. The ball passes through the characters' collision spheres (it is held inside
// them); it meets the falling bodies of knocked-down characters.
struct CourtLayers {
    static constexpr int Character = 8;
    static constexpr int CharacterCollider = 9;
    static constexpr int Ball = 10;
};

// Registers the court's templates: "Stick", the one character every court figure is copied from, and
// "Ball". Called once at start-up.
void RegisterMatchTemplates();

}  // namespace courtrover
