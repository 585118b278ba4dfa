#pragma once

// What the designers' and testers' screens are laid out with: a plain backdrop, the back button top left
// (the back key's too), an untranslated title, and small plain buttons. Testers' texts, not translated.

#include <string>
#include <utility>

#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover::debuglayout {

using namespace layout;

inline TextStyle Caption(float size = 32) {
    return {.size = size, .color = palette::kInk, .wrap = false, .translate = false};
}

template <class Owner>
Node Button(std::string name, Place place, std::string caption, void (Owner::*onClick)()) {
    return ButtonNode(std::move(name), place, std::move(caption), art::Plain(), Caption()).Button(onClick);
}

template <class Menu, class BackOwner>
Node Screen(std::string name, std::string title, void (BackOwner::*onBack)(), Nodes children) {
    Nodes all{
        Node("Background", Fill()).Picture(art::Backdrop()),
        ButtonNode("ButtonBack", At(Anchor::TopLeft, {40, -30}, {220, 90}), "BACK", art::Plain(),
                   text::Button())
            .Button(onBack)
            .BackKey(),
        Label("LabelTitle", At(Anchor::Top, {0, -30}, {1200, 90}), std::move(title),
              {.size = 64, .color = palette::kInk, .wrap = false, .translate = false}),
    };
    for (Node& child : children)
        all.push_back(std::move(child));
    return ScreenNode<Menu>(std::move(name)).Children(std::move(all));
}

}  // namespace courtrover::debuglayout
