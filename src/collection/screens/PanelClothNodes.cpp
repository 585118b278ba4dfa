/*
 * Fills a grid with the tiles of one kind of cloth and passes taps on to callbacks. SelectType
 * clears the old tiles, takes a sorted list from the ClothManager and starts the LoadTiles
 * routine, which filters the list and makes the tiles over several frames. Only one such routine
 * may run, as it shares nodes, tiles and shownType with the rest of the class; SelectType and
 * Release therefore stop the running one.
 */
#include "collection/screens/PanelClothNodes.h"

#include <algorithm>
#include <utility>

#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/screens/ButtonClothType.h"
#include "collection/screens/ClothNode.h"
#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

void ButtonClothType::SetSelected(bool selected) {
    if (imageSelected) imageSelected->SetActive(selected);
    if (imageNormal) imageNormal->SetActive(!selected);
}

std::vector<std::shared_ptr<Cloth>> PanelClothNodes::Sorted(const std::vector<std::shared_ptr<Cloth>>& all) {
    std::vector<std::shared_ptr<Cloth>> sorted = all;
    const auto isCountry = [](const Cloth& cloth) {
        return cloth.clothDefinition && cloth.clothDefinition->clothConfiguration.IsCountry;
    };
    const auto name = [](const Cloth& cloth) -> const std::string& {
        // The lambda returns a reference, so the fallback name has to outlive the call.
        static const std::string none;
        return cloth.clothDefinition ? cloth.clothDefinition->itemName : none;
    };
    // An owned country item comes before an unowned plain one, as ownership is compared first.
    // Items equal in all three keys keep the manager's order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        if (a->IsOwning() != b->IsOwning()) return a->IsOwning();
        if (isCountry(*a) != isCountry(*b)) return !isCountry(*a);
        return name(*a) < name(*b);
    });
    return sorted;
}

bool PanelClothNodes::IsShown(const Cloth& cloth, Cloth::ClothType type) {
    ClothDefinition* definition = cloth.clothDefinition.get();
    if (!definition || definition->clothType != type || !definition->IsEligible()) return false;
    // An item not owned gets a tile only if its Locked value is not 0.
    if (!cloth.IsOwning() && definition->clothConfiguration.Locked == 0) return false;
    return definition->assetReferenceClothPreview.assetReferenceSprite.RuntimeKeyIsValid();
}

void PanelClothNodes::SelectType(Cloth::ClothType type, std::shared_ptr<engine::Sprite> sprite) {
    shownType = type;
    if (labelHeader)
        labelHeader->SetText(
            GameEngineLocalization::Translate(Cloth::GetClothTypeReadableString(type, false)));
    // Without a sprite the header keeps its previous icon.
    if (imageHeader && sprite) imageHeader->SetSprite(std::move(sprite));
    DestroyTiles();
    const ClothManager* manager = ClothManager::InstanceIfAwake();
    // The list still holds all kinds; LoadTiles picks out the shown one with IsShown.
    clothes = manager ? Sorted(manager->clothes) : std::vector<std::shared_ptr<Cloth>>{};
    if (loading) StopRoutine(loading);
    loading = StartRoutine(LoadTiles());
}

engine::Routine PanelClothNodes::LoadTiles() {
    // The routine walks its own copy, because clothes can be replaced or cleared while it waits
    // for a frame.
    const std::vector<std::shared_ptr<Cloth>> list = clothes;
    for (const auto& cloth : list) {
        if (!IsShown(*cloth, shownType)) continue;
        // Past the first ones, one tile a frame.
        if (nodes.size() >= kTilesAtOnce) co_await engine::EndOfFrame();
        AddTile(cloth);
        if (nodes.size() == kTilesAtOnce) Appear();
    }
    AddGetClothes();
    // With 15 or more tiles the loop has already done this. A shorter list, even an empty one,
    // appears here together with the "get more" tile.
    if (nodes.size() < kTilesAtOnce) Appear();
}

void PanelClothNodes::AddTile(const std::shared_ptr<Cloth>& cloth) {
    const engine::Template* tile = engine::Templates::Find(kTileTemplate);
    if (!tile || !content) return;
    engine::SceneObject& made = engine::Instantiate(*tile, content.Get());
    ClothNode* node = made.GetComponentInChildren<ClothNode>(true);
    if (!node) return;
    node->SetPreview(cloth);
    node->UpdateNode();
    if (auto* button = made.GetComponent<engine::Button>()) {
        // The handler holds a Ref and checks it, so a tap after the node is gone does nothing.
        button->onClick.Subscribe(this, [this, target = engine::Ref<ClothNode>(node)] {
            if (target) OnClothClicked(*target);
        });
    }
    nodes.emplace_back(node);
    tiles.emplace_back(&made);
}

void PanelClothNodes::AddGetClothes() {
    const engine::Template* tile = engine::Templates::Find(kGetMoreTemplate);
    if (!tile || !content) return;
    engine::SceneObject& made = engine::Instantiate(*tile, content.Get());
    getMore = &made;
    if (auto* button = made.GetComponent<engine::Button>()) {
        button->onClick.Subscribe(this, [this] {
            GameEngineAudio::ClickIfAwake();
            if (onGetMore) onGetMore();
        });
    }
}

void PanelClothNodes::Appear() {
    if (panelAnimation) panelAnimation->Animate({}, {});
}

void PanelClothNodes::OnClothClicked(ClothNode& node) {
    const std::shared_ptr<Cloth> cloth = node.cloth;
    if (!cloth || !cloth->IsOwning() || !cloth->clothDefinition) return;
    GameEngineAudio::ClickIfAwake();
    if (onClothChanged) onClothChanged(cloth->clothDefinition->clothType, cloth);
    // Runs after the callback, so that the tiles are refreshed from the equipment it has just
    // changed.
    UpdateNodes();
}

void PanelClothNodes::UpdateNodes() {
    for (const auto& node : nodes)
        if (node) node->UpdateNode();
}

void PanelClothNodes::Release() {
    clothes.clear();
    if (loading) StopRoutine(loading);
    loading = {};
    DestroyTiles();
}

void PanelClothNodes::DestroyTiles() {
    // A tile may have been destroyed elsewhere already, hence the check on each reference.
    for (const auto& tile : tiles)
        if (tile) engine::Destroy(*tile);
    tiles.clear();
    nodes.clear();
    if (getMore) engine::Destroy(*getMore);
    getMore = nullptr;
}

}  // namespace courtrover
