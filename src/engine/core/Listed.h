#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// A component class that is looked for often derives from Listed<itself> as well: each instance joins its
// class's list when it is made and leaves when its memory goes, so finding one costs the number of instances
// rather than a walk over every component of every scene.
template <class T>
class Listed {
public:
    // What Engine::FindObjectOfType<T>() answers: the first instance in creation order that is neither
    // destroyed nor on an object inactive in the hierarchy.
    static T* FirstActive() {
        for (Listed* entry : instances_) {
            T* instance = static_cast<T*>(entry);
            if (instance->IsAlive() && instance->Owner().ActiveInHierarchy()) return instance;
        }
        return nullptr;
    }

protected:
    Listed() { instances_.push_back(this); }
    ~Listed() { std::erase(instances_, this); }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

private:
    static inline std::vector<Listed*> instances_;
};

}  // namespace engine
