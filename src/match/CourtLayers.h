#pragma once

namespace courtrover {

// Object layers of the court. The ball passes through the characters' collision spheres (it is held inside
// them) and meets the falling bodies of knocked-down characters; the spheres, which stand above the floor,
// do not test themselves against it.
struct CourtLayers {
    static constexpr int Character = 8;
    static constexpr int CharacterCollider = 9;
    static constexpr int Ball = 10;
    static constexpr int Floor = 11;
};

}  // namespace courtrover
