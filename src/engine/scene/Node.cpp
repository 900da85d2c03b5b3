/*
 * Keeps the scene's tree of nodes: who owns whom, which nodes are active, and where a name or an
 * action leads. Attaching, moving, switching and destroying a node all go through RefreshActive,
 * which works out the active flags downwards and then runs the hooks of the components affected.
 * Destruction moves a subtree into the scene's graveyard instead of freeing it, so that code still
 * running in it keeps its memory. Since hooks may change the tree, the code that runs them walks a
 * gathered list, not the live one.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Velmora {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto owner = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

} // namespace

Node* Node::Create(std::string name, Node* parent) {
    return Attach(std::make_unique<Node>(std::move(name)), parent);
}

Node* Node::Attach(std::unique_ptr<Node> tree, Node* parent) {
    Node* attached = tree.get();
    (parent ? *parent : Scene::Get().Root()).Adopt(std::move(tree));
    attached->RefreshActive();
    // The parent may have been destroyed earlier, or by one of the hooks just run; the new tree
    // then goes too, and the caller gets an expired node.
    if (parent && !parent->Exists()) {
        attached->DestroyImmediately();
    }
    return attached;
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

void Node::Destroy() {
    Scene::Get().doomedNodes.emplace_back(this);
}

void Node::DestroyImmediately() {
    if (dying || !parent) {
        return;
    }
    dying = true;
    // With dying set the whole subtree counts as inactive, so its components are disabled before
    // the first OnDestroy.
    RefreshActive();
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // An earlier hook may have rescued a branch by moving it elsewhere.
        if (component->GetNode().IsInside(*this)) {
            component->RunDestroyHooks();
        }
    }
    // Gathered afresh, since the hooks may have added nodes or moved some away.
    for (Node* each : Subtree()) {
        each->Expire();
        for (const auto& component : each->components) {
            component->Expire();
        }
    }
    Scene::Get().graveyard.push_back(Detach());
}

void Node::DestroyChildren() {
    for (const auto& child : children) {
        child->Destroy();
    }
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void Node::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // The flags change first and the hooks run after, so that each hook sees a consistent tree and may change it.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        component->CreateIfActive();
    }
    for (Component* component : affected) {
        // Reads the flag as it is now, since a hook may have switched the node back. Disabling the
        // component alone does not stop its routines.
        if (!component->GetNode().activeInHierarchy) {
            component->StopAllRoutines();
        }
        component->SyncRunning();
    }
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : isSceneRoot);
    // Nothing below can change either, as a child's flag depends only on this one and its own
    // state.
    if (active == activeInHierarchy) {
        return;
    }
    activeInHierarchy = active;
    for (const auto& child : children) {
        child->SpreadActive(affected);
    }
    // Added after the children, which is what puts their hooks before the parent's.
    AppendComponents(affected);
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkStale();
    children.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    return TakeOut(std::exchange(parent, nullptr)->children, this);
}

void Node::SetParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : Scene::Get().Root();
    if (target.IsInside(*this)) {
        throw std::logic_error("cannot move " + Path() + " into itself");
    }
    if (!parent || dying || !Exists() || !target.Exists() || &target == parent) {
        return;
    }
    const Vec2 worldPosition = WorldPosition();
    const Vec2 worldScale = WorldScale();
    const float worldRotation = WorldRotation();
    const Vec2 oldSize = Size();

    target.Adopt(Detach());

    if (keep == Keep::WorldPose) {
        // A world scale of 2 under a target of 4 becomes a local 0.5. When the target's scale is
        // zero on an axis there is nothing to divide by, and the local scale stays.
        if (const Vec2 inherited = target.WorldScale(); inherited.x != 0 && inherited.y != 0) {
            SetScale(worldScale / inherited);
        }
        SetWorldRotation(worldRotation);
        // Spread anchors would otherwise take a new size from the new parent.
        SetSize(oldSize);
        SetWorldPosition(worldPosition);
    }
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy(children.size());
    std::ranges::transform(children, copy.begin(), &std::unique_ptr<Node>::get);
    return copy;
}

std::vector<Node*> Node::Subtree(Search search) const {
    std::vector<Node*> nodes;
    std::vector<Node*> pending{const_cast<Node*>(this)};
    while (!pending.empty()) {
        nodes.push_back(pending.back());
        pending.pop_back();
        const auto& below = nodes.back()->children;
        // Pushed in reverse, so the first child is popped first: A with children B and C, and D
        // below B, gives A, B, D, C.
        for (auto child = below.rbegin(); child != below.rend(); ++child) {
            if (search == Search::IncludeInactive || (*child)->activeSelf) {
                pending.push_back(child->get());
            }
        }
    }
    return nodes;
}

int Node::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (parent) {
        std::unique_ptr<Node> self = TakeOut(parent->children, this);
        // The node is already out of the list, so ChildCount now stands for the end: moving A of
        // A, B, C to 2 gives B, C, A.
        parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view path) {
    Node* current = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            current = current->Parent();
        } else if (!step.empty() && step != ".") {
            const auto& below = current->children;
            const auto child = std::ranges::find_if(below, [step](const auto& each) { return each->name == step; });
            current = child == below.end() ? nullptr : child->get();
        }
        if (!current) {
            break;
        }
    }
    return current;
}

Node* Node::FindDescendant(std::string_view pathEnd) {
    std::vector<Node*> queue{this};
    // Children join the end of the queue, so the search goes level by level and meets the
    // shallowest match first. It goes by index because growth may move the elements.
    for (size_t index = 0; index < queue.size(); ++index) {
        if (Node* found = queue[index]->Find(pathEnd)) {
            return found;
        }
        for (const auto& child : queue[index]->children) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* added = components.emplace_back(std::move(component)).get();
    added->node = this;
    added->CreateIfActive();
    added->SyncRunning();
    return added;
}

void Node::RemoveComponentNow(Component& component) {
    // The hooks run while the component is still on its node and has not yet expired.
    component.RunDestroyHooks();
    component.Expire();
    Scene::Get().graveyard.push_back(TakeOut(components, &component));
}

Component* Node::FindActionTarget(std::string_view call) const {
    for (const auto& component : components) {
        // Actions builds a new list on each call, so the search costs one list for every component
        // it passes.
        if (component->Actions().Has(call)) {
            return component.get();
        }
    }
    return parent ? parent->FindActionTarget(call) : nullptr;
}

bool Node::SendAction(std::string_view call) const {
    Component* target = FindActionTarget(call);
    return target && target->Actions().Invoke(call);
}

} // namespace Velmora
