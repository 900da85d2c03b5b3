/*
 * Keeps the list of running components and carries out destruction in batches. Disabling a
 * component leaves a null gap, so that a walk by index stays valid. EndFrame destroys what was
 * doomed, frees the graveyard and then closes the gaps; DestroyEverything empties the tree first
 * and ends with the same EndFrame.
 */
#include "engine/scene/Scene.h"

#include "engine/core/PerRun.h"

namespace Velmora {

Scene& Scene::Get() {
    return PerRun<Scene>();
}

Scene::Scene() {
    root.isSceneRoot = true;
    root.activeInHierarchy = true;
}

Scene::~Scene() {
    DestroyEverything();
}

void Scene::Unload() {
    for (Node* node : root.Children()) {
        if (!node->keepAcrossScenes) {
            node->DestroyImmediately();
        }
    }
}

void Scene::AddRunning(Component& component) {
    component.runningIndex = running.size();
    running.push_back(&component);
}

void Scene::RemoveRunning(const Component& component) {
    running[component.runningIndex] = nullptr;
    runningHasGaps = true;
}

void Scene::EndFrame() {
    // Destroy hooks and destructors may doom further objects.
    while (!doomedComponents.empty() || !doomedNodes.empty() || !graveyard.empty()) {
        // The list is swapped out first, so that hooks can add to the member while the old
        // contents are walked.
        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            // Empty when the component is already gone by now.
            if (component) {
                component->GetNode().RemoveComponentNow(*component);
            }
        }
        for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) {
                node->DestroyImmediately();
            }
        }
        std::exchange(graveyard, {}).clear();
    }

    if (std::exchange(runningHasGaps, false)) {
        std::erase(running, nullptr);
        for (size_t index = 0; index < running.size(); ++index) {
            // Closing [A, null, C] moves C from 2 to 1, and RemoveRunning relies on this index.
            running[index]->runningIndex = index;
        }
    }
}

void Scene::DestroyEverything() {
    while (root.ChildCount() > 0) {
        root.children.back()->DestroyImmediately();
    }
    EndFrame();
}

} // namespace Velmora
