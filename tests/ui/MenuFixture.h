/*
 * Provides the scene and the recording screen that menu tests run on. A test asks the fixture for
 * screens by name, hands them to the manager and steps frames; screens and menu parameters write
 * their callbacks to one shared log, so their relative order can be checked. The fixture is a
 * template over the manager type, which lets the same set-up serve different managers.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace uitest {

// A screen that writes every callback of its life to a shared log as "<name>:<callback>".
class LoggingMenu : public courtrover::Menu {
public:
    // While this is null, callbacks are not recorded; the fixture sets it once the component has
    // been added.
    std::vector<std::string>* log = nullptr;
    int reloginRequests = 0;

    void Note(const std::string& what) {
        if (log) log->push_back(Owner().Name() + ":" + what);
    }
    // The base runs before the note here and in the other open and close overrides, so anything it
    // writes to the same log comes first.
    void OnMenuOpening() override {
        Menu::OnMenuOpening();
        Note("OnMenuOpening");
    }
    void OnMenuOpen() override {
        Menu::OnMenuOpen();
        Note("OnMenuOpen");
    }
    void OnMenuOpened() override {
        Menu::OnMenuOpened();
        Note("OnMenuOpened");
    }
    void OnMenuClosing() override {
        Menu::OnMenuClosing();
        Note("OnMenuClosing");
    }
    void OnMenuClose() override {
        Menu::OnMenuClose();
        Note("OnMenuClose");
    }
    void OnMenuClosed() override {
        Menu::OnMenuClosed();
        Note("OnMenuClosed");
    }
    // Unlike the overrides above, the push and pop callbacks only record and do not call the base.
    void OnMenuPush() override { Note("OnMenuPush"); }
    void OnMenuPushed() override { Note("OnMenuPushed"); }
    void OnMenuPoped(courtrover::GameEngineMenu* popedMenu) override {
        Note("OnMenuPoped(" + (popedMenu ? popedMenu->Owner().Name() : std::string("<null>")) + ")");
    }
    void OnReloginRequested() override { ++reloginRequests; }
};

// A screen object under the parent: a canvas, a canvas group, the screen controller and the screen T.
template <class T>
T& MakeScreenObject(engine::Transform& parent, const std::string& name) {
    auto& object = engine::SceneObject::CreateWithRect(name);
    object.GetTransform().SetParent(&parent, false);
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>().SetController("screen");
    // T comes last, so the canvas, group and animator are already on the object when it is added.
    return object.AddComponent<T>();
}

// A menu scene: a root canvas, the "MenuManager" object with a Manager (the toolkit's or the game's) and
// screens made on demand under the canvas.
template <class Manager>
class MenuFixtureOf : public testing::Test {
protected:
    static void SetUpTestSuite() { courtrover::RegisterUiTemplates(); }

    // A derived fixture that overrides this must call it first, because manager is null until
    // then.
    void SetUp() override {
        manager = &managerObject.AddComponent<Manager>();
        root.AddComponent<engine::Canvas>();
        harness.Step();
    }

    // A repeated name returns the screen already made, so tests can call this again instead of
    // keeping the reference.
    LoggingMenu& Screen(const std::string& name) {
        auto found = screens.find(name);
        if (found != screens.end()) return *found->second;
        auto& menu = MakeScreenObject<LoggingMenu>(root.GetTransform(), name);
        menu.log = &log;
        screens[name] = &menu;
        return menu;
    }

    // Enough frames for any open or close clip to end.
    void Settle() { harness.StepFrames(40); }

    // The name is only a log prefix and need not match a screen. The callbacks capture the
    // fixture, so they must not run after it is gone.
    std::shared_ptr<courtrover::MenuParameters> LoggingParameters(const std::string& name) {
        auto parameters = std::make_shared<courtrover::MenuParameters>();
        parameters->onOpening = [this, name](courtrover::GameEngineMenu&) {
            log.push_back(name + ":onOpening");
        };
        parameters->onOpen = [this, name] { log.push_back(name + ":onOpen"); };
        parameters->onOpened = [this, name] { log.push_back(name + ":onOpened"); };
        parameters->onClose = [this, name] { log.push_back(name + ":onClose"); };
        parameters->onClosed = [this, name] { log.push_back(name + ":onClosed"); };
        return parameters;
    }

    testkit::LogCapture engineLog;
    // Members are initialised in the order they are declared: the harness must stay above the two
    // scene objects, which are created by their initialisers, and below engineLog, which thus
    // outlives it.
    testkit::EngineHarness harness;
    engine::SceneObject& managerObject = engine::SceneObject::Create("MenuManager");
    engine::SceneObject& root = engine::SceneObject::CreateWithRect("Canvas");
    Manager* manager = nullptr;
    std::map<std::string, LoggingMenu*> screens;
    std::vector<std::string> log;
};

using MenuFixture = MenuFixtureOf<courtrover::GameEngineMenuManager>;

}  // namespace uitest
