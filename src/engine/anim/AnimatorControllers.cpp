// Animator controller files: data/animators/<name>.json, one controller each.
//
// {
//   "parameters": [                                   optional
//     {"name": "IsOpen", "type": "Bool", "default": false}
//                                                     type: Float | Int | Bool | Trigger; default: a number
//                                                     for Float and Int, true/false for Bool; triggers start
//                                                     unset
//   ],
//   "layers": [                                       at least one; layer 0 is the base layer
//     {
//       "name": "Base Layer",
//       "weight": 1,                                  optional, default 1
//       "blending": "Override",                       optional: Override | Additive
//       "ikPass": false,                              optional: components hear OnAnimatorIK for this layer
//       "defaultState": "Closed",                     optional, default the first state
//       "states": [                                   at least one
//         {
//           "name": "Open",                           unique within the layer
//           "tag": "",                                optional
//           "clip": "MenuOpen",                       optional clip name, default the state's name
//           "length": 0.25,                           clip seconds, > 0, default 1
//           "loop": false,                            default false
//           "speed": 1,                               default 1
//           "speedParameter": "OpenSpeed",            optional Float parameter that multiplies the speed
//           "events": [                               optional; time is normalised, 0..1
//             {"time": 0, "function": "OnMenuAudioAnimationEvent", "string": "", "float": 0, "int": 0}
//           ],
//           "curves": [                               optional; set float properties while the state plays
//             {"path": "",                            optional child names ("Content/Header"), default the
//                                                     animator's own object
//              "component": "CanvasGroup",            CanvasGroup | Graphic | Transform | RectTransform
//              "property": "alpha",                   see AnimatedProperty.cpp ("color.a", "localScale.x",
//              ...) "interpolation": "linear",             optional: linear | smooth (flat at the ends)
//              "keys": [[0, 0], [0.25, 1]]}           [clip seconds 0..length, value], in increasing time, or
//                                                     [seconds, value, in tangent, out tangent]
//           ],
//           "behaviours": ["SomeBehaviour", {"type": "OtherBehaviour", "parameterName": "Idle"}],
//                                                     optional; by registered name, an object's other members
//                                                     are the behaviour's settings
//           "transitions": [ TRANSITION ]             optional, tried in order
//         }
//       ],
//       "anyStateTransitions": [ TRANSITION ]         optional, tried before the current state's own
//     }
//   ]
// }
//
// TRANSITION:
//   {"to": "Opened",                                  a state of the same layer
//    "conditions": [                                  all must hold
//      {"parameter": "IsOpen", "mode": "If"},         If | IfNot for Bool and Trigger parameters
//      {"parameter": "Speed", "mode": "Greater", "threshold": 0.1}
//                                                     Greater | Less | Equals | NotEqual for Int and Float
//    ],
//    "hasExitTime": false, "exitTime": 1,             giving exitTime alone implies hasExitTime
//    "duration": 0, "fixedDuration": true,            seconds, or a share of the source's length
//    "offset": 0,                                     where the destination starts, normalised
//    "canTransitionToSelf": true}                     any-state transitions only
//
// A transition needs conditions or an exit time. Unknown members are ignored. Triggers a transition tests are
// consumed when it is taken.

#include "engine/anim/AnimatorControllers.h"

#include <map>
#include <utility>

#include "engine/anim/AnimationDataReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using detail::AnimationDataReader;
using detail::Where;

// Results by controller name, shared by Load and Register. A null pointer is a valid entry and
// stands for a load that failed. The transparent std::less<> lets Load search with a string_view
// without building a string first.
struct ControllerCache {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

// Matches the exact spelling, case included, so "float" is refused. On failure the output keeps
// its previous value, and the caller reports the error because it knows the place in the document.
bool ParseParameterType(std::string_view text, AnimatorControllerParameterType& type) {
    static const std::pair<std::string_view, AnimatorControllerParameterType> kTypes[] = {
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger}};
    for (const auto& [name, value] : kTypes) {
        if (name == text) {
            type = value;
            return true;
        }
    }
    return false;
}

// Works like ParseParameterType: exact spelling only, and mode is left alone when nothing matches.
bool ParseConditionMode(std::string_view text, AnimatorConditionMode& mode) {
    static const std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, value] : kModes) {
        if (name == text) {
            mode = value;
            return true;
        }
    }
    return false;
}

// Splits parameter types into on/off values and numbers. IsSwitchMode splits the condition modes
// along the same line, and Condition accepts a pair only when both answers agree.
bool IsSwitch(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}
bool IsSwitchMode(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}

// Fills a controller from a parsed document in one pass. The methods share reader_ as their error
// state: a failure is recorded there, callers see it through Ok() and stop. The controller may be
// partly filled after a failure, so it is usable only when Parse returned true.
class ControllerParser {
public:
    explicit ControllerParser(AnimatorController& controller) : controller_(controller) {}

    // Parameters are read before layers because speed parameters and conditions are stored as
    // indexes into the finished parameter list.
    bool Parse(const Json& document) {
        Parameters(document);
        const Json* layers = reader_.Array(document, "layers", "", true);
        // The array is required, so this test has to come before layers is dereferenced.
        if (!reader_.Ok()) return false;
        if (layers->empty()) return reader_.Fail("layers", "needs at least one layer");
        for (size_t i = 0; i < layers->size() && reader_.Ok(); ++i)
            Layer((*layers)[i], Where("", "layers", i));
        return reader_.Ok();
    }

    const std::string& Error() const { return reader_.Error(); }

private:
    // The section is optional; without it the list stays empty, and a later reference to a
    // parameter fails as unknown. The method returns nothing, so Parse learns of a failure from
    // the reader.
    void Parameters(const Json& document) {
        const Json* parameters = reader_.Array(document, "parameters", "");
        if (!parameters) return;
        for (size_t i = 0; i < parameters->size() && reader_.Ok(); ++i) {
            const Json& item = (*parameters)[i];
            const std::string place = Where("", "parameters", i);
            if (!reader_.ExpectObject(item, place)) return;
            AnimatorControllerParameter parameter;
            parameter.name = reader_.String(item, "name", place, true);
            const std::string type = reader_.String(item, "type", place, true);
            if (!reader_.Ok()) return;
            if (parameter.name.empty()) {
                reader_.Fail(place + ".name", "must not be empty");
                return;
            }
            if (!ParseParameterType(type, parameter.type)) {
                reader_.Fail(place + ".type", "must be Float, Int, Bool or Trigger, not \"" + type + "\"");
                return;
            }
            parameter.nameHash = AnimatorHash(parameter.name);
            // The table is not built yet, so this scans the parameters accepted so far. It
            // compares hashes, which means two different names with an equal hash are refused as
            // well. That keeps each hash tied to one index.
            if (controller_.FindParameter(parameter.nameHash) >= 0) {
                reader_.Fail(place, "parameter \"" + parameter.name + "\" is declared twice");
                return;
            }
            // Only the field that belongs to the type is read, the others keep their zero values.
            // For an Int with "default": 3, defaultInt becomes 3 and defaultFloat stays 0. A
            // "default" on a Trigger is ignored.
            switch (parameter.type) {
                case AnimatorControllerParameterType::Float:
                    parameter.defaultFloat = reader_.Number(item, "default", place, 0);
                    break;
                case AnimatorControllerParameterType::Int:
                    parameter.defaultInt = reader_.Integer(item, "default", place, 0);
                    break;
                case AnimatorControllerParameterType::Bool:
                    parameter.defaultBool = reader_.Bool(item, "default", place, false);
                    break;
                case AnimatorControllerParameterType::Trigger:
                    break;
            }
            controller_.parameters.push_back(std::move(parameter));
        }
        // Done once, after the last parameter is in place. As the hashes are distinct, the table
        // has as many entries as the list, and FindParameter uses it for all lookups made while
        // the layers are read.
        controller_.IndexParameters();
    }

    // Builds the layer in a local object and appends it at the very end, so a layer that fails a
    // check never reaches the controller. The steps inside depend on order: state names, then the
    // index, then state contents, then the transitions and default state that refer to states by
    // name.
    void Layer(const Json& item, const std::string& place) {
        if (!reader_.ExpectObject(item, place)) return;
        AnimatorControllerLayer layer;
        layer.name = reader_.String(item, "name", place, true);
        layer.defaultWeight = reader_.Number(item, "weight", place, 1);
        const std::string blending = reader_.String(item, "blending", place);
        layer.ikPass = reader_.Bool(item, "ikPass", place, false);
        if (!reader_.Ok()) return;
        if (layer.name.empty()) {
            reader_.Fail(place + ".name", "must not be empty");
            return;
        }
        // Only earlier layers are in the controller at this point, so the layer cannot collide
        // with itself.
        if (controller_.FindLayer(layer.name) >= 0) {
            reader_.Fail(place, "layer \"" + layer.name + "\" is declared twice");
            return;
        }
        // A missing or empty "blending" keeps the Override that the layer was constructed with;
        // any other unknown text is an error.
        if (blending == "Additive") {
            layer.blendingMode = AnimatorLayerBlendingMode::Additive;
        } else if (!blending.empty() && blending != "Override") {
            reader_.Fail(place + ".blending", "must be Override or Additive");
            return;
        }
        const Json* states = reader_.Array(item, "states", place, true);
        if (!reader_.Ok()) return;
        if (states->empty()) {
            reader_.Fail(place + ".states", "needs at least one state");
            return;
        }
        // Names first, so that transitions may lead to states declared after them.
        StateNames(*states, place, layer);
        if (!reader_.Ok()) return;
        // Needs the complete list of states, since the table stores positions in it. Nothing is
        // added to the list afterwards, so the positions stay right when the layer is moved into
        // the controller.
        layer.Index();
        // StateNames added one state per array item in the same order, so item i of the document
        // belongs to layer.states[i]. The layer is passed along as const for looking up transition
        // targets, while the state itself is filled in.
        for (size_t i = 0; i < states->size() && reader_.Ok(); ++i)
            State((*states)[i], Where(place, "states", i), layer, layer.states[i]);
        if (const Json* any = reader_.Array(item, "anyStateTransitions", place)) {
            // These use the same reader method as a state's own transitions. One bad entry ends
            // the loop and fails the layer rather than being skipped.
            for (size_t i = 0; i < any->size() && reader_.Ok(); ++i) {
                AnimatorStateTransition transition;
                if (Transition((*any)[i], Where(place, "anyStateTransitions", i), layer, transition))
                    layer.anyStateTransitions.push_back(std::move(transition));
            }
        }
        const std::string defaultState = reader_.String(item, "defaultState", place);
        if (!reader_.Ok()) return;
        // Without a name the index stays 0, the first state. With states "Closed" and "Open", a
        // defaultState of "Open" gives 1.
        if (!defaultState.empty()) {
            layer.defaultState = FindStateByName(layer, defaultState);
            if (layer.defaultState < 0) {
                reader_.Fail(place + ".defaultState", "no state \"" + defaultState + "\"");
                return;
            }
        }
        controller_.layers.push_back(std::move(layer));
    }

    // First pass over the states: it checks and stores names only. It either adds exactly one
    // state per item or records a failure, which Layer must test before pairing items with states
    // by index.
    void StateNames(const Json& states, const std::string& layerPlace, AnimatorControllerLayer& layer) {
        for (size_t i = 0; i < states.size(); ++i) {
            const std::string place = Where(layerPlace, "states", i);
            if (!reader_.ExpectObject(states[i], place)) return;
            AnimatorState state;
            state.name = reader_.String(states[i], "name", place, true);
            if (!reader_.Ok()) return;
            if (state.name.empty()) {
                reader_.Fail(place + ".name", "must not be empty");
                return;
            }
            // Compares with the states already added, so the second of two equal names is the one
            // reported.
            if (FindStateByName(layer, state.name) >= 0) {
                reader_.Fail(place, "state \"" + state.name + "\" is declared twice");
                return;
            }
            layer.states.push_back(std::move(state));
        }
    }

    // Second pass over a state: completes the entry that StateNames created. The name and its
    // hashes are already set and must not change here, because the layer's table was built from
    // them.
    void State(const Json& item, const std::string& place, const AnimatorControllerLayer& layer,
               AnimatorState& state) {
        state.tag = reader_.String(item, "tag", place);
        state.clip.name = reader_.String(item, "clip", place);
        if (state.clip.name.empty()) state.clip.name = state.name;
        state.clip.length = reader_.Number(item, "length", place, 1);
        state.clip.wrapMode = reader_.Bool(item, "loop", place, false) ? WrapMode::Loop : WrapMode::Once;
        state.speed = reader_.Number(item, "speed", place, 1);
        const std::string speedParameter = reader_.String(item, "speedParameter", place);
        if (!reader_.Ok()) return;
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // lengths; a plain "length <= 0" would let NaN through.
        if (!(state.clip.length > 0)) {
            reader_.Fail(place + ".length", "must be a positive number of seconds");
            return;
        }
        if (!speedParameter.empty()) {
            // The name is resolved to an index once, here. If "OpenSpeed" is the second parameter,
            // the state stores 1. The test for a negative index comes first because the type check
            // uses the index to read the list.
            state.speedParameter = controller_.FindParameter(AnimatorHash(speedParameter));
            if (state.speedParameter < 0 ||
                controller_.parameters[static_cast<size_t>(state.speedParameter)].type !=
                    AnimatorControllerParameterType::Float) {
                reader_.Fail(place + ".speedParameter", "no Float parameter \"" + speedParameter + "\"");
                return;
            }
        }
        // Events and curves go into the same clip, whose name, length and wrap mode have been set
        // above. Keep these calls after the length check, since curve keys are given in seconds
        // within that length.
        reader_.Events(item, place, state.clip);
        reader_.Curves(item, place, "state \"" + state.name + "\"", state.clip);
        Behaviours(item, place, state);
        if (const Json* transitions = reader_.Array(item, "transitions", place)) {
            // The order of the file is preserved, as it decides which transition is tried first. A
            // transition is stored only when it was read completely.
            for (size_t i = 0; i < transitions->size() && reader_.Ok(); ++i) {
                AnimatorStateTransition transition;
                if (Transition((*transitions)[i], Where(place, "transitions", i), layer, transition))
                    state.transitions.push_back(std::move(transition));
            }
        }
        // The index computed the hashes before the tag was known.
        state.tagHash = AnimatorHash(state.tag);
    }

    // Accepts two forms of entry. A bare string gives a name with default settings, and an object
    // gives a name from "type" plus settings. Whether a behaviour of that name is registered is
    // not checked here.
    void Behaviours(const Json& item, const std::string& place, AnimatorState& state) {
        const Json* behaviours = reader_.Array(item, "behaviours", place);
        if (!behaviours) return;
        for (size_t i = 0; i < behaviours->size() && reader_.Ok(); ++i) {
            const Json& entry = (*behaviours)[i];
            const std::string at = Where(place, "behaviours", i);
            StateBehaviourEntry behaviour;
            if (entry.is_string()) {
                behaviour.name = entry.get<std::string>();
            } else if (entry.is_object()) {
                behaviour.name = reader_.String(entry, "type", at, true);
                // The whole object is copied, "type" included, so the settings do not depend on
                // the document, which is gone once AnimatorControllers::Parse returns. {"type":
                // "OtherBehaviour", "parameterName": "Idle"} yields settings with both members.
                behaviour.settings = BehaviourSettings(std::make_shared<const Json>(entry));
            } else {
                reader_.Fail(at, "must be a behaviour name or an object with \"type\"");
                return;
            }
            if (!reader_.Ok()) return;
            // Covers both forms, an empty string and an object whose "type" is empty.
            if (behaviour.name.empty()) {
                reader_.Fail(at, "names no behaviour");
                return;
            }
            state.behaviours.push_back(std::move(behaviour));
        }
    }

    // Reads a transition of either kind, from a state or from any state. It returns true only when
    // every check passed; on false the error is already recorded and the caller drops the
    // half-filled transition.
    bool Transition(const Json& item, const std::string& place, const AnimatorControllerLayer& layer,
                    AnimatorStateTransition& transition) {
        if (!reader_.ExpectObject(item, place)) return false;
        const std::string to = reader_.String(item, "to", place, true);
        transition.exitTime = reader_.Number(item, "exitTime", place, 1);
        // The presence of "exitTime" serves as the default, so an explicit "hasExitTime" still
        // decides. {"exitTime": 0.5} waits for the exit time, while adding "hasExitTime": false
        // turns the wait off.
        transition.hasExitTime = reader_.Bool(item, "hasExitTime", place, item.contains("exitTime"));
        transition.duration = reader_.Number(item, "duration", place, 0);
        transition.hasFixedDuration = reader_.Bool(item, "fixedDuration", place, true);
        transition.offset = reader_.Number(item, "offset", place, 0);
        transition.canTransitionToSelf = reader_.Bool(item, "canTransitionToSelf", place, true);
        if (!reader_.Ok()) return false;
        // All state names of the layer are known by now, so this finds later states and the source
        // state itself too. The index is local to the layer, which is why a transition cannot lead
        // to another layer.
        transition.destinationState = FindStateByName(layer, to);
        if (transition.destinationState < 0) return reader_.Fail(place + ".to", "no state \"" + to + "\"");
        if (transition.duration < 0) return reader_.Fail(place + ".duration", "must not be negative");
        // There is no upper limit: an exit time of 2.5 is accepted, unlike an offset, which must
        // stay within 0 and 1 with both ends allowed.
        if (transition.exitTime < 0) return reader_.Fail(place + ".exitTime", "must not be negative");
        if (transition.offset < 0 || transition.offset > 1)
            return reader_.Fail(place + ".offset", "must lie within 0..1");
        if (const Json* conditions = reader_.Array(item, "conditions", place)) {
            // The loop needs no Ok() test of its own because Condition returns false on any
            // failure and ends the method at once.
            for (size_t i = 0; i < conditions->size(); ++i) {
                AnimatorCondition condition;
                if (!Condition((*conditions)[i], Where(place, "conditions", i), condition)) return false;
                transition.conditions.push_back(condition);
            }
        }
        // Reading the array can itself fail without entering the loop, so this is tested before an
        // empty list is taken to mean that no conditions were given.
        if (!reader_.Ok()) return false;
        // An empty list of conditions holds trivially, so without an exit time nothing would hold
        // the transition back. An empty list with an exit time is fine and simply waits for that
        // time.
        if (transition.conditions.empty() && !transition.hasExitTime)
            return reader_.Fail(place, "needs conditions or an exit time");
        return true;
    }

    // Turns one test into a mode, a parameter index and a threshold. A threshold left out is 0, so
    // "Greater" on "Speed" alone means above zero.
    bool Condition(const Json& item, const std::string& place, AnimatorCondition& condition) {
        if (!reader_.ExpectObject(item, place)) return false;
        const std::string parameter = reader_.String(item, "parameter", place, true);
        const std::string mode = reader_.String(item, "mode", place, true);
        condition.threshold = reader_.Number(item, "threshold", place, 0);
        if (!reader_.Ok()) return false;
        if (!ParseConditionMode(mode, condition.mode))
            return reader_.Fail(place + ".mode",
                                "must be If, IfNot, Greater, Less, Equals or NotEqual, not \"" + mode + "\"");
        // Parameter names are compared by hash, as in the duplicate check, and the index found
        // stays valid because the list is complete before any layer is read.
        condition.parameter = controller_.FindParameter(AnimatorHash(parameter));
        if (condition.parameter < 0)
            return reader_.Fail(place + ".parameter", "no parameter \"" + parameter + "\"");
        const auto type = controller_.parameters[static_cast<size_t>(condition.parameter)].type;
        // Both sides must be of the same kind. "Greater" on a Bool compares true with false and is
        // refused; "If" on a Trigger compares true with true and passes.
        if (IsSwitch(type) != IsSwitchMode(condition.mode))
            return reader_.Fail(place + ".mode",
                                "\"" + mode + "\" cannot test parameter \"" + parameter + "\"");
        return true;
    }

    // Scans by exact text and so works before the layer is indexed, which StateNames relies on
    // while the list is still growing. Comparing text also keeps a state's full path or an equal
    // hash from matching. Returns -1 when there is no such state.
    static int FindStateByName(const AnimatorControllerLayer& layer, std::string_view name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Held by reference, so the controller must outlive the parser.
    AnimatorController& controller_;
    // One reader serves the whole parse, which lets a failure deep inside a transition stop the
    // loops of all the enclosing methods.
    AnimationDataReader reader_;
};

// The cache belongs to the current engine's services rather than being a static, so both Load and
// Register need a current engine.
ControllerCache& Cache() {
    return Engine::Current().Service<ControllerCache>();
}

}  // namespace

// Works on text alone and touches neither files nor the cache. It returns null and sets error on
// failure; on success error is left as it was. The result is not const, so a caller can still
// change it before sharing it.
std::shared_ptr<AnimatorController> AnimatorControllers::Parse(std::string_view text, std::string name,
                                                               std::string& error) {
    // This reader covers only turning the text into a JSON object. ControllerParser has its own
    // for the contents, so each failure takes its message from the reader that met it.
    AnimationDataReader reader;
    std::optional<Json> document = detail::ParseDataObject(text, reader);
    if (!document) {
        error = reader.Error();
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    ControllerParser parser(*controller);
    if (!parser.Parse(*document)) {
        error = parser.Error();
        return nullptr;
    }
    return controller;
}

// Returns the cached controller, or reads, parses and remembers it on first use. Callers asking
// for the same name share one object, and must be ready for null.
std::shared_ptr<const AnimatorController> AnimatorControllers::Load(std::string_view name) {
    ControllerCache& cache = Cache();
    // A hit may be a remembered failure. In that case null is returned with no second read and no
    // second log message.
    if (const auto found = cache.controllers.find(name); found != cache.controllers.end())
        return found->second;
    // Filled either by the file read or by Parse, whichever fails, so the single log call below
    // covers both cases.
    std::string error;
    std::shared_ptr<const AnimatorController> controller;
    if (std::optional<std::string> text = detail::ReadDataFile("animators", name, error))
        controller = Parse(*text, std::string(name), error);
    if (!controller) {
        Log::Error("AnimatorControllers: cannot load animator controller \"" + std::string(name) +
                   "\": " + error);
    }
    // A failure is remembered too, so that a bad file is reported once per run.
    cache.controllers.emplace(std::string(name), controller);
    return controller;
}

// Assigns instead of inserting, so it replaces a loaded controller or a remembered failure of the
// same name, and later Load calls return it without reading a file. Those who hold the previous
// controller keep it alive through their own pointers.
void AnimatorControllers::Register(std::string name, std::shared_ptr<const AnimatorController> controller) {
    Cache().controllers[std::move(name)] = std::move(controller);
}

}  // namespace engine
