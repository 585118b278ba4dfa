/*
 * Turns a layout resource into scene objects under a canvas and hands them out by path. The
 * constructor loads the resource at once: each entry is checked, placed under a parent that an
 * earlier entry created, given the components of its kind and entered in a map from path to
 * object. The accessors all go through Object, which looks the path up and creates what is
 * missing, and the typed ones then add a component the object lacks. Problems are logged and never
 * stop the build, so callers can use the returned references without checks.
 */
#include "match_presentation/HudElements.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/UiBuilder.h"

namespace courtrover {

namespace {

// One entry of the resource. The three vectors stay empty when the entry leaves them out, which
// ReadPoint takes as "use the fallback"; an absent fontSize likewise leaves the label's own size.
struct ElementData {
    std::string name;
    std::string kind;
    std::string parent;
    std::vector<float> position;
    std::vector<float> size;
    std::vector<float> anchor;
    std::optional<float> fontSize;
    bool centred = false;
};
ENGINE_RECORD(ElementData, name, kind, parent, position, size, anchor, fontSize, centred);

struct LayoutData {
    std::vector<ElementData> elements;
};
ENGINE_RECORD(LayoutData, elements);

constexpr engine::Vector2 kDefaultSize{100, 40};

// A pair of numbers as a point; an absent one is the fallback, anything but two numbers is a problem.
bool ReadPoint(const std::vector<float>& numbers, engine::Vector2 fallback, engine::Vector2& point) {
    if (numbers.empty()) {
        point = fallback;
        return true;
    }
    // So [120, -40] becomes the point (120, -40), while [120] or three numbers fail and the caller
    // drops the entry.
    if (numbers.size() != 2) return false;
    point = {numbers[0], numbers[1]};
    return true;
}

std::string JoinPath(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : std::string(parent) + "/" + std::string(name);
}

// "PanelTopBar/PanelScore/LabelScore1" gives "PanelTopBar/PanelScore"; a path without a slash
// gives an empty view, which stands for the canvas. The view points into the argument and must not
// outlive it.
std::string_view ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsKnownKind(std::string_view kind) {
    return kind == "panel" || kind == "picture" || kind == "addressablePicture" || kind == "label" ||
           kind == "stretched";
}

// The components an element of the kind carries, added to a rectangle already placed.
void Dress(engine::SceneObject& object, std::string_view kind) {
    if (kind == "picture" || kind == "addressablePicture") {
        engine::Image& image = object.AddComponent<engine::Image>();
        // The loader is told which image to fill; PlayerPanel reads that image back from it, so
        // the link must be set here.
        if (kind == "addressablePicture") object.AddComponent<GameEngineAddressableImage>().image = &image;
    } else if (kind == "label") {
        object.AddComponent<engine::Text>();
    }
}

void ApplyLabelSettings(engine::Text& label, const ElementData& data) {
    if (data.fontSize) label.SetFontSize(*data.fontSize);
    if (data.centred) {
        label.SetHorizontalAlignment(engine::HorizontalAlignmentOptions::Center);
        label.SetVerticalAlignment(engine::VerticalAlignmentOptions::Middle);
        label.SetWordWrapping(false);
    }
}

}  // namespace

HudElements::HudElements(engine::SceneObject& canvas, std::string resource)
    : canvas_(canvas), resource_(std::move(resource)) {
    Load();
}

void HudElements::Report(const std::string& problem) const {
    engine::Log::Error("HudLayout: " + resource_ + ": " + problem);
}

void HudElements::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(resource_);
    if (!text) {
        Report("no such resource; every element is made at its default place");
        return;
    }
    LayoutData data;
    engine::MappingProblems problems;
    engine::FromJsonText(*text, data, &problems);
    // Mapping problems do not end the load: whatever could be read into data is still built.
    for (const engine::MappingProblem& problem : problems)
        Report(problem.ToString());
    for (size_t i = 0; i < data.elements.size(); ++i) {
        const ElementData& element = data.elements[i];
        const std::string entry = "elements[" + std::to_string(i) + "]";
        engine::Vector2 position;
        engine::Vector2 size;
        engine::Vector2 anchor;
        // A slash inside a name would make its path look like that of a child of another element.
        if (element.name.empty() || element.name.find('/') != std::string::npos) {
            Report(entry + ": an element needs a name without '/'");
            continue;
        }
        const std::string path = JoinPath(element.parent, element.name);
        if (!IsKnownKind(element.kind)) {
            Report(entry + " (" + path + "): unknown kind \"" + element.kind + "\"");
            continue;
        }
        if (!ReadPoint(element.position, {}, position) || !ReadPoint(element.size, kDefaultSize, size) ||
            !ReadPoint(element.anchor, UiBuilder::kCentre, anchor)) {
            Report(entry + " (" + path + "): position, size and anchor are pairs of numbers");
            continue;
        }
        // The first entry with a path wins, and a later one is reported and skipped.
        if (elements_.contains(path)) {
            Report(entry + ": " + path + " is given twice");
            continue;
        }
        engine::SceneObject* parent = &canvas_;
        if (!element.parent.empty()) {
            // Only entries already built are in the map, so a parent has to stand before its
            // children in the resource. When a parent is rejected, its children are rejected too.
            const auto found = elements_.find(element.parent);
            if (found == elements_.end()) {
                Report(entry + " (" + path + "): no parent " + element.parent + " before it");
                continue;
            }
            parent = found->second;
        }
        // A stretched element gets neither position, size nor anchor, although malformed values
        // still reject the entry above.
        engine::SceneObject& object = element.kind == "stretched"
                                          ? UiBuilder::Stretched(*parent, element.name).Owner()
                                          : UiBuilder::Child(*parent, element.name, position, size, anchor);
        Dress(object, element.kind);
        if (engine::Text* label = object.GetComponent<engine::Text>()) ApplyLabelSettings(*label, element);
        elements_.emplace(path, &object);
    }
}

engine::SceneObject& HudElements::Object(std::string_view path) {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    if (const auto found = elements_.find(path); found != elements_.end()) return *found->second;
    Report("no element " + std::string(path) + "; made at its parent's centre");
    const std::string_view parentPath = ParentOf(path);
    // Missing parents are made the same way, from the top down: for "A/B/C" with only "A" known,
    // "B" is made under "A" and then "C" under "B", with a report for each.
    engine::SceneObject& parent = parentPath.empty() ? canvas_ : Object(parentPath);
    engine::SceneObject& object = UiBuilder::Child(parent, std::string(NameOf(path)));
    // Entering the new object means the next request for this path finds it and reports nothing.
    elements_.emplace(std::string(path), &object);
    return object;
}

engine::RectTransform& HudElements::Rect(std::string_view path) {
    return *Object(path).GetRectTransform();
}

engine::Image& HudElements::Picture(std::string_view path) {
    engine::SceneObject& object = Object(path);
    // The added component stays on the object, so a wrong kind is reported on the first request
    // only.
    if (engine::Image* image = object.GetComponent<engine::Image>()) return *image;
    Report(std::string(path) + " is not a picture; made one");
    return object.AddComponent<engine::Image>();
}

GameEngineAddressableImage& HudElements::AddressablePicture(std::string_view path) {
    // Picture runs first so that there is an image for the loader to fill; a missing element can
    // thus cause several reports.
    engine::Image& image = Picture(path);
    if (auto* addressable = image.Owner().GetComponent<GameEngineAddressableImage>()) return *addressable;
    Report(std::string(path) + " is not a picture that loads what it shows; made one");
    auto& addressable = image.Owner().AddComponent<GameEngineAddressableImage>();
    addressable.image = &image;
    return addressable;
}

engine::Text& HudElements::Label(std::string_view path) {
    engine::SceneObject& object = Object(path);
    if (engine::Text* label = object.GetComponent<engine::Text>()) return *label;
    Report(std::string(path) + " is not a label; made one");
    return object.AddComponent<engine::Text>();
}

}  // namespace courtrover
