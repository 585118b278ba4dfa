#pragma once

#include "engine/ui/Image.h"

namespace courtrover {

// An image whose left and right edges are slanted by an angle each (the slanted backgrounds of prize nodes
// and reward panels), with a strip along both slanted edges where the texture fades out, which smooths them.
// Its sprite must be a whole texture: the texture coordinates run over all of it.
class GameEngineSkewImage : public engine::Image {
public:
    // Degrees from vertical.
    float m_SkewLeft = 0;
    // Where along the edge the slant pivots: 0 the middle, 1 the bottom end, -1 the top end.
    float m_AnchorLeft = 0;
    float m_SkewRight = 0;
    float m_AnchorRight = 0;
    // The width of each fading strip as a share of the texture's width.
    float m_AABorderSize = 0;

    // Setting a value that differs marks the geometry for rebuilding.
    float skewLeft() const { return m_SkewLeft; }
    void setSkewLeft(float value) { Set(m_SkewLeft, value); }
    float anchorLeft() const { return m_AnchorLeft; }
    void setAnchorLeft(float value) { Set(m_AnchorLeft, value); }
    float skewRight() const { return m_SkewRight; }
    void setSkewRight(float value) { Set(m_SkewRight, value); }
    float anchorRight() const { return m_AnchorRight; }
    void setAnchorRight(float value) { Set(m_AnchorRight, value); }
    float aaBorderSize() const { return m_AABorderSize; }
    void setAaBorderSize(float value) { Set(m_AABorderSize, value); }

protected:
    // Eight vertices: a fading strip along the left edge, the body and a strip along the right edge.
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void Set(float& field, float value);
};

}  // namespace courtrover
