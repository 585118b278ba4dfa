#pragma once

#include "engine/ui/Image.h"

namespace engine {

// An image drawn leaning sideways: each side's top corner moves right by half its skew and its bottom corner
// left by as much (canvas units), so the picture keeps its middle. Equal skews make a parallelogram; the
// points between the sides move by their share of each. Taps are still judged against the upright rect.
class SkewImage : public Image {
public:
    float SkewLeft() const { return skewLeft_; }
    float SkewRight() const { return skewRight_; }
    void SetSkew(float left, float right);

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    float skewLeft_ = 0;
    float skewRight_ = 0;
};

}  // namespace engine
