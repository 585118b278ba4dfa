#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Components that translate the text a label or input field was authored with, once, when their object is
// created; none follows a later change of language.

// The first text label among its own object and its children.
class GameEngineLocalizeButton : public engine::Component {
public:
    void Awake() override;
};

// The label on its own object, without turning line feeds into "\n" for the lookup.
class GameEngineLocalizeStyledText : public engine::Component {
public:
    void Awake() override;
};

// The label on its own object.
class GameEngineLocalizeText : public engine::Component {
public:
    void Awake() override;
};

// The input field on its own object.
class GameEngineLocalizeInputField : public engine::Component {
public:
    void Awake() override;
};

}  // namespace courtrover
