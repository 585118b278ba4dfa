/*
 * Turns the build data of the formations into definitions, each with a layout object whose
 * children are its slot markers. RegisterTemplate hands over a callback that builds the layouts,
 * fills the manager's list and then picks the default from it. The layouts belong under the
 * manager's object, and the definitions refer to them. Ranks and ownership are not set here; they
 * come with the catalogue entry.
 */
#include "match/FormationManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/DataTemplate.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"

namespace courtrover {

namespace {

// One slot marker of a layout: its role, its local position (x across, z along the court) and its card
// offsets in hundredths of a line-up view unit.
struct FormationSlotData {
    PlayerRole role = PlayerRole::Bench;
    float x = 0;
    float z = 0;
    int32_t cardOffsetX = 0;
    int32_t cardOffsetY = 0;
};
ENGINE_RECORD(FormationSlotData, role, x, z, cardOffsetX, cardOffsetY);

// One formation as the build data holds it. The order of slots matters: it becomes the order of
// the marker children and so the line-up slot numbers.
struct FormationDefinitionData {
    std::string itemID;
    std::string itemName;
    std::vector<FormationSlotData> slots;
};
ENGINE_RECORD(FormationDefinitionData, itemID, itemName, slots);

// defaultFormation holds an itemID, which is looked up among the definitions once they are built.
struct FormationManagerData {
    std::string defaultFormation;
    std::vector<FormationDefinitionData> formationDefinitions;
};
ENGINE_RECORD(FormationManagerData, defaultFormation, formationDefinitions);

// The layout template of a formation: an object under the manager with one marker child per slot.
Formation& BuildLayout(engine::SceneObject& manager, const FormationDefinitionData& data) {
    engine::SceneObject& layout = engine::SceneObject::Create("Formation " + data.itemID);
    layout.GetTransform().SetParent(&manager.GetTransform(), false);
    auto& formation = layout.AddComponent<Formation>();
    // Markers are attached in data order, because Formation finds slot n as child n; another child
    // put between them would shift the slots behind it.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const FormationSlotData& slot = data.slots[i];
        engine::SceneObject& object = engine::SceneObject::Create("Slot " + std::to_string(i));
        object.GetTransform().SetParent(&layout.GetTransform(), false);
        // The layout lies flat: the data's z goes to the third coordinate and the height stays 0.
        object.GetTransform().SetLocalPosition({slot.x, 0, slot.z});
        auto& marker = object.AddComponent<FormationPlayer>();
        marker.role = slot.role;
        marker.cardOffsetX = slot.cardOffsetX;
        marker.cardOffsetY = slot.cardOffsetY;
    }
    return formation;
}

}  // namespace

std::shared_ptr<FormationDefinition> FormationManager::GetFormationDefinition(
    const std::string& itemID) const {
    // With duplicate ids the first entry in the list wins.
    for (const auto& definition : formationDefinitions)
        if (definition->itemID == itemID) return definition;
    return nullptr;
}

void FormationManager::RegisterTemplate() {
    RegisterDataTemplate<FormationManager, FormationManagerData>(kResourceName, [](auto& manager,
                                                                                   auto& data) {
        for (const FormationDefinitionData& entry : data.formationDefinitions) {
            // The configuration keeps its defaults here, MinRank 0 and no Positions, and isOwning
            // stays false until OnCatalogItemReceived runs.
            auto definition = std::make_shared<FormationDefinition>();
            definition->name = entry.itemID;
            definition->itemID = entry.itemID;
            definition->itemName = entry.itemName;
            definition->templateFormation = &BuildLayout(manager.Owner(), entry);
            manager.formationDefinitions.push_back(std::move(definition));
        }
        // Must follow the loop, since it searches the list just filled. An unknown id leaves the
        // default null, with a warning as the sole sign.
        manager.defaultFormationDefinition = manager.GetFormationDefinition(data.defaultFormation);
        if (!manager.defaultFormationDefinition)
            engine::Log::Warning("FormationManager: no default formation \"" + data.defaultFormation + "\"");
    });
}

}  // namespace courtrover
