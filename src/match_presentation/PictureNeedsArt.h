#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Keeps the picture on its object from drawing while it has no art: a picture that loads what it shows (a
// logo, a profile picture) or that the code gives its art (a flag) would draw as a plain box until then, or
// for good where there is none.
class PictureNeedsArt : public engine::Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh();
};

}  // namespace courtrover
