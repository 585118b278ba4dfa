#include "ui/LayoutBuilder.h"

#include <deque>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/Layout.h"

namespace courtrover {

namespace {

// One node as built: its object and the steps still to run once the whole tree is there.
struct Built {
    const layout::Node* node;
    layout::NodeContext context;
};

void Place(engine::RectTransform& rect, const layout::Place& place) {
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
}

class TreeBuild {
public:
    explicit TreeBuild(std::vector<std::string>& problems) : problems_(problems) {}

    // The node's place and parts on the object, then its children below it, depth first.
    void Make(const layout::Node& node, engine::SceneObject& object, const std::string& path) {
        if (!root_) root_ = &object.GetTransform();
        if (engine::RectTransform* rect = object.GetRectTransform()) {
            Place(*rect, node.GetPlace());
        } else {
            problems_.push_back(path + ": is no interface object");
            return;
        }
        built_.push_back({&node, layout::NodeContext(object, path, root_, problems_)});
        const layout::NodeContext& context = built_.back().context;
        for (const layout::Step& part : node.Parts())
            part(context);
        for (const layout::Node& child : node.Children()) {
            engine::SceneObject& made = engine::SceneObject::CreateWithRect(child.Name());
            made.GetTransform().SetParent(&object.GetTransform(), false);
            Make(child, made, path + "/" + child.Name());
        }
    }

    // Every binding and link, in the tree's order, then the nodes that start hidden are hidden.
    void Link() {
        for (const Built& built : built_) {
            for (const layout::Step& link : built.node->Links())
                link(built.context);
        }
        for (const Built& built : built_) {
            if (!built.node->StartsActive()) built.context.Object().SetActive(false);
        }
    }

private:
    std::vector<std::string>& problems_;
    const engine::Transform* root_ = nullptr;
    // Kept in place while more are made: each node's steps hold its context.
    std::deque<Built> built_;
};

void Report(const std::vector<std::string>& found, std::vector<std::string>* problems) {
    for (const std::string& problem : found)
        engine::Log::Error("LayoutBuilder: " + problem);
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
}

}  // namespace

engine::SceneObject& LayoutBuilder::Build(const layout::Node& layout, engine::Transform* parent,
                                          std::vector<std::string>* problems) {
    const engine::Engine::ConstructionScope building;
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(layout.Name());
    if (parent) object.GetTransform().SetParent(parent, false);
    BuildInto(layout, object, problems);
    return object;
}

void LayoutBuilder::BuildInto(const layout::Node& layout, engine::SceneObject& object,
                              std::vector<std::string>* problems) {
    const engine::Engine::ConstructionScope building;
    std::vector<std::string> found;
    TreeBuild tree(found);
    // A template's copy keeps its own name; its problems are named after the layout.
    tree.Make(layout, object, layout.Name());
    tree.Link();
    Report(found, problems);
}

void LayoutBuilder::RegisterTemplate(std::string name, const layout::Node& (*layout)()) {
    engine::Templates::Register(std::move(name), [layout](engine::SceneObject& root) {
        // A template's root comes with a plain transform; the interface wants a rect.
        if (!root.GetRectTransform()) root.AddComponent<engine::RectTransform>();
        BuildInto(layout(), root);
    });
}

engine::SceneObject& LayoutBuilder::BuildScreenCanvas(std::string name, int sortingOrder) {
    EnsureEventSystem();
    return Build(layout::Node(std::move(name)).ScreenCanvas(sortingOrder));
}

void LayoutBuilder::EnsureEventSystem() {
    if (engine::Engine::Current().FindObjectOfType<engine::EventSystem>(true)) return;
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    events.AddComponent<engine::StandaloneInputModule>();
}

}  // namespace courtrover
