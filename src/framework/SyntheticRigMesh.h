#pragma once

namespace engine {
class SkinnedMeshRenderer;
}

namespace courtrover {

class GameEngineAnimatedCharacter;

// The synthetic rig's body, made from its skeleton as it stands: a box per limb segment (from a bone to the
// next one down the chain), the trunk, the neck, the head, the hands and the shoes, each bound whole to its
// bone, so the figure follows its skeleton and stands wherever the bones were placed. The renderer gets the
// mesh, the bones and bounds around the figure. Texture coordinates put the parts in five columns across u,
// each in the middle of its first row: skin (neck, head, hands), jersey (trunk, upper arms), shorts (pelvis,
// thighs), legs (forearms, shins), shoes.
void BuildSyntheticRigMesh(const GameEngineAnimatedCharacter& character,
                           engine::SkinnedMeshRenderer& renderer);

}  // namespace courtrover
