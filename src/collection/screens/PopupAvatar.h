#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "collection/Avatar.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class AvatarNode;
class PanelAnimation;

// One tab of the avatar popup: its button, and the page with the grid of its group's nodes.
class AvatarNodeGroup : public engine::Component {
public:
    engine::Ref<engine::SceneObject> tabLayoutButton;
    engine::Ref<engine::Transform> content;
    engine::Ref<PanelAnimation> panelAnimation;
    AvatarGroup avatarGroup;
    std::vector<engine::Ref<AvatarNode>> avatarNodes;
    // What the grid's cells are scaled by as the page plays its entrance; a build whose cells are laid out
    // at the size they are shown at sets 1.
    float scaleSize = 0.23f;

    // Every cell of the grid scaled by scaleSize across and up (and in depth as up).
    void ScaleNodes();
    // One step of the entrance: the cells back at the size they were made at, then scaled.
    void OnEntranceStep();
};

// The choice of profile picture: a tab per avatar group with a grid of its avatars, and before the first
// avatar a node of the player's Facebook picture. An owned avatar is chosen at once on the device, one not
// owned is bought; the back end hears of the choice only when the player leaves by the back button.
class PopupAvatar : public Menu {
public:
    static const layout::Node& Layout();
    // The avatar node, the Facebook node, the group page and the tab button the popup is made of.
    static void RegisterTemplates();
    static constexpr const char* kNodeTemplate = "PopupAvatarNode";
    static constexpr const char* kFacebookNodeTemplate = "PopupAvatarNodeFacebook";
    static constexpr const char* kGroupTemplate = "PopupAvatarGroup";
    static constexpr const char* kTabTemplate = "PopupAvatarTab";
    static constexpr const char* kUpdatingText = "UPDATING";
    static constexpr const char* kAdPlacement = "Avatars";

    // The tab strip and the pages' place.
    engine::Ref<engine::Transform> tabLayoutGroup;
    engine::Ref<engine::Transform> pages;
    const engine::Template* templateAvatarNode = nullptr;
    const engine::Template* templateAvatarNodeFacebook = nullptr;
    const engine::Template* templateAvatarGroup = nullptr;
    const engine::Template* templateTabLayoutButton = nullptr;
    engine::Ref<AvatarNode> avatarNodeFacebook;
    std::vector<engine::Ref<AvatarNodeGroup>> avatarNodeGroups;
    // The account's avatar address when the popup opened.
    std::string originalAvatarURL;

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;

    // Pages for the manager's groups afresh, the first one shown.
    void RebuildAvatarNodes();
    void Refresh();
    void SelectGroup(size_t index);
    void OnAvatarClicked(AvatarNode& node);
    void PurchaseAvatar(AvatarNode& node);
    // Without a change the popup goes back; with one it stores the address behind "UPDATING" first.
    void OnBackClicked();
    // "PlayerAvatarChanged" while a "ChangeAvatar" mission is open; onDone after it, or at once.
    void UpdateMissions(std::function<void()> onDone);

    // Whether the popup lists the avatar: eligible, owned when only owners may see it, and not before its
    // date (taken as device-local time when it names no zone) unless future avatars are switched on.
    static bool IsListed(const Avatar& avatar, engine::DateTime nowUtc, bool showFutureAvatars);

private:
    void ClearPages();
    void AddNode(AvatarNodeGroup& page, const engine::Template& nodeTemplate, std::shared_ptr<Avatar> avatar,
                 bool facebook);
    void SetAvatarAddress(const std::string& url);
    void OnFacebookLogin();
};

}  // namespace courtrover
