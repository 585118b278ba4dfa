#pragma once

namespace engine {

class SceneObject;

// What keys and a controller may reach of the interface. Without one (the engine's plain behaviour) every
// control can take the focus and moves and submits go to whatever holds it. With one installed:
// - automatic navigation (Selectable::FindSelectable) only finds controls the scope contains;
// - the input module sends moves and submits only to a focused object the scope contains, and only in a
//   frame the scope accepts keys; when the focus lies elsewhere (or nowhere), those keys instead put the
//   focus on the scope's entry and do nothing else.
// A manager of screens, say, installs one that holds the controls of its screen on top. An installed scope
// stays reachable until it is uninstalled: its owner uninstalls it before it goes.
class NavigationScope {
public:
    virtual ~NavigationScope();

    // Whether the object is among what keys may focus and act on now.
    virtual bool Contains(const SceneObject& object) const = 0;
    // Whether keys act in this frame at all.
    virtual bool AcceptsKeys() const { return true; }
    // Where the focus goes when keys come while it lies outside the scope; nothing leaves it where it is.
    virtual SceneObject* Entry() = 0;

    // The scope of the running engine: the one installed last that is still installed, or nothing.
    static NavigationScope* Current();
    static void Install(NavigationScope& scope);
    // Only removes this scope; one installed before it is current again.
    static void Uninstall(const NavigationScope& scope);
    // True without a scope; otherwise whether the current scope contains the object.
    static bool Allows(const SceneObject& object);
};

}  // namespace engine
