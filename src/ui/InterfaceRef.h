#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

// A weak handle to a component through one of the small interfaces owners implement (a screen as a coin
// listener or a drag provider): it reads empty once the component is destroyed, like engine::Ref.
template <class Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <class C>
    requires std::is_base_of_v<engine::Component, C> && std::is_convertible_v<C*, Interface*> InterfaceRef(
        C* component)
        : component_(component), target_(component) {}

    Interface* Get() const { return component_ ? target_ : nullptr; }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The component itself, or nothing.
    engine::Component* GetComponent() const { return component_.Get(); }

private:
    engine::Ref<engine::Component> component_;
    Interface* target_ = nullptr;
};

}  // namespace courtrover
