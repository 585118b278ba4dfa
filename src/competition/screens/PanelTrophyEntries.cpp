/*
 * Fills a strip with one small cell per trophy in a player's stats. Fill clears the old cells,
 * reads the records from JSON, looks each one up in TrophyManager and builds a frame for those
 * that are known and eligible. The frame's layout is shared by all cells, and each cell's node is
 * scaled down to the frame.
 */
#include "competition/screens/PanelTrophyEntries.h"

#include <vector>

#include "account/PlayerAccountPlayerStats.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTrophy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

using namespace layout;

// A cabinet node's size, which the strip's cells are a fifth of.
constexpr engine::Vector2 kNode{220, 260};

}  // namespace

Node PanelTrophyEntries::Layout(std::string name, const Place& place) {
    return Node(std::move(name), place)
        .With<PanelTrophyEntries>()
        .Child(Node("ScrollContent", layout::Fill()).Row(8).Bind(&PanelTrophyEntries::scrollContent));
}

const Node& PanelTrophyEntries::FrameLayout() {
    // Built once and reused for each cell; a cell measures 220 x 260 times 0.2, which is 44 x 52.
    static const Node frame =
        Node("TrophyNodeListFrame", At(Anchor::Centre, {}, kNode * kFrameScale))
            .With<TrophyNodeListFrame>()
            .Child(Node(MenuTrophy::TrophyNodeLayout()).Bind(&TrophyNodeListFrame::trophyNode));
    return frame;
}

void PanelTrophyEntries::Clear() {
    if (!scrollContent) return;
    // A copy, because destroying a child at once changes the list being walked.
    const std::vector<engine::Transform*> children(scrollContent->Children().begin(),
                                                   scrollContent->Children().end());
    for (engine::Transform* child : children)
        engine::DestroyImmediate(child->Owner());
}

void PanelTrophyEntries::Fill(const PlayerAccountPlayerStats& playerStats) {
    Clear();
    // The records may come as an object or as a bare array, which is wrapped under "Trophies" so
    // that both map to the same type. Anything else, such as null, gives no records.
    const auto records =
        playerStats.Trophies.is_object() || playerStats.Trophies.is_array()
            ? engine::FromJson<TrophiesInstances>(playerStats.Trophies.is_array()
                                                      ? engine::Json{{"Trophies", playerStats.Trophies}}
                                                      : playerStats.Trophies)
            : TrophiesInstances{};
    // Decided by the raw records, before unknown or ineligible ones are skipped below.
    Owner().SetActive(!records.Trophies.empty());
    const TrophyManager* trophies = TrophyManager::Instance();
    if (!trophies || !scrollContent) return;
    for (const Trophy& record : records.Trophies) {
        const TrophyEntry* entry = trophies->GetTrophyConfigurationWithID(record.TrophyID);
        if (!entry || !TrophyManager::IsEligibleVersion(*entry)) continue;
        auto* frame =
            LayoutBuilder::Build(FrameLayout(), scrollContent.Get()).GetComponent<TrophyNodeListFrame>();
        TrophyNode* node = frame ? frame->trophyNode.Get() : nullptr;
        if (!node) continue;
        // The node keeps its full size in the layout, so it is shrunk here by the factor that
        // sized the frame.
        node->GetTransform().SetLocalScale({kFrameScale, kFrameScale, 1});
        node->SetPreview(*entry, false);
        if (node->imageBadgeNew) node->imageBadgeNew->SetActive(false);
        node->SetLocked(false);
        node->SetSelected(false);
    }
}

}  // namespace courtrover
