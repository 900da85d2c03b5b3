#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Owns every node, knows which components are running, and carries out destruction at the end of the frame.
class Scene {
public:
    static Scene& Get();

    Scene();
    ~Scene();

    /// The nameless parent of the top-level nodes.
    Node& Root() { return root; }
    /// The shallowest node whose path ends so, active or not.
    Node* Find(std::string_view pathEnd) { return root.FindDescendant(pathEnd); }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) {
        return root.GetComponentInChildren<T>(search);
    }

    /// Destroys the top-level nodes that are not kept across scenes.
    void Unload();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void AddRunning(Component& component);
    void RemoveRunning(const Component& component);

    /// Components that are enabled during the walk are left for the next one.
    template <class Visit>
    void ForEachRunning(Visit visit) {
        for (size_t index = 0, count = running.size(); index < count; ++index) {
            if (Component* component = running[index]) {
                RunGuarded([&] { visit(*component); });
            }
        }
    }

    void EndFrame();
    void DestroyEverything();

    Node root{""};
    /// In the order they were enabled. Those disabled since leave a gap until the end of the frame.
    std::vector<Component*> running;
    bool runningHasGaps = false;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    /// Destroyed this frame, and kept until its end because their own code may still be on the stack.
    std::vector<std::unique_ptr<Object>> graveyard;
};

} // namespace Velmora
