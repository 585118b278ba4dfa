/*
 * Builds the scene a UI test needs and turns mouse calls into engine frames. Tests first make a
 * canvas, then rects or images under it, then an event system whose input module reads the mouse
 * state reported to engine::Input. Each mouse helper reports its state and then steps the harness
 * once, so the handlers have run by the time it returns. The recorder components turn those
 * callbacks into strings in a log owned by the test, so the order of events can be compared as a
 * plain list.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "kit/EngineHarness.h"
#include "kit/PlaceRect.h"

namespace uitest {

// A fresh engine with a 1920 × 1080 screen. Rects made here are placed by their bottom-left corner in the
// parent's space (anchors and pivot at the bottom left), so under a root canvas they sit at screen pixels.
class UiFixture : public ::testing::Test {
protected:
    testkit::EngineHarness harness;

    // The raycaster goes on with the canvas, so graphics placed under it can be found by pointer
    // raycasts. The sorting order matters only to tests that stack several canvases.
    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    static engine::RectTransform& MakeRect(engine::Component& parent, const std::string& name,
                                           engine::Rect rect) {
        return testkit::PlaceRect(parent.GetTransform(), name, rect);
    }

    static engine::Image& MakeImage(engine::Component& parent, const std::string& name, engine::Rect rect) {
        return MakeRect(parent, name, rect).Owner().AddComponent<engine::Image>();
    }

    // Each call makes another event system and points module at the newest input module, so call
    // it once per test.
    engine::EventSystem& MakeEventSystem() {
        engine::SceneObject& object = engine::SceneObject::Create("EventSystem");
        module = &object.AddComponent<engine::StandaloneInputModule>();
        return object.AddComponent<engine::EventSystem>();
    }

    // The mouse, through engine::Input: each call is one frame.
    void MouseTo(engine::Vector2 position) {
        engine::Input::ReportMousePosition(position);
        harness.Step();
    }
    // Position and button are reported before the single step, so the press lands at the given
    // point within the same frame. The button stays down until MouseUp, which makes any MouseTo in
    // between a drag.
    void MouseDown(engine::Vector2 position) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, true);
        harness.Step();
    }
    void MouseUp(engine::Vector2 position) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, false);
        harness.Step();
    }

    static std::string FirstHitAt(engine::Vector2 point) {
        const auto hits = engine::EventSystem::RaycastAll(point);
        return hits.empty() ? "<none>" : hits.front().gameObject->Name();
    }

    // Null until MakeEventSystem has run; tests use it to queue moves directly.
    engine::StandaloneInputModule* module = nullptr;
};

// Writes every pointer event it receives as "event:Object" into a shared log.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    // Borrowed from the test and must outlive the events. While it is null, events are dropped
    // without a failure.
    std::vector<std::string>* log = nullptr;
    int lastClickCount = 0;

    void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        Write("click");
        lastClickCount = data.clickCount;
    }

protected:
    // Gives entries such as "down:Button", using the name of the object that holds the recorder.
    // Several recorders can share one log and stay distinguishable.
    void Write(const char* event) {
        if (log) log->push_back(std::string(event) + ":" + Name());
    }
};

// The same, also taking drags and drops.
class DragRecorder : public PointerRecorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Write("potential"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("begin"); }
    void OnDrag(engine::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("end"); }
    void OnDrop(engine::PointerEventData&) override { Write("drop"); }
};

}  // namespace uitest
