#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;

// The interface elements of a canvas as a layout resource describes them: each entry names an element, its
// kind ("panel", "picture", "addressablePicture", "label", "stretched"), its parent (the path of an element
// before it, the canvas when empty), its position, size and anchor, and for labels the font size and
// whether the text is centred. Elements are known by their path from the canvas ("PanelTopBar/LogoLeft"), so
// the code that wires them names the parent too: an element moved to another parent is another element.
//
// A layout problem never leaves the screen without a part it needs: a malformed entry is reported and left
// out, and an element asked for that the layout does not give (or gives as another kind) is reported and
// made at its parent's centre with the kind asked for.
class HudElements {
public:
    HudElements(engine::SceneObject& canvas, std::string resource);

    engine::SceneObject& Object(std::string_view path);
    engine::RectTransform& Rect(std::string_view path);
    engine::Image& Picture(std::string_view path);
    GameEngineAddressableImage& AddressablePicture(std::string_view path);
    engine::Text& Label(std::string_view path);

private:
    void Load();
    void Report(const std::string& problem) const;

    engine::SceneObject& canvas_;
    std::string resource_;
    std::map<std::string, engine::SceneObject*, std::less<>> elements_;
};

}  // namespace courtrover
