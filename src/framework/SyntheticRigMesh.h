#pragma once

namespace engine {
class SkinnedMeshRenderer;
}

namespace courtrover {

class GameEngineAnimatedCharacter;

// The synthetic rig's body: a box per limb, the head and the trunk, each bound whole to its bone, so the
// figure follows its skeleton. The renderer gets the mesh, the bones and bounds around the figure.
// Texture coordinates put the parts in five columns across u, each in the middle of its first row:
// skin (head, hands), jersey (trunk, upper arms), shorts (pelvis, thighs), legs (forearms, shins), shoes.
void BuildSyntheticRigMesh(const GameEngineAnimatedCharacter& character,
                           engine::SkinnedMeshRenderer& renderer);

}  // namespace courtrover
