#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class PanelAnimation;

// One row of the points popup: a pack kind's picture and the points it gives.
class PiggyBankPointsDescription : public engine::Component {
public:
    engine::Ref<engine::Text> labelPoints;
    engine::Ref<engine::Image> imagePack;
};

// What each pack kind puts in the piggy bank: one row per kind of the title data, in its order, built the
// first time the popup opens; a kind without a picture has no row.
class PopupPiggyBankPoints : public Menu {
public:
    static const layout::Node& Layout();
    static void RegisterTemplates();
    static constexpr const char* kRowTemplate = "PiggyBankPointsDescription";

    engine::Ref<engine::Transform> rowsParent;
    engine::Ref<PanelAnimation> rowAnimation;
    const engine::Template* templateRow = nullptr;
    std::vector<engine::Ref<PiggyBankPointsDescription>> rows;
    bool isSet = false;

    // The sprite of a pack kind's row: the hoop pack's is its score look.
    static std::string SpriteName(const std::string& subType);
    // "X{0}"
    static std::string PointsText(int32_t points);

    void OnMenuOpen() override;
    void OnReloginRequested() override;
    void OnCloseClicked();

private:
    void BuildRows();
};

}  // namespace courtrover
