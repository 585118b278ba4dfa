#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace engine

namespace courtrover {

// Recolours parts of a character's body through its palette texture. The palette is a grid: each body part
// owns a column of texture coordinates (partWidth wide, part 0 at the left) and each colour a row
// (colorHeight high, colour 0 at the bottom). A part takes another colour either by moving its texture
// coordinates to another row, or by painting the part's cell of the palette itself.
class GameEngineAnimatedCharacterMeshUVColorizer : public engine::Component {
public:
    // The body mesh; the character's mesh renderer on this object when not set.
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    // The palette that PaintPartColor draws into; the character's own texture when not set.
    std::shared_ptr<engine::Texture2D> paletteTexture;
    float partWidth = 0.2f;
    float colorHeight = 0.2f;
    int colorCount = 4;

    // The number of whole part columns across the texture.
    int PartCount() const;

    // Moves the texture coordinates of the part's column (u in [part × width, (part + 1) × width)) from
    // the colour row they sit in to the row of `color`, keeping their place inside the cell. The renderer
    // first gets a copy of its mesh of its own, so other figures sharing the mesh keep their colours. False
    // (and a warning) for an index out of range or a renderer without mesh data; false when no texture
    // coordinate lies in the column.
    bool SetPartColor(int part, int color);

    // Fills the palette cell of the part in the row of `color` with `paint` and uploads the texture. False
    // (and a warning) for an index out of range or without a readable palette texture.
    bool PaintPartColor(int part, int color, engine::Color paint);

private:
    bool CheckIndices(int part, int color) const;
    engine::SkinnedMeshRenderer* ResolveRenderer() const;
    engine::Texture2D* ResolveTexture() const;
    engine::Mesh& OwnMesh(engine::SkinnedMeshRenderer& renderer);

    // The copy of the renderer's mesh this colorizer edits; a new copy is made when the renderer has been
    // given another mesh since.
    std::shared_ptr<engine::Mesh> ownMesh_;
};

}  // namespace courtrover
