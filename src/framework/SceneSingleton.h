#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "framework/Utility.h"

namespace Velmora {

/// One lazily made instance of a component class T for the run, on a node "_T" under the persistent node
/// "_MonoSingletonRoot". A T already running in the scene is adopted and moved under the root instead.
template <class T>
class SceneSingleton {
public:
    static constexpr const char* kRootName = "_MonoSingletonRoot";

    static T& Instance() {
        Node* root = Root();
        Handle<T>& instance = PerRun<Holder>().instance;
        if (!instance) {
            T* found = Scene::Get().FindComponent<T>();
            if (!found) {
                Node* node = Node::Create("_" + Utility::Assembly::NameOf(typeid(T)));
                node->keepAcrossScenes = true;
                found = node->AddComponent<T>();
            }
            instance = found;
            found->GetNode().SetParent(root);
        }
        return *instance;
    }

    static bool HasInstance() {
        const Holder* holder = PerRunIfMade<Holder>();
        return holder && holder->instance;
    }

private:
    struct Holder {
        Handle<T> instance;
    };

    static Node* Root() {
        Node* root = Scene::Get().Find(kRootName);
        if (!root) {
            root = Node::Create(kRootName);
            root->keepAcrossScenes = true;
        }
        return root;
    }
};

} // namespace Velmora
