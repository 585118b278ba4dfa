#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputManager.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/GameEngineInput.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace uitest {

// A root canvas over the default 1920 × 1080 screen, for the menu system's widgets.
class WidgetFixture : public testing::Test {
protected:
    // A rect under the parent, its anchors and pivot at the parent's top left, placed by its top-left corner
    // (x to the right, y down).
    static engine::RectTransform& TopLeftRect(engine::Transform& parent, const std::string& name,
                                              engine::Rect rect) {
        engine::RectTransform& transform = *engine::SceneObject::CreateWithRect(name).GetRectTransform();
        transform.SetParent(&parent, false);
        transform.SetAnchorMin({0, 1});
        transform.SetAnchorMax({0, 1});
        transform.SetPivot({0, 1});
        transform.SetAnchoredPosition({rect.x, -rect.y});
        transform.SetSizeDelta(rect.Size());
        return transform;
    }

    // A child with preferred sizes, for a layout group to place.
    static engine::RectTransform& Item(engine::Transform& parent, const std::string& name, float width,
                                       float height) {
        engine::RectTransform& item = TopLeftRect(parent, name, {0, 0, width, height});
        auto& element = item.Owner().AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(width);
        element.SetPreferredHeight(height);
        return item;
    }

    // Where a placed child's top-left corner is, from its parent's top left (y down).
    static engine::Vector2 TopLeftOf(const engine::RectTransform& rect) {
        const engine::Vector2 size = rect.SizeDelta();
        return {rect.AnchoredPosition().x - size.x * rect.Pivot().x,
                -(rect.AnchoredPosition().y + size.y * (1 - rect.Pivot().y))};
    }

    static void Rebuild(engine::RectTransform& rect) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }

    // The menu actions on the buttons of a game pad, in this order.
    static constexpr const char* kPadActions[] = {"UISubmit",     "UIScrollLeft",  "UIScrollRight",
                                                  "UISelectLeft", "UISelectRight", "UIScrollUp"};
    // Connects a game pad that plays the menu actions; answers its id.
    int ConnectPad() {
        engine::InputConfiguration configuration;
        std::vector<engine::ActionElementMap> elements;
        for (int i = 0; i < static_cast<int>(std::size(kPadActions)); ++i) {
            configuration.actions.push_back({i, kPadActions[i], engine::InputActionType::Button});
            elements.push_back(engine::ActionElementMap::Button(kPadActions[i], i));
        }
        configuration.players = {"Player0"};
        configuration.maps = {{{engine::ControllerType::Joystick, "Default", "Default", true, elements}, {}}};
        engine::InputManager& manager = engine::InputManager::Current();
        manager.Configure(configuration);
        courtrover::GameEngineInput::Instance();
        pad = manager.ConnectJoystick("Menu Pad");
        harness.StepFrames(2);
        return pad;
    }
    // Holds the action's button down for one frame, then lets it go for one.
    void PressPad(int button) {
        engine::InputManager::Current().ReportJoystickButton(pad, button, true);
        harness.Step();
        engine::InputManager::Current().ReportJoystickButton(pad, button, false);
        harness.Step();
    }

    int pad = -1;

    testkit::EngineHarness harness;
    engine::SceneObject& canvasObject = []() -> engine::SceneObject& {
        auto& object = engine::SceneObject::CreateWithRect("Canvas");
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::GraphicRaycaster>();
        return object;
    }();
    engine::Transform& canvas = canvasObject.GetTransform();
};

}  // namespace uitest
