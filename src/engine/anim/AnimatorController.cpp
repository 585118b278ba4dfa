/*
 * Turns names and name hashes into positions in a controller's vectors, with -1 for no match.
 * States are found only through the table Index builds, so it must run after states change, while
 * parameters can also be found without one.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorControllerLayer::FindState(int hash) const {
    const auto found = stateByHash_.find(hash);
    return found == stateByHash_.end() ? -1 : found->second;
}

void AnimatorControllerLayer::Index() {
    nameHash = AnimatorHash(name);
    stateByHash_.clear();
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& state = states[i];
        state.nameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash(name + "." + state.name);
        state.tagHash = AnimatorHash(state.tag);
        stateByHash_.emplace(state.nameHash, static_cast<int>(i));
        stateByHash_.emplace(state.fullPathHash, static_cast<int>(i));
    }
}

int AnimatorController::FindParameter(int nameHash) const {
    // The table is used only while it has one entry per parameter. With 3 parameters and 2 table
    // entries, after an addition or a shared hash, the scan below answers instead.
    if (!parameterByHash_.empty() && parameterByHash_.size() == parameters.size()) {
        const auto found = parameterByHash_.find(nameHash);
        return found == parameterByHash_.end() ? -1 : found->second;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::IndexParameters() {
    parameterByHash_.clear();
    for (size_t i = 0; i < parameters.size(); ++i)
        parameterByHash_.emplace(parameters[i].nameHash, static_cast<int>(i));
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
